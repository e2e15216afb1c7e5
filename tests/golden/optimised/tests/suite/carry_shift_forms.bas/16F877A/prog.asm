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
AW	equ	32
AW_H	equ	33
BIG	equ	34
BIG_H	equ	35
BW	equ	36
BW_H	equ	37
BYTEDIFF	equ	38
BYTEDIFF_H	equ	39
BYTEPRODUCT	equ	40
BYTEQUOTIENT	equ	41
BYTEREMAINDER	equ	42
BYTESUM	equ	43
BYTESUM_H	equ	44
CHAIN	equ	45
CHAIN_H	equ	46
CONSTPLUS	equ	47
CONSTPLUS_H	equ	48
DIFFAB	equ	49
DIFFAB_H	equ	50
DIFFBA	equ	51
DIFFBA_H	equ	52
DIFFXA	equ	53
DIFFXA_H	equ	54
FROMCONST	equ	55
FROMCONST_H	equ	56
INPLACE	equ	57
INPLACE_H	equ	58
LOWONLY	equ	59
MINUSTOP	equ	60
MINUSTOP_H	equ	61
N	equ	62
PLUSTOP	equ	63
PLUSTOP_H	equ	64
PRODUCT	equ	65
PRODUCT_H	equ	66
QUOTIENT	equ	67
QUOTIENT_H	equ	68
REMAINDER	equ	69
REMAINDER_H	equ	70
SHL1	equ	71
SHLN	equ	72
SHR3	equ	73
SHRN	equ	74
SUMAB	equ	75
SUMAB_H	equ	76
SUMAX	equ	77
SUMAX_H	equ	78
SYSCALCTEMPA	equ	79
SYSCALCTEMPA_H	equ	80
SYSCALCTEMPB	equ	81
SYSCALCTEMPB_H	equ	82
SYSCALCTEMPX	equ	83
SYSCALCTEMPX_H	equ	84
SysDivLoop	equ	85
SysTemp1	equ	86
SysTemp1_H	equ	87
SysTemp2	equ	88
SysTemp2_H	equ	89
WITHTRUTH	equ	90
WITHTRUTH_H	equ	91
WSHL3	equ	92
WSHL3_H	equ	93
WSHL9	equ	94
WSHL9_H	equ	95
WSHLN	equ	96
WSHLN_H	equ	97
WSHR1	equ	98
WSHR1_H	equ	99
WSHR2	equ	100
WSHR2_H	equ	101
WSHRN	equ	102
WSHRN_H	equ	103
XB	equ	104
YB	equ	105

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:44: AW = 511
	movlw	1
	movwf	AW_H
	movlw	255
	movwf	AW
;prog.bas:45: BW = 257
	movlw	1
	movwf	BW_H
	movwf	BW
;prog.bas:46: BIG = 40000
	movlw	156
	movwf	BIG_H
	movlw	64
	movwf	BIG
;prog.bas:47: XB = 250
	movlw	250
	movwf	XB
;prog.bas:48: YB = 10
	movlw	10
	movwf	YB
;prog.bas:49: N = 3
	movlw	3
	movwf	N
;prog.bas:50: SUMAB = AW + BW
	movf	BW,W
	addwf	AW,W
	movwf	SUMAB
	movf	BW_H,W
	btfsc	STATUS,C
	incf	BW_H,W
	addwf	AW_H,W
	movwf	SUMAB_H
;prog.bas:51: DIFFAB = AW - BW
	movf	BW,W
	subwf	AW,W
	movwf	DIFFAB
	movf	BW_H,W
	btfss	STATUS,C
	incf	BW_H,W
	subwf	AW_H,W
	movwf	DIFFAB_H
;prog.bas:52: DIFFBA = BW - AW
	movf	AW,W
	subwf	BW,W
	movwf	DIFFBA
	movf	AW_H,W
	btfss	STATUS,C
	incf	AW_H,W
	subwf	BW_H,W
	movwf	DIFFBA_H
;prog.bas:53: SUMAX = AW + XB
	movf	XB,W
	addwf	AW,W
	movwf	SUMAX
	movf	AW_H,W
	btfsc	STATUS,C
	incf	AW_H,W
	movwf	SUMAX_H
;prog.bas:54: DIFFXA = XB - AW
	movf	AW,W
	subwf	XB,W
	movwf	DIFFXA
	movf	AW_H,W
	btfss	STATUS,C
	incf	AW_H,W
	sublw	0
	movwf	DIFFXA_H
;prog.bas:55: FROMCONST = 1000 - AW
	movlw	232
	movwf	SysTemp1
	movf	AW,W
	subwf	SysTemp1,W
	movwf	FROMCONST
	movf	AW_H,W
	btfss	STATUS,C
	incf	AW_H,W
	sublw	3
	movwf	FROMCONST_H
;prog.bas:56: CONSTPLUS = 300 + XB
	movlw	44
	addwf	XB,W
	movwf	CONSTPLUS
	movlw	1
	btfsc	STATUS,C
	movlw	2
	movwf	CONSTPLUS_H
;prog.bas:57: PLUSTOP = AW + 65535
	movlw	255
	addwf	AW,W
	movwf	PLUSTOP
	movf	AW_H,W
	btfsc	STATUS,C
	incf	AW_H,W
	addlw	255
	movwf	PLUSTOP_H
;prog.bas:58: MINUSTOP = AW - 65535
	movlw	255
	subwf	AW,W
	movwf	MINUSTOP
	movlw	255
	btfss	STATUS,C
	movlw	0
	subwf	AW_H,W
	movwf	MINUSTOP_H
;prog.bas:59: BYTESUM = XB + YB
	movf	YB,W
	addwf	XB,W
	movwf	BYTESUM
	clrf	BYTESUM_H
	btfsc	STATUS,C
	incf	BYTESUM_H,F
;prog.bas:60: BYTEDIFF = YB - XB
	movf	XB,W
	subwf	YB,W
	movwf	BYTEDIFF
	clrf	BYTEDIFF_H
	btfss	STATUS,C
	decf	BYTEDIFF_H,F
;prog.bas:61: WITHTRUTH = AW + (AW > BW)
	movf	AW,W
	movwf	SYSCALCTEMPA_H
	movf	AW_H,W
	movwf	SYSCALCTEMPA
	movf	BW,W
	movwf	SYSCALCTEMPB_H
	movf	BW_H,W
	movwf	SYSCALCTEMPB
;SYSCOMPMORETHAN16 stands here, in place of its only call:
;compare.h:121: SUB SysCompMoreThan16
SYSCOMPMORETHAN16		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	btfss	STATUS,2
	goto	SYSCOMPGT16DONE
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPGT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:61: WITHTRUTH = AW + (AW > BW)
	movwf	SysTemp1
	addwf	AW,W
	movwf	WITHTRUTH
	movf	SysTemp1,W
	btfsc	STATUS,C
	incf	SysTemp1,W
	addwf	AW_H,W
	movwf	WITHTRUTH_H
;prog.bas:62: CHAIN = AW + BW - XB + 1000
	movf	BW,W
	addwf	AW,W
	movwf	SysTemp1
	movf	BW_H,W
	btfsc	STATUS,C
	incf	BW_H,W
	addwf	AW_H,W
	movwf	SysTemp1_H
	movf	XB,W
	subwf	SysTemp1,W
	movwf	SysTemp2
	movlw	0
	btfss	STATUS,C
	movlw	1
	subwf	SysTemp1_H,W
	movwf	SysTemp2_H
	movlw	232
	addwf	SysTemp2,W
	movwf	CHAIN
	movf	SysTemp2_H,W
	btfsc	STATUS,C
	incf	SysTemp2_H,W
	addlw	3
	movwf	CHAIN_H
;prog.bas:63: INPLACE = 768
	movlw	3
	movwf	INPLACE_H
	clrf	INPLACE
;prog.bas:64: INPLACE = INPLACE + AW
	movf	AW,W
	addwf	INPLACE,F
	movf	AW_H,W
	btfsc	STATUS,C
	incf	AW_H,W
	addwf	INPLACE_H,F
;prog.bas:65: LOWONLY = AW + BW
	movf	BW,W
	addwf	AW,W
	movwf	LOWONLY
	btfsc	STATUS,C
	incf	BW_H,W
;prog.bas:66: SHL1 = XB << 1
	movf	XB,W
	movwf	SHL1
	bcf	STATUS,C
	rlf	SHL1,F
;prog.bas:67: SHR3 = XB >> 3
	movf	XB,W
	movwf	SHR3
	rrf	SHR3,F
	rrf	SHR3,F
	rrf	SHR3,F
	movlw	31
	andwf	SHR3,F
;prog.bas:68: SHRN = XB >> N
	movf	XB,W
	movwf	SysTemp1
	movf	N,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest1
SysShiftStep1		
	bcf	STATUS,C
	rrf	SysTemp1,F
SysShiftTest1		
	decfsz	SysTemp2,F
	goto	SysShiftStep1
	movf	SysTemp1,W
	movwf	SHRN
;prog.bas:69: SHLN = XB << N
	movf	XB,W
	movwf	SysTemp1
	movf	N,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest2
SysShiftStep2		
	bcf	STATUS,C
	rlf	SysTemp1,F
SysShiftTest2		
	decfsz	SysTemp2,F
	goto	SysShiftStep2
	movf	SysTemp1,W
	movwf	SHLN
;prog.bas:70: WSHL3 = AW << 3
	movf	AW,W
	movwf	WSHL3
	movf	AW_H,W
	movwf	WSHL3_H
	rlf	WSHL3,F
	rlf	WSHL3_H,F
	rlf	WSHL3,F
	rlf	WSHL3_H,F
	rlf	WSHL3,F
	rlf	WSHL3_H,F
	movlw	248
	andwf	WSHL3,F
;prog.bas:71: WSHR2 = AW >> 2
	movf	AW,W
	movwf	WSHR2
	movf	AW_H,W
	movwf	WSHR2_H
	bcf	STATUS,C
	rrf	WSHR2_H,F
	rrf	WSHR2,F
	bcf	STATUS,C
	rrf	WSHR2_H,F
	rrf	WSHR2,F
;prog.bas:72: WSHR1 = BIG >> 1
	movf	BIG,W
	movwf	WSHR1
	movf	BIG_H,W
	movwf	WSHR1_H
	bcf	STATUS,C
	rrf	WSHR1_H,F
	rrf	WSHR1,F
;prog.bas:73: WSHLN = BIG << N
	movf	BIG,W
	movwf	WSHLN
	movf	BIG_H,W
	movwf	WSHLN_H
	movf	N,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest3
SysShiftStep3		
	bcf	STATUS,C
	rlf	WSHLN,F
	rlf	WSHLN_H,F
SysShiftTest3		
	decfsz	SysTemp2,F
	goto	SysShiftStep3
;prog.bas:74: WSHRN = BIG >> N
	movf	BIG,W
	movwf	WSHRN
	movf	BIG_H,W
	movwf	WSHRN_H
	movf	N,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest4
SysShiftStep4		
	bcf	STATUS,C
	rrf	WSHRN_H,F
	rrf	WSHRN,F
SysShiftTest4		
	decfsz	SysTemp2,F
	goto	SysShiftStep4
;prog.bas:75: WSHL9 = AW << 9
	movf	AW,W
	movwf	WSHL9
	movf	AW_H,W
	movwf	WSHL9_H
	movf	WSHL9,W
	movwf	WSHL9_H
	clrf	WSHL9
	bcf	STATUS,C
	rlf	WSHL9_H,F
;prog.bas:76: PRODUCT = AW * BW
	movf	AW,W
	movwf	SYSCALCTEMPA
	movf	BW,W
	movwf	SYSCALCTEMPB
	movf	AW_H,W
	movwf	SYSCALCTEMPA_H
	movf	BW_H,W
	movwf	SYSCALCTEMPB_H
;SYSMULTSUB16 stands here, in place of its only call:
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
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
	decfsz	SysDivLoop,1
	goto	SYSMULT16STEP
;prog.bas:76: PRODUCT = AW * BW
	movf	SYSCALCTEMPX_H,W
	movwf	PRODUCT_H
	movf	SYSCALCTEMPX,W
	movwf	PRODUCT
;prog.bas:77: QUOTIENT = BIG / 7
	movf	BIG,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	movf	BIG_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	QUOTIENT_H
	movf	SYSCALCTEMPA,W
	movwf	QUOTIENT
;prog.bas:78: REMAINDER = BIG MOD 7
	movf	BIG,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	movf	BIG_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	REMAINDER_H
	movf	SYSCALCTEMPX,W
	movwf	REMAINDER
;prog.bas:79: BYTEPRODUCT = XB * 3
	movf	XB,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
;SYSMULTSUBLOOP stands here, in place of its only call:
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SYSCALCTEMPX
SYSMULTLOOPSTEP		
	movf	SYSCALCTEMPA,0
	bcf	STATUS,0
	rrf	SYSCALCTEMPB,1
	btfsc	STATUS,0
	addwf	SYSCALCTEMPX,1
	addwf	SYSCALCTEMPA,1
	movf	SYSCALCTEMPB,1
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
;prog.bas:79: BYTEPRODUCT = XB * 3
	movf	SYSCALCTEMPX,W
	movwf	BYTEPRODUCT
;prog.bas:80: BYTEQUOTIENT = XB / 7
	movf	XB,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	BYTEQUOTIENT
;prog.bas:81: BYTEREMAINDER = XB MOD 7
	movf	XB,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPX,W
	movwf	BYTEREMAINDER
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
;math.h:77: SUB SysDivSub
SYSDIVSUB		
	clrf	SYSCALCTEMPX
	movlw	8
	movwf	SysDivLoop
SYSDIV8STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
	btfsc	STATUS,0
	movwf	SYSCALCTEMPX
	decfsz	SysDivLoop,1
	goto	SYSDIV8STEP
	rlf	SYSCALCTEMPA,1
	return	
		
;********************************************************************************
		
;math.h:98: SUB SysDivSub16
SYSDIVSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSDIV16STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,0
	btfss	STATUS,2
	goto	SYSDIV16FITS
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
	bsf	STATUS,0
SYSDIV16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	return	
		
;********************************************************************************
		
		

 END
