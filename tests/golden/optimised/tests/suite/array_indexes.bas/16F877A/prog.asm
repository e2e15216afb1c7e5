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
HELD	equ	32
I	equ	33
J	equ	34
K	equ	35
LASTP	equ	36
LSUM	equ	37
LSUM_E	equ	38
LSUM_H	equ	39
LSUM_U	equ	40
LT	equ	41
LT_E	equ	42
LT_H	equ	43
LT_U	equ	44
N	equ	45
R0	equ	46
R1	equ	47
R11	equ	48
R2	equ	49
R3	equ	50
R4	equ	51
R5	equ	52
R6	equ	53
SYSARRAYLONG1	equ	54
SYSARRAYLONG1_E	equ	55
SYSARRAYLONG1_H	equ	56
SYSARRAYLONG1_U	equ	57
SYSARRAYLONG2	equ	58
SYSARRAYLONG2_E	equ	59
SYSARRAYLONG2_H	equ	60
SYSARRAYLONG2_U	equ	61
SYSARRAYLONG3	equ	62
SYSARRAYLONG3_E	equ	63
SYSARRAYLONG3_H	equ	64
SYSARRAYLONG3_U	equ	65
SysArrayTemp1	equ	66
SysArrayTemp2	equ	67
SysArrayTemp3	equ	68
SYSARRAYWORD1	equ	69
SYSARRAYWORD1_H	equ	70
SYSARRAYWORD2	equ	71
SYSARRAYWORD2_H	equ	72
SysARRHandler	equ	73
SysARRHandler_H	equ	74
SYSCALCTEMPA	equ	75
SYSCALCTEMPA_H	equ	76
SYSCALCTEMPB	equ	77
SYSCALCTEMPB_H	equ	78
SYSCALCTEMPX	equ	79
SYSCALCTEMPX_H	equ	80
SYSDIVLOOP	equ	81
SysTemp1_H	equ	83
SysWideTemp1	equ	84
SysWideTemp1_E	equ	85
SysWideTemp1_H	equ	86
SysWideTemp1_U	equ	87
W0	equ	88
W0_H	equ	89
WSUM	equ	90
WSUM_H	equ	91
WT	equ	92
WT_H	equ	93

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:33: FOR I = 0 TO 11
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:34: B(I) = 0
	movf	I,W
	addlw	227
	movwf	FSR
	clrf	INDF
;prog.bas:35: NEXT
	movlw	11
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:36: I = 3
	movlw	3
	movwf	I
;prog.bas:37: B(0) = 5
	movlw	227
	movwf	FSR
	movlw	5
	movwf	INDF
;prog.bas:38: B(I) = 7
	movf	I,W
	addlw	227
	movwf	FSR
	movlw	7
	movwf	INDF
;prog.bas:39: B(I + 1) = 8
	incf	FSR,F
	movlw	8
	movwf	INDF
;prog.bas:40: B(2 + I) = 9
	incf	FSR,F
	movlw	9
	movwf	INDF
;prog.bas:41: B(I - 2) = B(I) + B(I + 1)
	movlw	254
	addwf	FSR,F
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	I,W
	addlw	228
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp3
	movlw	253
	addwf	FSR,F
	movf	SysArrayTemp3,W
	addwf	SysArrayTemp2,W
	movwf	INDF
;prog.bas:42: K = B(0)
	movlw	227
	movwf	FSR
	movf	INDF,W
	movwf	K
;prog.bas:43: B(K) = 33
	addlw	227
	movwf	FSR
	movlw	33
	movwf	INDF
;prog.bas:44: B(B(0) + 1) = 44
	movlw	227
	movwf	FSR
	movf	INDF,W
	addlw	228
	movwf	FSR
	movlw	44
	movwf	INDF
;prog.bas:45: HELD = B(I + 2)
	movf	I,W
	addlw	229
	movwf	FSR
	movf	INDF,W
	movwf	HELD
;prog.bas:46: B(11) = B(I - 3)
	movlw	251
	addwf	FSR,F
	movf	INDF,W
	movwf	SysArrayTemp2
	movlw	238
	movwf	FSR
	movf	SysArrayTemp2,W
	movwf	INDF
;prog.bas:47: SHIFTUP B(), 3
	movlw	227
	movwf	SysARRHandler
	bcf	SysARRHandler_H,0
	movlw	3
	movwf	N
;SHIFTUP stands here, in place of its only call:
;prog.bas:26: SUB SHIFTUP(ARR(), N)
SHIFTUP		
;prog.bas:27: FOR J = N TO 1 STEP -1
	movlw	1
	addwf	N,W
	movwf	J
SysForLoop3		
	decf	J,F
;prog.bas:28: ARR(J) = ARR(J - 1)
	movf	J,W
	addwf	SysARRHandler,W
	addlw	255
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	J,W
	addwf	SysARRHandler,W
	movwf	FSR
	movf	SysArrayTemp2,W
	movwf	INDF
;prog.bas:29: NEXT
	movf	J,W
	sublw	1
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:30: ARR(0) = ARR(N + 1) + 1
	movf	N,W
	addwf	SysARRHandler,W
	addlw	1
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp2
	movlw	0
	addwf	SysARRHandler,W
	movwf	FSR
	movlw	1
	addwf	SysArrayTemp2,W
	movwf	INDF
;prog.bas:31: LASTP = ARR(2 + N) + ARR(N - 2)
	movf	N,W
	addwf	SysARRHandler,W
	addlw	2
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	N,W
	addwf	SysARRHandler,W
	addlw	254
	movwf	FSR
	movf	INDF,W
	addwf	SysArrayTemp1,W
	movwf	LASTP
;prog.bas:48: R0 = B(0)
	movlw	227
	movwf	FSR
	movf	INDF,W
	movwf	R0
;prog.bas:49: R1 = B(1)
	incf	FSR,F
	movf	INDF,W
	movwf	R1
;prog.bas:50: R2 = B(2)
	incf	FSR,F
	movf	INDF,W
	movwf	R2
;prog.bas:51: R3 = B(3)
	incf	FSR,F
	movf	INDF,W
	movwf	R3
;prog.bas:52: R4 = B(4)
	incf	FSR,F
	movf	INDF,W
	movwf	R4
;prog.bas:53: R5 = B(5)
	incf	FSR,F
	movf	INDF,W
	movwf	R5
;prog.bas:54: R6 = B(6)
	incf	FSR,F
	movf	INDF,W
	movwf	R6
;prog.bas:55: R11 = B(11)
	movlw	238
	movwf	FSR
	movf	INDF,W
	movwf	R11
;prog.bas:56: FOR I = 0 TO 4
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:57: W(I) = I * 300 + 7
	movf	I,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
;SYSMULTSUB16 stands here, in place of its only call:
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
SYSMULT16STEP		
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	rlf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
	btfss	STATUS,0
	goto	SYSMULT16COUNT
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	btfsc	STATUS,0
	incf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPA_H,0
	addwf	SYSCALCTEMPX_H,1
SYSMULT16COUNT		
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16STEP
;prog.bas:57: W(I) = I * 300 + 7
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	addlw	7
	movwf	SYSARRAYWORD1
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	rlf	I,W
	addlw	203
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:58: NEXT
	movlw	4
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:59: I = 1
	movlw	1
	movwf	I
;prog.bas:60: WT = W(I + 2)
	bcf	STATUS, C
	rlf	I,W
	addlw	207
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	WT
	movf	SYSARRAYWORD1_H,W
	movwf	WT_H
;prog.bas:61: W(I - 1) = W(4)
	movlw	211
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	movf	SYSARRAYWORD2,W
	movwf	SYSARRAYWORD1
	movf	SYSARRAYWORD2_H,W
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	rlf	I,W
	addlw	201
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:62: W0 = W(0)
	movlw	203
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	W0
	movf	SYSARRAYWORD1_H,W
	movwf	W0_H
;prog.bas:63: WSUM = W(0) + W(I)
	decf	FSR,F
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	rlf	I,W
	addlw	203
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	movf	SYSARRAYWORD2,W
	addwf	SYSARRAYWORD1,W
	movwf	WSUM
	movf	SYSARRAYWORD2_H,W
	btfsc	STATUS,C
	incf	SYSARRAYWORD2_H,W
	addwf	SYSARRAYWORD1_H,W
	movwf	WSUM_H
;prog.bas:64: L(0) = 70000
	movlw	112
	movwf	SYSARRAYLONG1
	movlw	17
	movwf	SYSARRAYLONG1_H
	movlw	1
	movwf	SYSARRAYLONG1_U
	clrf	SYSARRAYLONG1_E
	movlw	214
	movwf	FSR
	movf	SYSARRAYLONG1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_H,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_U,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_E,W
	movwf	INDF
;prog.bas:65: L(I) = 100000
	movlw	160
	movwf	SYSARRAYLONG1
	movlw	134
	movwf	SYSARRAYLONG1_H
	movlw	1
	movwf	SYSARRAYLONG1_U
	clrf	SYSARRAYLONG1_E
	bcf	STATUS, C
	rlf	I,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR,W
	addlw	214
	movwf	FSR
	movf	SYSARRAYLONG1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_H,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_U,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_E,W
	movwf	INDF
;prog.bas:66: L(I + 1) = L(0) + L(I)
	movlw	214
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYLONG2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG2_H
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG2_U
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG2_E
	bcf	STATUS, C
	rlf	I,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR,W
	addlw	214
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYLONG3
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG3_H
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG3_U
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG3_E
	movf	SYSARRAYLONG2,W
	movwf	SysWideTemp1
	movf	SYSARRAYLONG2_H,W
	movwf	SysWideTemp1_H
	movf	SYSARRAYLONG2_U,W
	movwf	SysWideTemp1_U
	movf	SYSARRAYLONG2_E,W
	movwf	SysWideTemp1_E
	movf	SYSARRAYLONG3,W
	addwf	SysWideTemp1,F
	movf	SYSARRAYLONG3_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SYSARRAYLONG3_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movf	SYSARRAYLONG3_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movf	SysWideTemp1,W
	movwf	SYSARRAYLONG1
	movf	SysWideTemp1_H,W
	movwf	SYSARRAYLONG1_H
	movf	SysWideTemp1_U,W
	movwf	SYSARRAYLONG1_U
	movf	SysWideTemp1_E,W
	movwf	SYSARRAYLONG1_E
	bcf	STATUS, C
	rlf	I,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR,W
	addlw	218
	movwf	FSR
	movf	SYSARRAYLONG1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_H,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_U,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_E,W
	movwf	INDF
;prog.bas:67: LT = L(I + 1)
	bcf	STATUS, C
	rlf	I,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR,W
	addlw	218
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYLONG1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_H
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_U
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_E
	movf	SYSARRAYLONG1,W
	movwf	LT
	movf	SYSARRAYLONG1_H,W
	movwf	LT_H
	movf	SYSARRAYLONG1_U,W
	movwf	LT_U
	movf	SYSARRAYLONG1_E,W
	movwf	LT_E
;prog.bas:68: LSUM = L(I - 1) + LT
	bcf	STATUS, C
	rlf	I,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR,W
	addlw	210
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYLONG1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_H
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_U
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_E
	movf	SYSARRAYLONG1,W
	movwf	SysWideTemp1
	movf	SYSARRAYLONG1_H,W
	movwf	SysWideTemp1_H
	movf	SYSARRAYLONG1_U,W
	movwf	SysWideTemp1_U
	movf	SYSARRAYLONG1_E,W
	movwf	SysWideTemp1_E
	movf	LT,W
	addwf	SysWideTemp1,F
	movf	LT_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	LT_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movf	LT_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movf	SysWideTemp1,W
	movwf	LSUM
	movf	SysWideTemp1_H,W
	movwf	LSUM_H
	movf	SysWideTemp1_U,W
	movwf	LSUM_U
	movf	SysWideTemp1_E,W
	movwf	LSUM_E
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		

 END
