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
V	equ	20
V2	equ	21
W1	equ	22
W1_H	equ	23
W2	equ	24
WADD	equ	25
WADD_H	equ	26
WP	equ	27
WP_H	equ	28
X1	equ	29
X2	equ	30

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
;prog.bas:16: SETP SEVEN
	call	FN_SEVEN
	movf	SEVEN,W
	movwf	P
	call	SETP 
;prog.bas:17: SETP ADD(1, 2)
	movlw	1
	movwf	X1
	movlw	2
	movwf	X2
	call	FN_ADD
	movf	ADD,W
	movwf	P
	call	SETP 
;prog.bas:18: SETWP WADD(1000, 3)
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
;prog.bas:19: R = OWN
	call	FN_OWN
	movf	OWN,W
	movwf	R
;prog.bas:20: V = 4
	movlw	4
	movwf	V
;prog.bas:21: SETP (V)
	movf	V,W
	movwf	P
	call	SETP 
	movf	P,W
	movwf	V
;prog.bas:22: V2 = 4
	movlw	4
	movwf	V2
;prog.bas:23: SETTWO (V2), 1
	movf	V2,W
	movwf	P1
	movlw	1
	movwf	P2
	call	SETTWO 
;prog.bas:24: ORDER = 0
	clrf	ORDER
;prog.bas:25: SETP ORDER
	movf	ORDER,W
	movwf	P
	call	SETP 
	movf	P,W
	movwf	ORDER
;prog.bas:26: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:45: FUNCTION ADD(X1, X2)
FN_ADD		
;prog.bas:46: ADD = X1 + X2
	movf	X2,W
	addwf	X1,W
	movwf	ADD
	return	
		
;********************************************************************************
		
;prog.bas:53: FUNCTION OWN
FN_OWN		
;prog.bas:54: OWN = 1
	movlw	1
	movwf	OWN
;prog.bas:55: SETP OWN
	movf	OWN,W
	movwf	P
	call	SETP 
	movf	P,W
	movwf	OWN
	return	
		
;********************************************************************************
		
;prog.bas:41: FUNCTION SEVEN
FN_SEVEN		
;prog.bas:42: SEVEN = 7
	movlw	7
	movwf	SEVEN
	return	
		
;********************************************************************************
		
;prog.bas:49: FUNCTION WADD(W1 AS WORD, W2)
FN_WADD		
;prog.bas:50: WADD = W1 + W2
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
		
;prog.bas:28: SUB SETP(P)
SETP		
;prog.bas:29: P = 9
	movlw	9
	movwf	P
	return	
		
;********************************************************************************
		
;prog.bas:36: SUB SETTWO(P1, P2)
SETTWO		
;prog.bas:37: P1 = 9
	movlw	9
	movwf	P1
;prog.bas:38: P2 = 9
	movlw	9
	movwf	P2
	return	
		
;********************************************************************************
		
;prog.bas:32: SUB SETWP(WP AS WORD)
SETWP		
;prog.bas:33: WP = 500
	movlw	1
	movwf	WP_H
	movlw	244
	movwf	WP
	return	
		
;********************************************************************************

 END
