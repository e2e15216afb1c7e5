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
IX1	equ	32
IX2	equ	33
RBAR1_1	equ	34
SUBR1P1	equ	35
SUBR1P1_H	equ	36
SUBR1P2	equ	37
SysArrayTemp1	equ	38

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
;prog.bas:17: IX1 = 0
	clrf	IX1
;prog.bas:18: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:19: AR1(1) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	74
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:20: SUBR1 (IX1), 1
	movf	IX1,W
	movwf	SUBR1P1
	clrw	
	movwf	SUBR1P1_H
	movlw	1
	movwf	SUBR1P2
	call	SUBR1 
;prog.bas:21: RBAR1_1 = AR1(1)
	movlw	74
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
;prog.bas:22: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:24: SUB SUBR1(SUBR1P1 AS WORD, SUBR1P2)
SUBR1		
	return	
		
;********************************************************************************

 END
