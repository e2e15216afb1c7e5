;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
B?	equ	32
BC?	equ	33
BC_H	equ	34
C?	equ	35
DONE	equ	36
DONE_H	equ	37
ELEMENT	equ	38
F?	equ	39
N	equ	40
P?	equ	41
R	equ	42
RD?	equ	43
SKIPPED	equ	44
SysArrayTemp1	equ	45
SYSCALCTEMPA	equ	46
SYSCALCTEMPA_H	equ	47
SYSCALCTEMPB	equ	48
SYSCALCTEMPB_H	equ	49
SYSCALCTEMPX	equ	50
SYSCALCTEMPX_H	equ	51
SYSDIVMULTA	equ	52
SYSDIVMULTA_H	equ	53
SYSDIVMULTB	equ	54
SYSDIVMULTB_H	equ	55
SYSDIVMULTX	equ	56
SYSDIVMULTX_H	equ	57
SysTemp1	equ	58
SysTemp1_H	equ	59
SysTemp2	equ	60
TWICE	equ	61
W?	equ	62
Z?	equ	63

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELC
	banksel	STATUS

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
	movlw	189
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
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
	movlw	188
	movwf	SysTemp1
	movf	R,W
	addwf	SysTemp1,W
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movf	R,W
	movwf	P?
	return	
		
;********************************************************************************
		
FN_RD		
	movf	N,W
	addwf	N,W
	movwf	RD?
	return	
		
;********************************************************************************

 END
