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
ARITH	equ	32
ARITH_H	equ	33
BACK	equ	34
BACK_E	equ	35
BACK_H	equ	36
BACK_U	equ	37
BIGBIT	equ	38
BIGBIT_E	equ	39
BIGBIT_H	equ	40
BIGBIT_U	equ	41
BIGCOUNT	equ	42
BIGCOUNT_H	equ	43
BIT20	equ	44
BIT21	equ	45
BITS	equ	46
BITS_E	equ	47
BITS_H	equ	48
BITS_U	equ	49
DELAYTEMP	equ	50
DONE	equ	51
FROMBITS	equ	52
FROMWIDE	equ	53
FROMWIDE_E	equ	54
FROMWIDE_H	equ	55
FROMWIDE_U	equ	56
GONE	equ	57
GONE_E	equ	58
GONE_H	equ	59
GONE_U	equ	60
HUGECOUNT	equ	61
HUGECOUNT_H	equ	62
HUNDREDS	equ	63
HUNDREDS_H	equ	64
LEFTBY	equ	65
LEFTBY_H	equ	66
LENGTH	equ	67
LENGTH_E	equ	68
LENGTH_H	equ	69
LENGTH_U	equ	70
N	equ	71
NEGATIVE	equ	72
ONE	equ	73
PLUSBIT	equ	74
PLUSBIT_E	equ	75
PLUSBIT_H	equ	76
PLUSBIT_U	equ	77
ROTL	equ	78
ROTL_E	equ	79
ROTL_H	equ	80
ROTL_U	equ	81
ROTR	equ	82
ROTR_H	equ	83
SETBITS	equ	84
SETBITS_E	equ	85
SETBITS_H	equ	86
SETBITS_U	equ	87
SHIFTED	equ	88
SHIFTED_E	equ	89
SHIFTED_H	equ	90
SHIFTED_U	equ	91
SHORT	equ	92
SHORT_H	equ	93
SIGNED	equ	94
SIGNED_H	equ	95
SysTemp1	equ	96
SysTemp2	equ	97
SysTemp2_H	equ	98
SysTemp3	equ	99
SysTemp4	equ	100
SysTemp4_H	equ	101
SysTemp5	equ	102
SysTemp5_H	equ	103
SYSWAITREPEAT	equ	104
SysWaitTemp10US	equ	105
SysWaitTempLong	equ	106
SysWaitTempLong_E	equ	107
SysWaitTempLong_H	equ	108
SysWaitTempLong_U	equ	109
SysWaitTempMS	equ	110
SysWaitTempWord	equ	111
SysWaitTempWord_H	equ	112
SysWideShiftCount	equ	113
SysWideTemp1	equ	114
SysWideTemp1_E	equ	115
SysWideTemp1_H	equ	116
SysWideTemp1_U	equ	117
SysWideTemp2	equ	118
SysWideTemp2_E	equ	119
SysWideTemp2_H	equ	120
SysWideTemp2_U	equ	121
SysWideTemp3	equ	122
SysWideTemp3_H	equ	123
SysWideTemp4	equ	124
SysWideTemp4_H	equ	125
TOP	equ	126
UPPER?	equ	127

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:36: BITS = 0
	clrf	BITS
	clrf	BITS_H
	clrf	BITS_U
	clrf	BITS_E
;prog.bas:37: BITS.3 = 1
	bsf	BITS,3
;prog.bas:38: BITS.20 = 1
	bsf	BITS_U,4
;prog.bas:39: ONE = 1
	movlw	1
	movwf	ONE
;prog.bas:40: BITS.31 = ONE
	movf	ONE,W
	btfsc	STATUS, Z
	bcf	BITS_E,7
	btfss	STATUS, Z
	bsf	BITS_E,7
;prog.bas:41: SIGNED = 0
	clrf	SIGNED
	clrf	SIGNED_H
;prog.bas:42: SIGNED.12 = 1
	bsf	SIGNED_H,4
;prog.bas:43: SIGNED.15 = BITS.31
	clrf	SysTemp1
	btfsc	BITS_E,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	SIGNED_H,7
	btfss	STATUS, Z
	bsf	SIGNED_H,7
;prog.bas:44: TOP = BITS.31
	clrf	TOP
	btfsc	BITS_E,7
	incf	TOP,F
;prog.bas:45: BIT20 = 0
	clrf	BIT20
;prog.bas:46: BIT21 = 0
	clrf	BIT21
;prog.bas:47: NEGATIVE = 0
	clrf	NEGATIVE
;prog.bas:48: IF BITS.20 = 1 THEN BIT20 = 1
	btfss	BITS_U,4
	goto	ENDIF1
	movlw	1
	movwf	BIT20
ENDIF1		
;prog.bas:49: IF BITS.21 = 1 THEN BIT21 = 1
	btfss	BITS_U,5
	goto	ENDIF2
	movlw	1
	movwf	BIT21
ENDIF2		
;prog.bas:50: IF SIGNED < 0 AND SIGNED.15 = 1 THEN NEGATIVE = 1
	movf	SIGNED,W
	movwf	SysWideTemp1
	movf	SIGNED_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movlw	0
	subwf	SysWideTemp1,F
	movlw	127
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	0
	btfss	STATUS, C
	movlw	255
	movwf	SysWideTemp2
	movwf	SysWideTemp2_H
	clrf	SysWideTemp3
	clrf	SysWideTemp3_H
	btfsc	SIGNED_H,7
	incf	SysWideTemp3,F
	movlw	1
	xorwf	SysWideTemp3,F
	movf	SysWideTemp3,W
	iorwf	SysWideTemp3_H,W
	movlw	0
	btfsc	STATUS, Z
	movlw	255
	movwf	SysWideTemp4
	movwf	SysWideTemp4_H
	movf	SysWideTemp4,W
	andwf	SysWideTemp2,F
	movf	SysWideTemp4_H,W
	andwf	SysWideTemp2_H,F
	movf	SysWideTemp2,W
	iorwf	SysWideTemp2_H,W
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	1
	movwf	NEGATIVE
ENDIF3		
;prog.bas:51: FROMBITS = BITS.31 + BITS.20 + BITS.21
	clrf	SysTemp1
	btfsc	BITS_E,7
	incf	SysTemp1,F
	clrf	SysTemp2
	btfsc	BITS_U,4
	incf	SysTemp2,F
	clrf	SysTemp3
	btfsc	BITS_U,5
	incf	SysTemp3,F
	movf	SysTemp2,W
	addwf	SysTemp1,W
	movwf	SysTemp4
	clrf	SysTemp4_H
	btfsc	STATUS,C
	incf	SysTemp4_H,F
	movf	SysTemp3,W
	addwf	SysTemp4,W
	movwf	SysTemp5
	movf	SysTemp4_H,W
	btfsc	STATUS,C
	incf	SysTemp4_H,W
	movwf	SysTemp5_H
	movf	SysTemp5,W
	movwf	FROMBITS
;prog.bas:52: PLUSBIT = BITS.31 + 1
	clrf	SysWideTemp1
	clrf	SysWideTemp1_H
	clrf	SysWideTemp1_U
	clrf	SysWideTemp1_E
	btfsc	BITS_E,7
	incf	SysWideTemp1,F
	movlw	1
	addwf	SysWideTemp1,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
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
	movwf	PLUSBIT
	movf	SysWideTemp1_H,W
	movwf	PLUSBIT_H
	movf	SysWideTemp1_U,W
	movwf	PLUSBIT_U
	movf	SysWideTemp1_E,W
	movwf	PLUSBIT_E
;prog.bas:54: N = 20
	movlw	20
	movwf	N
;prog.bas:55: SHIFTED = 1
	movlw	1
	movwf	SHIFTED
	clrf	SHIFTED_H
	clrf	SHIFTED_U
	clrf	SHIFTED_E
;prog.bas:56: SHIFTED = SHIFTED << N
	movwf	SysWideTemp1
	movf	SHIFTED_H,W
	movwf	SysWideTemp1_H
	movf	SHIFTED_U,W
	movwf	SysWideTemp1_U
	movf	SHIFTED_E,W
	movwf	SysWideTemp1_E
	movf	N,W
	movwf	SysWideShiftCount
	incf	SysWideShiftCount,F
	goto	SysShiftTest2
SysShiftStep2		
	bcf	STATUS, C
	rlf	SysWideTemp1,F
	rlf	SysWideTemp1_H,F
	rlf	SysWideTemp1_U,F
	rlf	SysWideTemp1_E,F
SysShiftTest2		
	decfsz	SysWideShiftCount,F
	goto	SysShiftStep2
	movf	SysWideTemp1,W
	movwf	SHIFTED
	movf	SysWideTemp1_H,W
	movwf	SHIFTED_H
	movf	SysWideTemp1_U,W
	movwf	SHIFTED_U
	movf	SysWideTemp1_E,W
	movwf	SHIFTED_E
;prog.bas:57: BACK = SHIFTED >> (N - 4)
	movf	SHIFTED,W
	movwf	SysWideTemp1
	movf	SHIFTED_H,W
	movwf	SysWideTemp1_H
	movf	SHIFTED_U,W
	movwf	SysWideTemp1_U
	movf	SHIFTED_E,W
	movwf	SysWideTemp1_E
	movf	N,W
	movwf	SysWideTemp2
	clrf	SysWideTemp2_H
	clrf	SysWideTemp2_U
	clrf	SysWideTemp2_E
	movlw	4
	subwf	SysWideTemp2,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp2_H,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp2_U,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp2_E,F
	movf	SysWideTemp2_H,W
	iorwf	SysWideTemp2_U,W
	iorwf	SysWideTemp2_E,W
	movlw	255
	btfsc	STATUS, Z
	movf	SysWideTemp2,W
	movwf	SysWideShiftCount
	incf	SysWideShiftCount,F
	goto	SysShiftTest3
SysShiftStep3		
	bcf	STATUS, C
	rrf	SysWideTemp1_E,F
	rrf	SysWideTemp1_U,F
	rrf	SysWideTemp1_H,F
	rrf	SysWideTemp1,F
SysShiftTest3		
	decfsz	SysWideShiftCount,F
	goto	SysShiftStep3
	movf	SysWideTemp1,W
	movwf	BACK
	movf	SysWideTemp1_H,W
	movwf	BACK_H
	movf	SysWideTemp1_U,W
	movwf	BACK_U
	movf	SysWideTemp1_E,W
	movwf	BACK_E
;prog.bas:58: BIGCOUNT = 300
	movlw	1
	movwf	BIGCOUNT_H
	movlw	44
	movwf	BIGCOUNT
;prog.bas:59: GONE = 12345 << BIGCOUNT
	movlw	57
	movwf	SysWideTemp1
	movlw	48
	movwf	SysWideTemp1_H
	clrf	SysWideTemp1_U
	clrf	SysWideTemp1_E
	movf	BIGCOUNT_H,W
	movlw	255
	btfsc	STATUS, Z
	movf	BIGCOUNT,W
	movwf	SysWideShiftCount
	incf	SysWideShiftCount,F
	goto	SysShiftTest4
SysShiftStep4		
	bcf	STATUS, C
	rlf	SysWideTemp1,F
	rlf	SysWideTemp1_H,F
	rlf	SysWideTemp1_U,F
	rlf	SysWideTemp1_E,F
SysShiftTest4		
	decfsz	SysWideShiftCount,F
	goto	SysShiftStep4
	movf	SysWideTemp1,W
	movwf	GONE
	movf	SysWideTemp1_H,W
	movwf	GONE_H
	movf	SysWideTemp1_U,W
	movwf	GONE_U
	movf	SysWideTemp1_E,W
	movwf	GONE_E
;prog.bas:60: ARITH = -1000
	movlw	24
	movwf	ARITH
	movlw	252
	movwf	ARITH_H
;prog.bas:61: N = 4
	movlw	4
	movwf	N
;prog.bas:62: ARITH = ARITH >> N
	movf	ARITH,W
	movwf	SysWideTemp1
	movf	ARITH_H,W
	movwf	SysWideTemp1_H
	movf	N,W
	movwf	SysWideShiftCount
	incf	SysWideShiftCount,F
	goto	SysShiftTest5
SysShiftStep5		
	rlf	SysWideTemp1_H,W
	rrf	SysWideTemp1_H,F
	rrf	SysWideTemp1,F
SysShiftTest5		
	decfsz	SysWideShiftCount,F
	goto	SysShiftStep5
	movf	SysWideTemp1,W
	movwf	ARITH
	movf	SysWideTemp1_H,W
	movwf	ARITH_H
;prog.bas:63: LEFTBY = 5
	movlw	5
	movwf	LEFTBY
	clrf	LEFTBY_H
;prog.bas:64: LEFTBY = LEFTBY << LEFTBY
	movwf	SysWideTemp1
	movf	LEFTBY_H,W
	movwf	SysWideTemp1_H
	movf	LEFTBY_H,W
	movlw	255
	btfsc	STATUS, Z
	movf	LEFTBY,W
	movwf	SysWideShiftCount
	incf	SysWideShiftCount,F
	goto	SysShiftTest6
SysShiftStep6		
	bcf	STATUS, C
	rlf	SysWideTemp1,F
	rlf	SysWideTemp1_H,F
SysShiftTest6		
	decfsz	SysWideShiftCount,F
	goto	SysShiftStep6
	movf	SysWideTemp1,W
	movwf	LEFTBY
	movf	SysWideTemp1_H,W
	movwf	LEFTBY_H
;prog.bas:65: HUGECOUNT = -2
	movlw	254
	movwf	HUGECOUNT
	movlw	255
	movwf	HUGECOUNT_H
;prog.bas:66: HUGECOUNT = HUGECOUNT >> BIGCOUNT
	movf	HUGECOUNT,W
	movwf	SysWideTemp1
	movf	HUGECOUNT_H,W
	movwf	SysWideTemp1_H
	movf	BIGCOUNT_H,W
	movlw	255
	btfsc	STATUS, Z
	movf	BIGCOUNT,W
	movwf	SysWideShiftCount
	incf	SysWideShiftCount,F
	goto	SysShiftTest7
SysShiftStep7		
	rlf	SysWideTemp1_H,W
	rrf	SysWideTemp1_H,F
	rrf	SysWideTemp1,F
SysShiftTest7		
	decfsz	SysWideShiftCount,F
	goto	SysShiftStep7
	movf	SysWideTemp1,W
	movwf	HUGECOUNT
	movf	SysWideTemp1_H,W
	movwf	HUGECOUNT_H
;prog.bas:67: UPPER = 0
	clrf	UPPER?
;prog.bas:68: N = 31
	movlw	31
	movwf	N
;prog.bas:69: IF (BITS >> N) = 1 THEN UPPER = 1
	movf	BITS,W
	movwf	SysWideTemp1
	movf	BITS_H,W
	movwf	SysWideTemp1_H
	movf	BITS_U,W
	movwf	SysWideTemp1_U
	movf	BITS_E,W
	movwf	SysWideTemp1_E
	movf	N,W
	movwf	SysWideShiftCount
	incf	SysWideShiftCount,F
	goto	SysShiftTest1
SysShiftStep1		
	bcf	STATUS, C
	rrf	SysWideTemp1_E,F
	rrf	SysWideTemp1_U,F
	rrf	SysWideTemp1_H,F
	rrf	SysWideTemp1,F
SysShiftTest1		
	decfsz	SysWideShiftCount,F
	goto	SysShiftStep1
	movlw	1
	xorwf	SysWideTemp1,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	iorwf	SysWideTemp1_U,W
	iorwf	SysWideTemp1_E,W
	btfss	STATUS, Z
	goto	ENDIF4
	movlw	1
	movwf	UPPER?
ENDIF4		
;prog.bas:71: FROMWIDE = 255
	movlw	255
	movwf	FROMWIDE
	clrf	FROMWIDE_H
	clrf	FROMWIDE_U
	clrf	FROMWIDE_E
;prog.bas:72: BIGBIT = 65536
	clrf	BIGBIT
	clrf	BIGBIT_H
	movlw	1
	movwf	BIGBIT_U
	clrf	BIGBIT_E
;prog.bas:73: FROMWIDE.3 = BIGBIT
	movf	BIGBIT,W
	iorwf	BIGBIT_H,W
	iorwf	BIGBIT_U,W
	iorwf	BIGBIT_E,W
	btfss	STATUS, Z
	bsf	FROMWIDE,3
	btfsc	STATUS, Z
	bcf	FROMWIDE,3
;prog.bas:74: HUNDREDS = 256
	clrf	HUNDREDS
	movlw	1
	movwf	HUNDREDS_H
;prog.bas:75: FROMWIDE.4 = HUNDREDS
	movf	HUNDREDS,W
	iorwf	HUNDREDS_H,W
	btfss	STATUS, Z
	bsf	FROMWIDE,4
	btfsc	STATUS, Z
	bcf	FROMWIDE,4
;prog.bas:76: FROMWIDE.31 = HUNDREDS AND 256
	movf	HUNDREDS,W
	movwf	SysWideTemp1
	movf	HUNDREDS_H,W
	movwf	SysWideTemp1_H
	clrf	SysWideTemp1
	movlw	1
	andwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	btfss	STATUS, Z
	bsf	FROMWIDE_E,7
	btfsc	STATUS, Z
	bcf	FROMWIDE_E,7
;prog.bas:77: FROMWIDE.0 = HUNDREDS - 256
	movf	HUNDREDS,W
	movwf	SysWideTemp1
	movf	HUNDREDS_H,W
	movwf	SysWideTemp1_H
	movlw	0
	subwf	SysWideTemp1,F
	movlw	254
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	btfss	STATUS, Z
	bsf	FROMWIDE,0
	btfsc	STATUS, Z
	bcf	FROMWIDE,0
;prog.bas:78: FROMWIDE.1 = BIGBIT < 65536
	movf	BIGBIT,W
	movwf	SysWideTemp1
	movf	BIGBIT_H,W
	movwf	SysWideTemp1_H
	movf	BIGBIT_U,W
	movwf	SysWideTemp1_U
	movf	BIGBIT_E,W
	movwf	SysWideTemp1_E
	movlw	0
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
	bsf	FROMWIDE,1
	btfsc	STATUS, C
	bcf	FROMWIDE,1
;prog.bas:79: FROMWIDE.2 = BIGBIT.16 - 1
	clrf	SysTemp1
	btfsc	BIGBIT_U,0
	incf	SysTemp1,F
	movlw	1
	subwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfss	STATUS,C
	decf	SysTemp2_H,F
	iorwf	SysTemp2_H,W
	btfsc	STATUS, Z
	bcf	FROMWIDE,2
	btfss	STATUS, Z
	bsf	FROMWIDE,2
;prog.bas:80: FROMWIDE.5 = 0
	bcf	FROMWIDE,5
;prog.bas:81: FROMWIDE.6 = 0
	bcf	FROMWIDE,6
;prog.bas:82: FROMWIDE.7 = 0
	bcf	FROMWIDE,7
;prog.bas:84: ROTL = 70000
	movlw	112
	movwf	ROTL
	movlw	17
	movwf	ROTL_H
	movlw	1
	movwf	ROTL_U
	clrf	ROTL_E
;prog.bas:85: STATUS.0 = 1
	bsf	STATUS,0
;prog.bas:86: ROTATE ROTL LEFT
	rlf	ROTL,F
	rlf	ROTL_H,F
	rlf	ROTL_U,F
	rlf	ROTL_E,F
;prog.bas:87: ROTR = -4
	movlw	252
	movwf	ROTR
	movlw	255
	movwf	ROTR_H
;prog.bas:88: STATUS.0 = 0
	bcf	STATUS,0
;prog.bas:89: ROTATE ROTR RIGHT
	rrf	ROTR_H,F
	rrf	ROTR,F
;prog.bas:90: SETBITS = 0
	clrf	SETBITS
	clrf	SETBITS_H
	clrf	SETBITS_U
	clrf	SETBITS_E
;prog.bas:91: SET SETBITS.30 ON
	bsf	SETBITS_E,6
;prog.bas:92: SET SETBITS.12 1
	bsf	SETBITS_H,4
;prog.bas:94: SHORT = -5
	movlw	251
	movwf	SHORT
	movlw	255
	movwf	SHORT_H
;prog.bas:95: WAIT SHORT ms
	movf	SHORT,W
	movwf	SysWaitTempWord
	movf	SHORT_H,W
	movwf	SysWaitTempWord_H
	btfsc	SysWaitTempWord_H,7
	goto	SysWaitDone1
	movf	SysWaitTempWord_H,F
	btfsc	STATUS, Z
	goto	SysWaitLow1
SysWaitHigh1		
	clrf	SysWaitTempMS
	call	Delay_MS
	decfsz	SysWaitTempWord_H, F
	goto	SysWaitHigh1
SysWaitLow1		
	movf	SysWaitTempWord,W
	btfsc	STATUS, Z
	goto	SysWaitDone1
	movwf	SysWaitTempMS
	call	Delay_MS
SysWaitDone1		
;prog.bas:96: LENGTH = 65636
	movlw	100
	movwf	LENGTH
	clrf	LENGTH_H
	movlw	1
	movwf	LENGTH_U
	clrf	LENGTH_E
;prog.bas:97: WAIT LENGTH 10us
	movf	LENGTH,W
	movwf	SysWaitTempLong
	movf	LENGTH_H,W
	movwf	SysWaitTempLong_H
	movf	LENGTH_U,W
	movwf	SysWaitTempLong_U
	movf	LENGTH_E,W
	movwf	SysWaitTempLong_E
SysWaitLongTest2		
	movf	SysWaitTempLong_U,W
	iorwf	SysWaitTempLong_E,W
	btfsc	STATUS, Z
	goto	SysWaitLongLow2
	clrf	SYSWAITREPEAT
SysWaitLongRound2		
	clrf	SysWaitTemp10US
	call	Delay_10US
	decfsz	SYSWAITREPEAT, F
	goto	SysWaitLongRound2
	movlw	1
	subwf	SysWaitTempLong_U,F
	btfss	STATUS, C
	decf	SysWaitTempLong_E,F
	goto	SysWaitLongTest2
SysWaitLongLow2		
	movf	SysWaitTempLong,W
	movwf	SysWaitTempWord
	movf	SysWaitTempLong_H,W
	movwf	SysWaitTempWord_H
	movf	SysWaitTempWord_H,F
	btfsc	STATUS, Z
	goto	SysWaitLow3
SysWaitHigh3		
	clrf	SysWaitTemp10US
	call	Delay_10US
	decfsz	SysWaitTempWord_H, F
	goto	SysWaitHigh3
SysWaitLow3		
	movf	SysWaitTempWord,W
	btfsc	STATUS, Z
	goto	SysWaitDone3
	movwf	SysWaitTemp10US
	call	Delay_10US
SysWaitDone3		
;prog.bas:98: SHORT = 300
	movlw	44
	movwf	SHORT
	movlw	1
	movwf	SHORT_H
;prog.bas:99: WAIT SHORT + 1 10us
	movf	SHORT,W
	movwf	SysWideTemp1
	movf	SHORT_H,W
	movwf	SysWideTemp1_H
	movlw	1
	addwf	SysWideTemp1,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	SysWaitTempWord
	movf	SysWideTemp1_H,W
	movwf	SysWaitTempWord_H
	btfsc	SysWaitTempWord_H,7
	goto	SysWaitDone4
	movf	SysWaitTempWord_H,F
	btfsc	STATUS, Z
	goto	SysWaitLow4
SysWaitHigh4		
	clrf	SysWaitTemp10US
	call	Delay_10US
	decfsz	SysWaitTempWord_H, F
	goto	SysWaitHigh4
SysWaitLow4		
	movf	SysWaitTempWord,W
	btfsc	STATUS, Z
	goto	SysWaitDone4
	movwf	SysWaitTemp10US
	call	Delay_10US
SysWaitDone4		
;prog.bas:100: DONE = 1
	movlw	1
	movwf	DONE
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_10US		
D10US_TURN		
	goto	$+1
	decfsz	SysWaitTemp10US, F
	goto	D10US_FULL
	return	
D10US_FULL		
	goto	$+1
	nop	
	goto	D10US_TURN
		
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	movlw	198
	movwf	DELAYTEMP
DMS_PAD1		
	goto	$+1
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	return	
DMS_FULL		
	goto	$+1
	nop	
	goto	DMS_TURN
		
;********************************************************************************

 END
