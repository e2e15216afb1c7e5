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
BADMOD	equ	32
BADSHIFT	equ	33
BADWORD	equ	34
CHECKED	equ	35
CNT	equ	36
DV	equ	37
K	equ	38
M	equ	39
N	equ	40
ODD	equ	41
P1	equ	42
P2	equ	43
P3	equ	44
R1	equ	45
R2	equ	46
R3	equ	47
S1	equ	48
S2	equ	49
S3	equ	50
S4	equ	51
S5	equ	52
S6	equ	53
S7	equ	54
S8	equ	55
SYSCALCTEMPA	equ	56
SYSCALCTEMPA_H	equ	57
SYSCALCTEMPB	equ	58
SYSCALCTEMPB_H	equ	59
SYSCALCTEMPX	equ	60
SYSCALCTEMPX_H	equ	61
SysDivLoop	equ	62
SysIFTemp	equ	63
SysTemp1	equ	64
SysTemp1_H	equ	65
SysTemp2	equ	66
SysTemp3	equ	68
SysTemp3_H	equ	69
SysTemp4	equ	70
W3	equ	73
WA	equ	74
WA_H	equ	75
WB	equ	76
WC	equ	77
WC_H	equ	78
WD	equ	79
WE	equ	80
WQ	equ	81
WS	equ	82
WS_H	equ	83
WT	equ	84
WT_H	equ	85
WV	equ	86
WV_H	equ	87
X	equ	88

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:34: X = 47
	movlw	47
	movwf	X
;prog.bas:35: R1 = X MOD 10
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPX,W
	movwf	R1
;prog.bas:36: R2 = 17 MOD 5
	movlw	2
	movwf	R2
;prog.bas:37: R3 = X MOD 7 + 1
	movf	X,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPX,W
	addlw	1
	movwf	R3
;prog.bas:38: S1 = X << 2
	movf	X,W
	movwf	S1
	bcf	STATUS,C
	rlf	S1,F
	bcf	STATUS,C
	rlf	S1,F
;prog.bas:39: S2 = X >> 3
	movf	X,W
	movwf	S2
	rrf	S2,F
	rrf	S2,F
	rrf	S2,F
	movlw	31
	andwf	S2,F
;prog.bas:40: S3 = 1 << 7
	movlw	128
	movwf	S3
;prog.bas:41: N = 3
	movlw	3
	movwf	N
;prog.bas:42: S4 = X << N
	movf	X,W
	movwf	SysTemp1
	movf	N,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest6
SysShiftStep6		
	bcf	STATUS,C
	rlf	SysTemp1,F
SysShiftTest6		
	decfsz	SysTemp2,F
	goto	SysShiftStep6
	movf	SysTemp1,W
	movwf	S4
;prog.bas:43: S5 = 200 >> N
	movlw	200
	movwf	SysTemp1
	movf	N,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest7
SysShiftStep7		
	bcf	STATUS,C
	rrf	SysTemp1,F
SysShiftTest7		
	decfsz	SysTemp2,F
	goto	SysShiftStep7
	movf	SysTemp1,W
	movwf	S5
;prog.bas:44: S6 = X << 4
	movf	X,W
	movwf	S6
	swapf	S6,F
	movlw	240
	andwf	S6,F
;prog.bas:45: S7 = X >> 5
	movf	X,W
	movwf	S7
	swapf	S7,F
	movlw	15
	andwf	S7,F
	bcf	STATUS,C
	rrf	S7,F
;prog.bas:46: S8 = X << 8
	clrf	S8
;prog.bas:48: P1 = 3 * 4 >> 1 + 8
	movlw	14
	movwf	P1
;prog.bas:49: P2 = X MOD 5 * 2 + 7 << 1 MOD 5 + 1
	movf	X,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	bcf	STATUS,C
	rlf	SysTemp2,F
	movlw	4
	addwf	SysTemp2,W
	addlw	1
	movwf	P2
;prog.bas:50: P3 = 2 + 64 >> 6 - 1
	movlw	2
	movwf	P3
;prog.bas:51: WA = 1000
	movlw	3
	movwf	WA_H
	movlw	232
	movwf	WA
;prog.bas:52: WQ = WA MOD 7
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	movf	WA_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPX,W
	movwf	WQ
;prog.bas:53: WS = WA << 3
	movf	WA,W
	movwf	WS
	movf	WA_H,W
	movwf	WS_H
	rlf	WS,F
	rlf	WS_H,F
	rlf	WS,F
	rlf	WS_H,F
	rlf	WS,F
	rlf	WS_H,F
	movlw	248
	andwf	WS,F
;prog.bas:54: WB = WA >> 9
	movf	WA_H,W
	movwf	WB
	bcf	STATUS,C
	rrf	WB,F
;prog.bas:55: WC = WA << N + WA << N
	movf	WA,W
	movwf	SysTemp1
	movf	WA_H,W
	movwf	SysTemp1_H
	movf	N,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest8
SysShiftStep8		
	bcf	STATUS,C
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
SysShiftTest8		
	decfsz	SysTemp2,F
	goto	SysShiftStep8
	movf	WA,W
	movwf	SysTemp3
	movf	WA_H,W
	movwf	SysTemp3_H
	movf	N,W
	movwf	SysTemp4
	incf	SysTemp4,F
	goto	SysShiftTest9
SysShiftStep9		
	bcf	STATUS,C
	rlf	SysTemp3,F
	rlf	SysTemp3_H,F
SysShiftTest9		
	decfsz	SysTemp4,F
	goto	SysShiftStep9
	movf	SysTemp3,W
	addwf	SysTemp1,W
	movwf	WC
	movf	SysTemp3_H,W
	btfsc	STATUS,C
	incf	SysTemp3_H,W
	addwf	SysTemp1_H,W
	movwf	WC_H
;prog.bas:56: WD = WA >> 4
	movf	WA,W
	movwf	WD
	movf	WA_H,W
	movwf	SysTemp1_H
	rrf	SysTemp1_H,F
	rrf	WD,F
	rrf	SysTemp1_H,F
	rrf	WD,F
	rrf	SysTemp1_H,F
	rrf	WD,F
	rrf	SysTemp1_H,F
	rrf	WD,F
;prog.bas:57: WE = WA >> 16
	clrf	WE
;prog.bas:58: W3 = (WA >> N) MOD 100
	movf	WA,W
	movwf	SysTemp1
	movf	WA_H,W
	movwf	SysTemp1_H
	movf	N,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest10
SysShiftStep10		
	bcf	STATUS,C
	rrf	SysTemp1_H,F
	rrf	SysTemp1,F
SysShiftTest10		
	decfsz	SysTemp2,F
	goto	SysShiftStep10
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPX,W
	movwf	W3
;prog.bas:59: IF X MOD 2 = 1 THEN ODD = 1
	movf	X,W
	andlw	1
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
;SYSCOMPEQUAL stands here, in place of its only call:
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:59: IF X MOD 2 = 1 THEN ODD = 1
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	ODD
ENDIF1		
;prog.bas:60: IF WA MOD 256 = 232 THEN ODD = ODD + 2
	movf	WA,W
	clrf	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPB_H
;SYSCOMPEQUAL16 stands here, in place of its only call:
;compare.h:78: SUB SysCompEqual16
SYSCOMPEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:60: IF WA MOD 256 = 232 THEN ODD = ODD + 2
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	2
	addwf	ODD,F
ENDIF2		
;prog.bas:62: BADMOD = 0
	clrf	BADMOD
;prog.bas:63: BADSHIFT = 0
	clrf	BADSHIFT
;prog.bas:64: K = 0
	clrf	K
;prog.bas:65: DO
SysDoLoop_S1		
;prog.bas:66: DV = K MOD 9 + 1
	movf	K,W
	movwf	SYSCALCTEMPA
	movlw	9
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPX,W
	addlw	1
	movwf	DV
;prog.bas:67: IF K MOD DV <> K - K / DV * DV THEN BADMOD = BADMOD + 1
	movf	K,W
	movwf	SYSCALCTEMPA
	movf	DV,W
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	K,W
	movwf	SYSCALCTEMPA
	movf	DV,W
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	DV,W
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	subwf	K,W
	movwf	SYSCALCTEMPB
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADMOD,F
;prog.bas:68: CNT = K MOD 8
	movf	K,W
	andlw	7
	movwf	CNT
;prog.bas:69: IF K << 1 <> K + K THEN BADSHIFT = BADSHIFT + 1
	movf	K,W
	movwf	SYSCALCTEMPA
	bcf	STATUS,C
	rlf	SYSCALCTEMPA,F
	movf	K,W
	addwf	K,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADSHIFT,F
;prog.bas:70: IF K >> 1 <> K / 2 THEN BADSHIFT = BADSHIFT + 1
	movf	K,W
	movwf	SYSCALCTEMPA
	bcf	STATUS,C
	rrf	SYSCALCTEMPA,F
	movf	K,W
	movwf	SYSCALCTEMPB
	bcf	STATUS,C
	rrf	SYSCALCTEMPB,F
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADSHIFT,F
;prog.bas:71: IF K >> CNT <> K / (1 << CNT) THEN BADSHIFT = BADSHIFT + 1
	movlw	1
	movwf	SysTemp1
	movf	CNT,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest1
SysShiftStep1		
	bcf	STATUS,C
	rlf	SysTemp1,F
SysShiftTest1		
	decfsz	SysTemp2,F
	goto	SysShiftStep1
	movf	K,W
	movwf	SysTemp3
	movf	CNT,W
	movwf	SysTemp4
	incf	SysTemp4,F
	goto	SysShiftTest2
SysShiftStep2		
	bcf	STATUS,C
	rrf	SysTemp3,F
SysShiftTest2		
	decfsz	SysTemp4,F
	goto	SysShiftStep2
	movf	K,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	SYSCALCTEMPB
	movf	SysTemp3,W
	movwf	SYSCALCTEMPA
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADSHIFT,F
;prog.bas:72: IF CNT > 0 THEN
	movf	CNT,W
	btfsc	STATUS, Z
	goto	ENDIF7
;prog.bas:73: IF K << CNT <> K * (1 << CNT) THEN BADSHIFT = BADSHIFT + 1
	movlw	1
	movwf	SysTemp1
	movf	CNT,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest4
SysShiftStep4		
	bcf	STATUS,C
	rlf	SysTemp1,F
SysShiftTest4		
	decfsz	SysTemp2,F
	goto	SysShiftStep4
	movf	K,W
	movwf	SysTemp3
	movf	CNT,W
	movwf	SysTemp4
	incf	SysTemp4,F
	goto	SysShiftTest5
SysShiftStep5		
	bcf	STATUS,C
	rlf	SysTemp3,F
SysShiftTest5		
	decfsz	SysTemp4,F
	goto	SysShiftStep5
	movf	K,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	movwf	SYSCALCTEMPB
	movf	SysTemp3,W
	movwf	SYSCALCTEMPA
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADSHIFT,F
;prog.bas:74: END IF
ENDIF7		
;prog.bas:75: K = K + 1
	incf	K,F
;prog.bas:76: LOOP UNTIL K = 0
	movf	K,W
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:78: BADWORD = 0
	clrf	BADWORD
;prog.bas:79: CHECKED = 0
	clrf	CHECKED
;prog.bas:80: FOR WV = 100 TO 59920 STEP 997
	movlw	127
	movwf	WV
	movlw	252
	movwf	WV_H
SysForLoop1		
	movlw	229
	addwf	WV,F
	movf	WV_H,W
	btfsc	STATUS,C
	incf	WV_H,W
	addlw	3
	movwf	WV_H
;prog.bas:81: M = WV MOD 13 + 3
	movf	WV,W
	movwf	SYSCALCTEMPA
	movlw	13
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	addlw	3
	movwf	M
	btfsc	STATUS,C
	incf	SysTemp1_H,W
;prog.bas:82: IF WV MOD M <> WV - WV / M * M THEN BADWORD = BADWORD + 1
	movf	WV,W
	movwf	SYSCALCTEMPA
	movf	M,W
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	WV,W
	movwf	SYSCALCTEMPA
	movf	M,W
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	M,W
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPB_H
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
;prog.bas:82: IF WV MOD M <> WV - WV / M * M THEN BADWORD = BADWORD + 1
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp3_H
	movf	SYSCALCTEMPX,W
	subwf	WV,W
	movwf	SYSCALCTEMPB
	movf	SysTemp3_H,W
	btfss	STATUS,C
	incf	SysTemp3_H,W
	subwf	WV_H,W
	movwf	SYSCALCTEMPB_H
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADWORD,F
;prog.bas:83: WT = WV >> M
	movf	WV,W
	movwf	WT
	movf	WV_H,W
	movwf	WT_H
	movf	M,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest11
SysShiftStep11		
	bcf	STATUS,C
	rrf	WT_H,F
	rrf	WT,F
SysShiftTest11		
	decfsz	SysTemp2,F
	goto	SysShiftStep11
;prog.bas:84: IF WT <> WV / (1 << M) THEN BADWORD = BADWORD + 1
	movlw	1
	movwf	SysTemp1
	clrf	SysTemp1_H
	movf	M,W
	movwf	SysTemp2
	incf	SysTemp2,F
	goto	SysShiftTest3
SysShiftStep3		
	bcf	STATUS,C
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
SysShiftTest3		
	decfsz	SysTemp2,F
	goto	SysShiftStep3
	movf	WV,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SYSCALCTEMPB_H
	movf	SYSCALCTEMPA,W
	movwf	SYSCALCTEMPB
	movf	WT,W
	movwf	SYSCALCTEMPA
	movf	WT_H,W
	movwf	SYSCALCTEMPA_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADWORD,F
;prog.bas:85: WT = WV << 2
	movf	WV,W
	movwf	WT
	movf	WV_H,W
	movwf	WT_H
	bcf	STATUS,C
	rlf	WT,F
	rlf	WT_H,F
	bcf	STATUS,C
	rlf	WT,F
	rlf	WT_H,F
;prog.bas:86: IF WT <> WV * 4 THEN BADWORD = BADWORD + 1
	movf	WV,W
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPB_H
	bcf	STATUS,C
	rlf	SYSCALCTEMPB,F
	rlf	SYSCALCTEMPB_H,F
	bcf	STATUS,C
	rlf	SYSCALCTEMPB,F
	rlf	SYSCALCTEMPB_H,F
	movf	WT,W
	movwf	SYSCALCTEMPA
	movf	WT_H,W
	movwf	SYSCALCTEMPA_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADWORD,F
;prog.bas:87: CHECKED = CHECKED + 1
	incf	CHECKED,F
;prog.bas:88: NEXT
	movlw	234
	subwf	WV_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF11_1
	movlw	16
	subwf	WV,W
SysCondENDIF11_1		
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:89: CHECKED = CHECKED - 61
	movlw	61
	subwf	CHECKED,F
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:92: SUB SysCompNotEqual16
SYSCOMPNOTEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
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
	return	
		
;********************************************************************************

 END
