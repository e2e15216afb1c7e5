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
ADD	equ	12
ORDER	equ	13
OWN	equ	14
P	equ	15
P1	equ	16
P2	equ	17
R	equ	18
SEVEN	equ	19
SYSCALCTEMPA	equ	20
SYSCALCTEMPA_H	equ	21
SYSCALCTEMPB	equ	22
SYSCALCTEMPB_H	equ	23
SYSCALCTEMPX	equ	24
SYSCALCTEMPX_H	equ	25
SYSDIVMULTA	equ	26
SYSDIVMULTA_H	equ	27
SYSDIVMULTB	equ	28
SYSDIVMULTB_H	equ	29
SYSDIVMULTX	equ	30
SYSDIVMULTX_H	equ	31
SysTemp1	equ	32
V	equ	33
V2	equ	34
W1	equ	35
W1_H	equ	36
W2	equ	37
WADD	equ	38
WADD_H	equ	39
WP	equ	40
WP_H	equ	41
X1	equ	42
X2	equ	43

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
	call	FN_SEVEN
	movf	SEVEN,W
	movwf	P
	call	SETP 
	movlw	1
	movwf	X1
	movlw	2
	movwf	X2
	call	FN_ADD
	movf	ADD,W
	movwf	P
	call	SETP 
	movlw	3
	movwf	W1_H
	movlw	232
	movwf	W1
	movlw	3
	movwf	W2
	call	FN_WADD
	movf	WADD,W
	movwf	WP
	movf	WADD_H,W
	movwf	WP_H
	call	SETWP 
	call	FN_OWN
	movf	OWN,W
	movwf	R
	movlw	4
	movwf	V
	movf	V,W
	movwf	P
	call	SETP 
	movf	P,W
	movwf	V
	movlw	4
	movwf	V2
	movf	V2,W
	movwf	P1
	movlw	1
	movwf	P2
	call	SETTWO 
	clrf	ORDER
	movf	ORDER,W
	movwf	P
	call	SETP 
	movf	P,W
	movwf	ORDER
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_ADD		
	movf	X2,W
	addwf	X1,W
	movwf	ADD
	return	
		
;********************************************************************************
		
FN_OWN		
	movlw	1
	movwf	OWN
	movf	OWN,W
	movwf	P
	call	SETP 
	movf	P,W
	movwf	OWN
	return	
		
;********************************************************************************
		
FN_SEVEN		
	movlw	7
	movwf	SEVEN
	return	
		
;********************************************************************************
		
FN_WADD		
	bcf	STATUS, C
	movf	W2,W
	addwf	W1,W
	movwf	WADD
	clrf	WADD_H
	btfsc	STATUS,C
	incf	WADD_H,F
	movf	W1_H,W
	addwf	WADD_H,F
	return	
		
;********************************************************************************
		
SETP		
	movlw	9
	movwf	P
	return	
		
;********************************************************************************
		
SETTWO		
	movlw	9
	movwf	P1
	movlw	9
	movwf	P2
	return	
		
;********************************************************************************
		
SETWP		
	movlw	1
	movwf	WP_H
	movlw	244
	movwf	WP
	return	
		
;********************************************************************************

 END
