;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BV3	equ	32
FCNT	equ	33
IX2	equ	34
WV2	equ	35
WV2_H	equ	36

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
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:11: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:12: FCNT = 0
	clrf	FCNT
;prog.bas:13: WV2 = 541 * 49569
	movlw	61
	movwf	WV2
	movlw	49
	movwf	WV2_H
;prog.bas:14: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:15: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
