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
BIGSUM	equ	32
BIGSUM_H	equ	33
K	equ	34
START	equ	35
START_H	equ	36
SysTemp1	equ	37
SysTemp1_H	equ	38
TV	equ	39
TV_H	equ	40
TWICE	equ	41
TWICE_H	equ	42

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:15: START = 300
	movlw	1
	movwf	START_H
	movlw	44
	movwf	START
;prog.bas:16: BIGSUM = TWICE(START) + 1
	movwf	TV
	movf	START_H,W
	movwf	TV_H
	call	FN_TWICE
	movlw	1
	addwf	TWICE,W
	movwf	BIGSUM
	movf	TWICE_H,W
	btfsc	STATUS,C
	incf	TWICE_H,W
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
	movlw	7
	subwf	TWICE_H,W
	btfss	STATUS, Z
	goto	SysCondSysDoLoop_E1_1
	movlw	208
	subwf	TWICE,W
SysCondSysDoLoop_E1_1		
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:19: START = START + 100
	movlw	100
	addwf	START,W
	movwf	SysTemp1
	movf	START_H,W
	btfsc	STATUS,C
	incf	START_H,W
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
	btfsc	STATUS,C
	incf	TV_H,W
	addwf	TV_H,W
	movwf	TWICE_H
	return	
		
;********************************************************************************

 END
