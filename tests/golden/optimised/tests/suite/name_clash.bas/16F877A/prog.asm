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
R?	equ	42
RD?	equ	43
SKIPPED	equ	44
SysTemp1	equ	45
SysTemp1_H	equ	46
TWICE	equ	47
W?	equ	48
Z?	equ	49

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:31: C = 200
	movlw	200
	movwf	C?
;prog.bas:32: Z = 100
	movlw	100
	movwf	Z?
;prog.bas:33: W = 7
	movlw	7
	movwf	W?
;prog.bas:34: F = 0
	clrf	F?
;prog.bas:35: DONE = 0
	clrf	DONE_H
	clrf	DONE
;prog.bas:36: BC = 1000
	movlw	3
	movwf	BC_H
	movlw	232
	movwf	BC?
;prog.bas:37: BC = BC + C
	movf	C?,W
	addwf	BC?,W
	movwf	SysTemp1
	movf	BC_H,W
	btfsc	STATUS,C
	incf	BC_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	BC?
	movf	SysTemp1_H,W
	movwf	BC_H
;prog.bas:38: B = C + Z
	movf	Z?,W
	addwf	C?,W
	movwf	B?
;prog.bas:39: movf C, W
	movf	C?, W
;prog.bas:40: addwf Z, W
	addwf	Z?, W
;prog.bas:41: movwf F
	movwf	F?
	btfsc	STATUS, C
	incf	DONE, F
;prog.bas:44: movf W, W
	movf	W?, W
;prog.bas:45: addwf C, F
	addwf	C?, F
	btfss	STATUS, C
	bsf	B?, 0
	btfsc	STATUS, Z
	clrf	B?
;prog.bas:50: FILL 1
	movlw	1
	movwf	R?
	call	FILL? 
;prog.bas:51: ELEMENT = WR(1)
	movlw	237
	movwf	FSR
	movf	INDF,W
	movwf	ELEMENT
;prog.bas:52: TWICE = RD(21)
	movlw	21
	movwf	N
;FN_RD stands here, in place of its only call:
;prog.bas:64: FUNCTION RD(N)
FN_RD		
;prog.bas:65: RD = N + N
	movf	N,W
	addwf	N,W
	movwf	RD?
;prog.bas:52: TWICE = RD(21)
	movwf	TWICE
;prog.bas:53: SKIPPED = 0
	clrf	SKIPPED
;prog.bas:54: GOTO DATA
	goto	DATA?
;prog.bas:55: SKIPPED = 1
	movlw	1
	movwf	SKIPPED
;prog.bas:56: DATA:
DATA?		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:59: SUB FILL(R)
FILL?		
;prog.bas:60: WR(R) = R + C
	movf	R?,W
	addlw	236
	movwf	FSR
	movf	C?,W
	addwf	R?,W
	movwf	INDF
;prog.bas:61: P = R
	movf	R?,W
	movwf	P?
	return	
		
;********************************************************************************
		

 END
