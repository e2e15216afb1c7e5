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
BIG	equ	33
BIG_E	equ	34
BIG_H	equ	35
BIG_U	equ	36
COUNTDOWN	equ	37
COUNTDOWN_H	equ	38
FROMBYTE	equ	39
FROMBYTE_H	equ	40
FROMLONG	equ	41
FROMLONG_H	equ	42
L	equ	43
LONGBYTE	equ	44
LONGSTEPS	equ	45
LOWBYTE	equ	46
LOWWORD	equ	47
LOWWORD_H	equ	48
L_E	equ	49
L_H	equ	50
L_U	equ	51
SIGNED	equ	52
SIGNED_E	equ	53
SIGNED_H	equ	54
SIGNED_U	equ	55
STEPS	equ	56
SUMS	equ	57
SUMS_E	equ	58
SUMS_H	equ	59
SUMS_U	equ	60
SysWideTemp1	equ	61
SysWideTemp1_E	equ	62
SysWideTemp1_H	equ	63
SysWideTemp1_U	equ	64
SysWideTemp2	equ	65
SysWideTemp2_H	equ	66
T	equ	67
T_H	equ	68
UNSIGNED	equ	69
UNSIGNED_E	equ	70
UNSIGNED_H	equ	71
UNSIGNED_U	equ	72
W?	equ	73
W2	equ	74
W2_H	equ	75
WITHBYTE	equ	76
WITHBYTE_H	equ	77
W_H	equ	78

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:21: T = -5
	movlw	251
	movwf	T
	movlw	255
	movwf	T_H
;prog.bas:22: LOWBYTE = T
	movf	T,W
	movwf	LOWBYTE
;prog.bas:23: LOWWORD = T
	movf	T,W
	movwf	LOWWORD
	movf	T_H,W
	movwf	LOWWORD_H
;prog.bas:24: SIGNED = T
	movf	T,W
	movwf	SysWideTemp1
	movf	T_H,W
	movwf	SysWideTemp1_H
	movlw	0
	btfsc	T_H,7
	movlw	255
	movwf	SysWideTemp1_U
	movwf	SysWideTemp1_E
	movf	SysWideTemp1,W
	movwf	SIGNED
	movf	SysWideTemp1_H,W
	movwf	SIGNED_H
	movf	SysWideTemp1_U,W
	movwf	SIGNED_U
	movf	SysWideTemp1_E,W
	movwf	SIGNED_E
;prog.bas:25: W = T
	movf	T,W
	movwf	W?
	movf	T_H,W
	movwf	W_H
;prog.bas:26: UNSIGNED = W
	movf	W?,W
	movwf	UNSIGNED
	movf	W_H,W
	movwf	UNSIGNED_H
	clrf	UNSIGNED_U
	clrf	UNSIGNED_E
;prog.bas:27: BIG = 70000
	movlw	112
	movwf	BIG
	movlw	17
	movwf	BIG_H
	movlw	1
	movwf	BIG_U
	clrf	BIG_E
;prog.bas:28: FROMLONG = BIG
	movf	BIG,W
	movwf	FROMLONG
	movf	BIG_H,W
	movwf	FROMLONG_H
;prog.bas:29: B = 200
	movlw	200
	movwf	B?
;prog.bas:30: WITHBYTE = B + T
	movwf	SysWideTemp1
	clrf	SysWideTemp1_H
	movf	T,W
	addwf	SysWideTemp1,F
	movf	T_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	WITHBYTE
	movf	SysWideTemp1_H,W
	movwf	WITHBYTE_H
;prog.bas:31: WITHBYTE = WITHBYTE - B + B
	movf	WITHBYTE,W
	movwf	SysWideTemp1
	movf	WITHBYTE_H,W
	movwf	SysWideTemp1_H
	movf	B?,W
	subwf	SysWideTemp1,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	B?,W
	addwf	SysWideTemp1,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	WITHBYTE
	movf	SysWideTemp1_H,W
	movwf	WITHBYTE_H
;prog.bas:32: FROMBYTE = B
	movf	B?,W
	movwf	FROMBYTE
	clrf	FROMBYTE_H
;prog.bas:33: W = 60000
	movlw	234
	movwf	W_H
	movlw	96
	movwf	W?
;prog.bas:34: W2 = 10000
	movlw	39
	movwf	W2_H
	movlw	16
	movwf	W2
;prog.bas:35: SUMS = W + W2
	movf	W?,W
	movwf	SysWideTemp1
	movf	W_H,W
	movwf	SysWideTemp1_H
	clrf	SysWideTemp1_U
	clrf	SysWideTemp1_E
	movf	W2,W
	addwf	SysWideTemp1,F
	movf	W2_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movf	SysWideTemp1,W
	movwf	SUMS
	movf	SysWideTemp1_H,W
	movwf	SUMS_H
	movf	SysWideTemp1_U,W
	movwf	SUMS_U
	movf	SysWideTemp1_E,W
	movwf	SUMS_E
;prog.bas:36: STEPS = 0
	clrf	STEPS
;prog.bas:37: FOR COUNTDOWN = 10 TO -10 STEP -2
	movlw	12
	movwf	COUNTDOWN
	clrf	COUNTDOWN_H
SysForLoop1		
	movlw	254
	addwf	COUNTDOWN,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	COUNTDOWN_H,F
;prog.bas:38: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:39: NEXT
	movlw	246
	movwf	SysWideTemp1
	movlw	255
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movf	COUNTDOWN,W
	movwf	SysWideTemp2
	movf	COUNTDOWN_H,W
	movwf	SysWideTemp2_H
	movlw	128
	xorwf	SysWideTemp2_H,F
	movf	SysWideTemp2,W
	subwf	SysWideTemp1,F
	comf	SysWideTemp2_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:40: LONGSTEPS = 0
	clrf	LONGSTEPS
;prog.bas:41: FOR L = 65534 TO 65540 STEP 2
	movlw	252
	movwf	L
	movlw	255
	movwf	L_H
	clrf	L_U
	clrf	L_E
SysForLoop2		
	movlw	2
	addwf	L,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	L_H,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	L_U,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	L_E,F
;prog.bas:42: LONGSTEPS = LONGSTEPS + 1
	incf	LONGSTEPS,F
;prog.bas:43: NEXT
	movf	L,W
	movwf	SysWideTemp1
	movf	L_H,W
	movwf	SysWideTemp1_H
	movf	L_U,W
	movwf	SysWideTemp1_U
	movf	L_E,W
	movwf	SysWideTemp1_E
	movlw	4
	subwf	SysWideTemp1,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	254
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:44: LONGBYTE = BIG
	movf	BIG,W
	movwf	LONGBYTE
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
