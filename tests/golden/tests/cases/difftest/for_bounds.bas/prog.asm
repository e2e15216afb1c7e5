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
FC	equ	32
FN1	equ	33
II	equ	34
JJ	equ	35
KK	equ	36
LB	equ	37
NN	equ	38
R11	equ	39
R12	equ	40
R13	equ	41
R14	equ	42
SS	equ	43
SYSFNRESULT1	equ	44
SysTemp1	equ	45
SysTemp2	equ	46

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
	clrf	R11
	movlw	3
	movwf	NN
	clrf	II
SysForLoop1		
	incf	II,F
	incf	R11,F
	movlw	1
	subwf	II,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	5
	movwf	NN
ENDIF1		
	movf	NN,W
	subwf	II,W
	btfss	STATUS, C
	goto	SysForLoop1
	clrf	R12
	movlw	1
	movwf	SS
	movlw	1
	movwf	SysTemp1
	movf	SS,W
	subwf	SysTemp1,W
	movwf	JJ
SysForLoop2		
	movf	SS,W
	addwf	JJ,F
	incf	R12,F
	movlw	3
	movwf	SS
	movlw	9
	subwf	JJ,W
	btfss	STATUS, C
	goto	SysForLoop2
	clrf	FC
	clrf	R13
	call	FN_FN1
	movf	FN1,W
	movwf	SYSFNRESULT1
	clrf	KK
SysForLoop3		
	incf	KK,F
	incf	R13,F
	movf	SYSFNRESULT1,W
	subwf	KK,W
	btfss	STATUS, C
	goto	SysForLoop3
	clrf	R14
	movlw	236
	movwf	LB
SysForLoop4		
	incf	LB,F
	incf	R14,F
	movlw	69
	subwf	LB,W
	btfss	STATUS, C
	goto	SysForLoop4
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_FN1		
	incf	FC,F
	movlw	3
	movwf	FN1
	return	
		
;********************************************************************************

 END
