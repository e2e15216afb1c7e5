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
KEPT	equ	32
KEPT_H	equ	33
LOWBYTE	equ	34
TAKEN	equ	35
TAKEN_H	equ	36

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
;prog.bas:7: TAKEWORD 1234
	movlw	4
	movwf	TAKEN_H
	movlw	210
	movwf	TAKEN
	call	TAKEWORD 
;prog.bas:8: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:15: SUB COPYLOW
COPYLOW		
	movf	TAKEN,W
	movwf	LOWBYTE
	return	
		
;********************************************************************************
		
;prog.bas:10: SUB TAKEWORD(#NR TAKEN AS WORD)
TAKEWORD		
;prog.bas:11: COPYLOW
	call	COPYLOW
;prog.bas:12: KEPT = TAKEN
	movf	TAKEN,W
	movwf	KEPT
	movf	TAKEN_H,W
	movwf	KEPT_H
	return	
		
;********************************************************************************

 END
