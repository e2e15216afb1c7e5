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
BIGSUM	equ	32
BIGSUM_H	equ	33
K	equ	34
START	equ	35
START_H	equ	36
SYSCALCTEMPA	equ	37
SYSCALCTEMPA_H	equ	38
SYSCALCTEMPB	equ	39
SYSCALCTEMPB_H	equ	40
SYSCALCTEMPX	equ	41
SYSCALCTEMPX_H	equ	42
SysIFTemp	equ	43
SysTemp1	equ	44
SysTemp1_H	equ	45
TV	equ	46
TV_H	equ	47
TWICE	equ	48
TWICE_H	equ	49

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
;prog.bas:15: START = 300
	movlw	1
	movwf	START_H
	movlw	44
	movwf	START
;prog.bas:16: BIGSUM = TWICE(START) + 1
	movf	START,W
	movwf	TV
	movf	START_H,W
	movwf	TV_H
	call	FN_TWICE
	movlw	1
	addwf	TWICE,W
	movwf	BIGSUM
	movlw	0
	addwfc	TWICE_H,W
	movwf	BIGSUM_H
;prog.bas:17: K = 0
	clrf	K
;prog.bas:18: DO WHILE TWICE(START) < 2000
SysFnLoop1		
	movf	START,W
	movwf	TV
	movf	START_H,W
	movwf	TV_H
SysDoLoop_S1		
	call	FN_TWICE
	movf	TWICE,W
	movwf	SYSCALCTEMPA_H
	movf	TWICE_H,W
	movwf	SYSCALCTEMPA
	movlw	208
	movwf	SYSCALCTEMPB_H
	movlw	7
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:19: START = START + 100
	movlw	100
	addwf	START,W
	movwf	SysTemp1
	movlw	0
	addwfc	START_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	START
	movf	SysTemp1_H,W
	movwf	START_H
;prog.bas:20: K = K + 1
	incf	K,F
;prog.bas:18: DO WHILE TWICE(START) < 2000
	goto	SysFnLoop1
;prog.bas:21: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:12: FUNCTION TWICE(TV AS WORD)
FN_TWICE		
;prog.bas:13: TWICE = TV + TV
	movf	TV,W
	addwf	TV,W
	movwf	TWICE
	movf	TV_H,W
	addwfc	TV_H,W
	movwf	TWICE_H
	return	
		
;********************************************************************************
		
;compare.h:169: SUB SysCompLessThan16Enh
SYSCOMPLESSTHAN16ENH		
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
	movf	SYSCALCTEMPB,0
	subwfb	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
