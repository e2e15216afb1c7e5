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
SUBR1P1	equ	12
SUBR1P1_H	equ	13
WV3	equ	14
WV3_H	equ	15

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
;prog.bas:9: WV3 = 4
	clrf	WV3_H
	movlw	4
	movwf	WV3
;prog.bas:10: SUBR1 WV3.14
	clrf	SUBR1P1
	btfsc	WV3_H,6
	incf	SUBR1P1,F
	clrf	SUBR1P1_H
	call	SUBR1 
	movf	SUBR1P1,W
	iorwf	SUBR1P1_H,W
	btfsc	STATUS, Z
	bcf	WV3_H,6
	btfss	STATUS, Z
	bsf	WV3_H,6
;prog.bas:11: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:13: SUB SUBR1(SUBR1P1 AS WORD)
SUBR1		
	return	
		
;********************************************************************************

 END
