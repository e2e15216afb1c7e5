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
FNR1	equ	32
FNR1P1	equ	33
FNR1P1_H	equ	34
FNR1_H	equ	35
SUBR1P1	equ	36
SUBR1P1_H	equ	37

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
;prog.bas:10: SUBR1 FNR1 (1)
	clrf	FNR1P1_H
	movlw	1
	movwf	FNR1P1
	call	FN_FNR1 
	movf	FNR1,W
	movwf	SUBR1P1
	movf	FNR1_H,W
	movwf	SUBR1P1_H
	call	SUBR1 
;prog.bas:11: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:17: FUNCTION FNR1(FNR1P1 AS WORD)
FN_FNR1		
;prog.bas:18: FNR1 = 3
	clrf	FNR1_H
	movlw	3
	movwf	FNR1
	return	
		
;********************************************************************************
		
;prog.bas:13: SUB SUBR1(SUBR1P1 AS WORD)
SUBR1		
;prog.bas:14: SUBR1P1 = 1
	clrf	SUBR1P1_H
	movlw	1
	movwf	SUBR1P1
	return	
		
;********************************************************************************

 END
