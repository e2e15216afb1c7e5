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
BV1	equ	32
FNR1	equ	33
LW1	equ	34
LW1_H	equ	35
SYSCALCTEMPA	equ	36
SYSCALCTEMPA_H	equ	37
SYSCALCTEMPB	equ	38
SYSCALCTEMPB_H	equ	39
SYSCALCTEMPX	equ	40
SYSCALCTEMPX_H	equ	41
SYSFNRESULT1	equ	42
SysIFTemp	equ	43
SysTemp1	equ	44
SysTemp1_H	equ	45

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
;prog.bas:12: BV1 = 27
	movlw	27
	movwf	BV1
;prog.bas:13: FOR LW1 = 1 TO FNR1
	call	FN_FNR1
	movf	FNR1,W
	movwf	SYSFNRESULT1
	clrf	LW1
	clrf	LW1_H
SysForLoop1		
	bcf	STATUS, C
	movlw	1
	addwf	LW1,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	LW1_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	LW1
	movf	SysTemp1_H,W
	movwf	LW1_H
;prog.bas:14: BV1 -= FNR1
	call	FN_FNR1
	movf	FNR1,W
	subwf	BV1,F
;prog.bas:15: NEXT
	movf	LW1,W
	movwf	SYSCALCTEMPA_H
	movf	LW1_H,W
	movwf	SYSCALCTEMPA
	movf	SYSFNRESULT1,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop1
;prog.bas:16: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:18: FUNCTION FNR1
FN_FNR1		
;prog.bas:19: FNR1 = BV1
	movf	BV1,W
	movwf	FNR1
	return	
		
;********************************************************************************
		
;compare.h:106: SUB SysCompLessThan16
SYSCOMPLESSTHAN16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	btfss	STATUS,2
	goto	SYSCOMPLT16DONE
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPLT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
