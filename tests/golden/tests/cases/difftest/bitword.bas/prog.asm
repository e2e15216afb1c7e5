;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F877A, r=DEC
#include <p16f877a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BV1	equ	32
BV2	equ	33
IX1	equ	34
IX2	equ	35
WV1	equ	36
WV1_H	equ	37

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
INTERRUPT
;Interrupt code will be inserted here in a later version
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:12: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:13: BV2 = 1
	movlw	1
	movwf	BV2
;prog.bas:14: IX1 = 0
	clrf	IX1
;prog.bas:15: IX2 = 0
	clrf	IX2
;prog.bas:16: WV1 = BV1.3
	clrf	WV1
	btfsc	BV1,3
	incf	WV1,F
	clrf	WV1_H
;prog.bas:17: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
