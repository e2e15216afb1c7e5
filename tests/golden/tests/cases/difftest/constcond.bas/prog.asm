;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
BV1	equ	12
BV3	equ	13
IX1	equ	14
SysIFTemp	equ	15
WV1	equ	16
WV1_H	equ	17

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

;********************************************************************************

;Start of the main program
;prog.bas:11: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:12: IX1 = 1
	movlw	1
	movwf	IX1
;prog.bas:13: WV1 = 1
	clrf	WV1_H
	movlw	1
	movwf	WV1
;prog.bas:14: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:15: IF 1 + 0 THEN
	movlw	1
	movwf	SysIFTemp
	movf	SysIFTemp,F
	btfss	STATUS, Z
	decf	BV1,F
;prog.bas:18: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
