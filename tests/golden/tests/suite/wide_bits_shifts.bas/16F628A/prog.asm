;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
ARITH	equ	32
ARITH_H	equ	33
BACK	equ	34
BACK_E	equ	35
BACK_H	equ	36
BACK_U	equ	37
BIGCOUNT	equ	38
BIGCOUNT_H	equ	39
BIT20	equ	40
BIT21	equ	41
BITS	equ	42
BITS_E	equ	43
BITS_H	equ	44
BITS_U	equ	45
DELAYTEMP	equ	46
DELAYTEMP2	equ	47
DONE	equ	48
FROMBITS	equ	49
GONE	equ	50
GONE_E	equ	51
GONE_H	equ	52
GONE_U	equ	53
HUGECOUNT	equ	54
HUGECOUNT_H	equ	55
LEFTBY	equ	56
LEFTBY_H	equ	57
LENGTH	equ	58
LENGTH_E	equ	59
LENGTH_H	equ	60
LENGTH_U	equ	61
N	equ	62
NEGATIVE	equ	63
ONE	equ	64
PLUSBIT	equ	65
PLUSBIT_E	equ	66
PLUSBIT_H	equ	67
PLUSBIT_U	equ	68
ROTL	equ	69
ROTL_E	equ	70
ROTL_H	equ	71
ROTL_U	equ	72
ROTR	equ	73
ROTR_H	equ	74
SETBITS	equ	75
SETBITS_E	equ	76
SETBITS_H	equ	77
SETBITS_U	equ	78
SHIFTED	equ	79
SHIFTED_E	equ	80
SHIFTED_H	equ	81
SHIFTED_U	equ	82
SHORT	equ	83
SHORT_H	equ	84
SIGNED	equ	85
SIGNED_H	equ	86
SYSCALCTEMPA	equ	87
SYSCALCTEMPA_H	equ	88
SYSCALCTEMPB	equ	89
SYSCALCTEMPB_H	equ	90
SYSCALCTEMPX	equ	91
SYSCALCTEMPX_H	equ	92
SYSDIVMULTA	equ	93
SYSDIVMULTA_H	equ	94
SYSDIVMULTB	equ	95
SYSDIVMULTB_H	equ	96
SYSDIVMULTX	equ	97
SYSDIVMULTX_H	equ	98
SysTemp1	equ	99
SysTemp2	equ	100
SysTemp3	equ	101
SysTemp4	equ	102
SysTemp4_H	equ	103
SysTemp5	equ	104
SysTemp5_H	equ	105
SYSWAITREPEAT	equ	106
SysWaitTemp10US	equ	107
SysWaitTempLong	equ	108
SysWaitTempLong_E	equ	109
SysWaitTempLong_H	equ	110
SysWaitTempLong_U	equ	111
SysWaitTempMS	equ	112
SysWaitTempWord	equ	113
SysWaitTempWord_H	equ	114
SysWideShiftCount	equ	115
SysWideTemp1	equ	116
SysWideTemp1_E	equ	117
SysWideTemp1_H	equ	118
SysWideTemp1_U	equ	119
SysWideTemp2	equ	120
SysWideTemp2_E	equ	121
SysWideTemp2_H	equ	122
SysWideTemp2_U	equ	123
SysWideTemp3	equ	124
SysWideTemp3_H	equ	125
SysWideTemp4	equ	126
SysWideTemp4_H	equ	127
TOP	equ	160
UPPER?	equ	161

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
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:34: BITS = 0
	clrf	BITS
	clrf	BITS_H
	clrf	BITS_U
	clrf	BITS_E
;prog.bas:35: BITS.3 = 1
	bsf	BITS,3
;prog.bas:36: BITS.20 = 1
	bsf	BITS_U,4
;prog.bas:37: ONE = 1
	movlw	1
	movwf	ONE
;prog.bas:38: BITS.31 = ONE
	movf	ONE,W
	btfsc	STATUS, Z
	bcf	BITS_E,7
	btfss	STATUS, Z
	bsf	BITS_E,7
;prog.bas:39: SIGNED = 0
	clrf	SIGNED
	clrf	SIGNED_H
;prog.bas:40: SIGNED.12 = 1
	bsf	SIGNED_H,4
;prog.bas:41: SIGNED.15 = BITS.31
	clrf	SysTemp1
	btfsc	BITS_E,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	SIGNED_H,7
	btfss	STATUS, Z
	bsf	SIGNED_H,7
;prog.bas:42: TOP = BITS.31
	clrf	SysTemp1
	btfsc	BITS_E,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	banksel	TOP
	movwf	TOP
;prog.bas:43: BIT20 = 0
	banksel	BIT20
	clrf	BIT20
;prog.bas:44: BIT21 = 0
	clrf	BIT21
;prog.bas:45: NEGATIVE = 0
	clrf	NEGATIVE
;prog.bas:46: IF BITS.20 = 1 THEN BIT20 = 1
	btfss	BITS_U,4
	goto	ENDIF1
	movlw	1
	movwf	BIT20
ENDIF1		
;prog.bas:47: IF BITS.21 = 1 THEN BIT21 = 1
	btfss	BITS_U,5
	goto	ENDIF2
	movlw	1
	movwf	BIT21
ENDIF2		
;prog.bas:48: IF SIGNED < 0 AND SIGNED.15 = 1 THEN NEGATIVE = 1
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
;prog.bas:49: FROMBITS = BITS.31 + BITS.20 + BITS.21
	clrf	SysTemp1
	btfsc	BITS_E,7
	incf	SysTemp1,F
	clrf	SysTemp2
	btfsc	BITS_U,4
	incf	SysTemp2,F
	clrf	SysTemp3
	btfsc	BITS_U,5
	incf	SysTemp3,F
	bcf	STATUS, C
	movf	SysTemp2,W
	addwf	SysTemp1,W
	movwf	SysTemp4
	clrf	SysTemp4_H
	btfsc	STATUS,C
	incf	SysTemp4_H,F
	bcf	STATUS, C
	movf	SysTemp3,W
	addwf	SysTemp4,W
	movwf	SysTemp5
	clrf	SysTemp5_H
	btfsc	STATUS,C
	incf	SysTemp5_H,F
	movf	SysTemp4_H,W
	addwf	SysTemp5_H,F
	movf	SysTemp5,W
	movwf	FROMBITS
;prog.bas:50: PLUSBIT = BITS.31 + 1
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
;prog.bas:52: N = 20
	movlw	20
	movwf	N
;prog.bas:53: SHIFTED = 1
	movlw	1
	movwf	SHIFTED
	clrf	SHIFTED_H
	clrf	SHIFTED_U
	clrf	SHIFTED_E
;prog.bas:54: SHIFTED = SHIFTED << N
	movf	SHIFTED,W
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
;prog.bas:55: BACK = SHIFTED >> (N - 4)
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
;prog.bas:56: BIGCOUNT = 300
	movlw	1
	movwf	BIGCOUNT_H
	movlw	44
	movwf	BIGCOUNT
;prog.bas:57: GONE = 12345 << BIGCOUNT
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
;prog.bas:58: ARITH = -1000
	movlw	24
	movwf	ARITH
	movlw	252
	movwf	ARITH_H
;prog.bas:59: N = 4
	movlw	4
	movwf	N
;prog.bas:60: ARITH = ARITH >> N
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
;prog.bas:61: LEFTBY = 5
	movlw	5
	movwf	LEFTBY
	clrf	LEFTBY_H
;prog.bas:62: LEFTBY = LEFTBY << LEFTBY
	movf	LEFTBY,W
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
;prog.bas:63: HUGECOUNT = -2
	movlw	254
	movwf	HUGECOUNT
	movlw	255
	movwf	HUGECOUNT_H
;prog.bas:64: HUGECOUNT = HUGECOUNT >> BIGCOUNT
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
;prog.bas:65: UPPER = 0
	banksel	UPPER?
	clrf	UPPER?
;prog.bas:66: N = 31
	movlw	31
	banksel	N
	movwf	N
;prog.bas:67: IF (BITS >> N) = 1 THEN UPPER = 1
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
	banksel	UPPER?
	movwf	UPPER?
ENDIF4		
;prog.bas:69: ROTL = 70000
	movlw	112
	banksel	ROTL
	movwf	ROTL
	movlw	17
	movwf	ROTL_H
	movlw	1
	movwf	ROTL_U
	clrf	ROTL_E
;prog.bas:70: STATUS.0 = 1
	bsf	STATUS,0
;prog.bas:71: ROTATE ROTL LEFT
	rlf	ROTL,F
	rlf	ROTL_H,F
	rlf	ROTL_U,F
	rlf	ROTL_E,F
;prog.bas:72: ROTR = -4
	movlw	252
	movwf	ROTR
	movlw	255
	movwf	ROTR_H
;prog.bas:73: STATUS.0 = 0
	bcf	STATUS,0
;prog.bas:74: ROTATE ROTR RIGHT
	rrf	ROTR_H,F
	rrf	ROTR,F
;prog.bas:75: SETBITS = 0
	clrf	SETBITS
	clrf	SETBITS_H
	clrf	SETBITS_U
	clrf	SETBITS_E
;prog.bas:76: SET SETBITS.30 ON
	bsf	SETBITS_E,6
;prog.bas:77: SET SETBITS.12 1
	bsf	SETBITS_H,4
;prog.bas:79: SHORT = -5
	movlw	251
	movwf	SHORT
	movlw	255
	movwf	SHORT_H
;prog.bas:80: WAIT SHORT ms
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
;prog.bas:81: LENGTH = 65636
	movlw	100
	movwf	LENGTH
	clrf	LENGTH_H
	movlw	1
	movwf	LENGTH_U
	clrf	LENGTH_E
;prog.bas:82: WAIT LENGTH 10us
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
;prog.bas:83: SHORT = 300
	movlw	44
	movwf	SHORT
	movlw	1
	movwf	SHORT_H
;prog.bas:84: WAIT SHORT + 1 10us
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
;prog.bas:85: DONE = 1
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
	decfsz	SysWaitTemp10US, F
	goto	D10US_FULL
	nop	
	nop	
	return	
D10US_FULL		
	movlw	1
	movwf	DELAYTEMP
D10US_PAD1		
	decfsz	DELAYTEMP, F
	goto	D10US_PAD1
	nop	
	goto	D10US_TURN
	return	
		
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD2		
	movlw	163
	movwf	DELAYTEMP
DMS_PAD1		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD2
	nop	
	return	
DMS_FULL		
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD4		
	movlw	164
	movwf	DELAYTEMP
DMS_PAD3		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD3
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD4
	goto	DMS_TURN
	return	
		
;********************************************************************************

 END
