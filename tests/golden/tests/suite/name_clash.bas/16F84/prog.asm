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
B?	equ	12
BC?	equ	13
BC_H	equ	14
C?	equ	15
DONE	equ	16
DONE_H	equ	17
ELEMENT	equ	18
F?	equ	19
N	equ	20
P	equ	21
R	equ	22
RD?	equ	23
SKIPPED	equ	24
SysArrayTemp1	equ	25
SYSCALCTEMPA	equ	26
SYSCALCTEMPA_H	equ	27
SYSCALCTEMPB	equ	28
SYSCALCTEMPB_H	equ	29
SYSCALCTEMPX	equ	30
SYSCALCTEMPX_H	equ	31
SYSDIVMULTA	equ	32
SYSDIVMULTA_H	equ	33
SYSDIVMULTB	equ	34
SYSDIVMULTB_H	equ	35
SYSDIVMULTX	equ	36
SYSDIVMULTX_H	equ	37
SysTemp1	equ	38
SysTemp1_H	equ	39
SysTemp2	equ	40
TWICE	equ	41
W?	equ	42
Z?	equ	43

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
	movlw	200
	movwf	C?
	movlw	100
	movwf	Z?
	movlw	7
	movwf	W?
	clrf	F?
	clrf	DONE_H
	clrf	DONE
	movlw	3
	movwf	BC_H
	movlw	232
	movwf	BC?
	bcf	STATUS, C
	movf	C?,W
	addwf	BC?,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	BC_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	BC?
	movf	SysTemp1_H,W
	movwf	BC_H
	movf	Z?,W
	addwf	C?,W
	movwf	B?
	movf	C?, W
	addwf	Z?, W
	movwf	F?
	btfsc	STATUS, C
	incf	DONE, F
	movf	W?, W
	addwf	C?, F
	btfss	STATUS, C
	bsf	B?, 0
	btfsc	STATUS, Z
	clrf	B?
	movlw	1
	movwf	R
	call	FILL? 
	movlw	77
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ELEMENT
	movlw	21
	movwf	N
	call	FN_RD
	movf	RD?,W
	movwf	TWICE
	clrf	SKIPPED
	goto	DATA?
	movlw	1
	movwf	SKIPPED
DATA?		
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FILL?		
	movf	C?,W
	addwf	R,W
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	76
	movwf	SysTemp1
	movf	R,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movf	R,W
	movwf	P
	return	
		
;********************************************************************************
		
FN_RD		
	movf	N,W
	addwf	N,W
	movwf	RD?
	return	
		
;********************************************************************************

 END
