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
AVG	equ	32
AVG_H	equ	33
BADBYTE	equ	34
BADWORD	equ	35
BYTES	equ	36
D?	equ	37
I	equ	38
K	equ	39
M	equ	40
M32	equ	41
ONE	equ	42
P?	equ	43
P8	equ	44
Q16	equ	45
R?	equ	46
S?	equ	47
SYSCALCTEMPA	equ	48
SYSCALCTEMPA_H	equ	49
SYSCALCTEMPB	equ	50
SYSCALCTEMPB_H	equ	51
SYSCALCTEMPX	equ	52
SysIFTemp	equ	54
TOTAL	equ	58
TOTAL_H	equ	59
WD	equ	60
WD_H	equ	61
WM	equ	62
WM_H	equ	63
WORDS	equ	64
WP	equ	65
WP_H	equ	66
WQ	equ	67
WQ_H	equ	68
WR?	equ	69
WR_H	equ	70
WS	equ	71
WS_H	equ	72
WV	equ	73
WV_H	equ	74
X	equ	75
ZERO	equ	76

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:23: X = 200
	movlw	200
	movwf	X
;prog.bas:24: P8 = X * 8
	movwf	P8
	rlf	P8,F
	rlf	P8,F
	rlf	P8,F
	movlw	248
	andwf	P8,F
;prog.bas:25: Q16 = X / 16
	movf	X,W
	movwf	Q16
	swapf	Q16,F
	movlw	15
	andwf	Q16,F
;prog.bas:26: M32 = X MOD 32
	movf	X,W
	andlw	31
	movwf	M32
;prog.bas:27: ONE = 1 * X / 1
	movf	X,W
	movwf	ONE
;prog.bas:28: ZERO = (X + 1) * 0
	movlw	1
	addwf	X,W
	clrf	ZERO
;prog.bas:29: TOTAL = 1000
	movlw	3
	movwf	TOTAL_H
	movlw	232
	movwf	TOTAL
;prog.bas:30: AVG = TOTAL / 8
	movwf	AVG
	movf	TOTAL_H,W
	movwf	AVG_H
	rrf	AVG_H,F
	rrf	AVG,F
	rrf	AVG_H,F
	rrf	AVG,F
	rrf	AVG_H,F
	rrf	AVG,F
	movlw	31
	andwf	AVG_H,F
;prog.bas:31: WV = 50000
	movlw	195
	movwf	WV_H
	movlw	80
	movwf	WV
;prog.bas:32: WP = WV * 8
	movwf	WP
	movf	WV_H,W
	movwf	WP_H
	rlf	WP,F
	rlf	WP_H,F
	rlf	WP,F
	rlf	WP_H,F
	rlf	WP,F
	rlf	WP_H,F
	movlw	248
	andwf	WP,F
;prog.bas:33: WQ = WV / 16
	movf	WV,W
	movwf	WQ
	movf	WV_H,W
	movwf	WQ_H
	rrf	WQ_H,F
	rrf	WQ,F
	rrf	WQ_H,F
	rrf	WQ,F
	rrf	WQ_H,F
	rrf	WQ,F
	rrf	WQ_H,F
	rrf	WQ,F
	movlw	15
	andwf	WQ_H,F
;prog.bas:34: WM = WV MOD 32
	movf	WV,W
	andlw	31
	movwf	WM
	clrf	WM_H
;prog.bas:36: BADBYTE = 0
	clrf	BADBYTE
;prog.bas:37: BYTES = 0
	clrf	BYTES
;prog.bas:38: K = 0
	clrf	K
;prog.bas:39: DO
SysDoLoop_S1		
;prog.bas:41: S = 0
	clrf	S?
;prog.bas:42: FOR I = 1 TO 8
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:43: S = S + K
	movf	K,W
	addwf	S?,F
;prog.bas:44: NEXT
	movlw	8
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:45: P = K * 8
	movf	K,W
	movwf	P?
	rlf	P?,F
	rlf	P?,F
	rlf	P?,F
	movlw	248
	andwf	P?,F
;prog.bas:46: IF P <> S THEN BADBYTE = BADBYTE + 1
	movf	S?,W
	subwf	P?,W
	btfss	STATUS, Z
	incf	BADBYTE,F
;prog.bas:47: IF 8 * K <> S THEN BADBYTE = BADBYTE + 1
	movf	K,W
	movwf	SYSCALCTEMPA
	rlf	SYSCALCTEMPA,F
	rlf	SYSCALCTEMPA,F
	rlf	SYSCALCTEMPA,F
	movlw	248
	andwf	SYSCALCTEMPA,F
	movf	S?,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADBYTE,F
;prog.bas:49: D = 0
	clrf	D?
;prog.bas:50: R = K
	movf	K,W
	movwf	R?
;prog.bas:51: DO WHILE R >= 16
SysDoLoop_S2		
	movlw	16
	subwf	R?,W
	btfss	STATUS, C
	goto	SysDoLoop_E2
;prog.bas:52: R = R - 16
	movlw	16
	subwf	R?,F
;prog.bas:53: D = D + 1
	incf	D?,F
;prog.bas:54: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:55: IF K / 16 <> D THEN BADBYTE = BADBYTE + 1
	movf	K,W
	movwf	SYSCALCTEMPA
	swapf	SYSCALCTEMPA,F
	movlw	15
	andwf	SYSCALCTEMPA,F
	movf	D?,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADBYTE,F
;prog.bas:56: R = K
	movf	K,W
	movwf	R?
;prog.bas:57: DO WHILE R >= 32
SysDoLoop_S3		
	movlw	32
	subwf	R?,W
	btfss	STATUS, C
	goto	SysDoLoop_E3
;prog.bas:58: R = R - 32
	movlw	32
	subwf	R?,F
;prog.bas:59: LOOP
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:60: M = K MOD 32
	movf	K,W
	andlw	31
	movwf	M
;prog.bas:61: IF M <> R THEN BADBYTE = BADBYTE + 1
	movf	R?,W
	subwf	M,W
	btfss	STATUS, Z
	incf	BADBYTE,F
;prog.bas:62: IF K * 1 <> K THEN BADBYTE = BADBYTE + 1
	movf	K,W
	movwf	SYSCALCTEMPA
	movf	K,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADBYTE,F
;prog.bas:63: IF K / 1 <> K THEN BADBYTE = BADBYTE + 1
	movf	K,W
	movwf	SYSCALCTEMPA
	movf	K,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADBYTE,F
;prog.bas:64: IF K * 0 <> 0 THEN BADBYTE = BADBYTE + 1
	clrf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADBYTE,F
;prog.bas:65: BYTES = BYTES + 1
	incf	BYTES,F
;prog.bas:66: K = K + 1
	incf	K,F
;prog.bas:67: LOOP UNTIL K = 0
	movf	K,W
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:69: BADWORD = 0
	clrf	BADWORD
;prog.bas:70: WORDS = 0
	clrf	WORDS
;prog.bas:71: WV = 7
	clrf	WV_H
	movlw	7
	movwf	WV
;prog.bas:72: DO
SysDoLoop_S4		
;prog.bas:73: WS = 0
	clrf	WS_H
	clrf	WS
;prog.bas:74: FOR I = 1 TO 8
	clrf	I
SysForLoop2		
	incf	I,F
;prog.bas:75: WS = WS + WV
	movf	WV,W
	addwf	WS,F
	movf	WV_H,W
	btfsc	STATUS,C
	incf	WV_H,W
	addwf	WS_H,F
;prog.bas:76: NEXT
	movlw	8
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:77: WP = WV * 8
	movf	WV,W
	movwf	WP
	movf	WV_H,W
	movwf	WP_H
	rlf	WP,F
	rlf	WP_H,F
	rlf	WP,F
	rlf	WP_H,F
	rlf	WP,F
	rlf	WP_H,F
	movlw	248
	andwf	WP,F
;prog.bas:78: IF WP <> WS THEN BADWORD = BADWORD + 1
	movf	WS_H,W
	subwf	WP_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF10_1
	movf	WS,W
	subwf	WP,W
	btfsc	STATUS, Z
	goto	ENDIF10
SysCondENDIF10_1		
	incf	BADWORD,F
ENDIF10		
;prog.bas:79: WD = 0
	clrf	WD_H
	clrf	WD
;prog.bas:80: WR = WV
	movf	WV,W
	movwf	WR?
	movf	WV_H,W
	movwf	WR_H
;prog.bas:81: DO WHILE WR >= 16
SysDoLoop_S5		
	movlw	0
	subwf	WR_H,W
	btfss	STATUS, Z
	goto	SysCondSysDoLoop_E5_1
	movlw	16
	subwf	WR?,W
SysCondSysDoLoop_E5_1		
	btfss	STATUS, C
	goto	SysDoLoop_E5
;prog.bas:82: WR = WR - 16
	movlw	16
	subwf	WR?,F
	movlw	0
	btfss	STATUS,C
	movlw	1
	subwf	WR_H,F
;prog.bas:83: WD = WD + 1
	incf	WD,F
	btfsc	STATUS,Z
	incf	WD_H,F
;prog.bas:84: LOOP
	goto	SysDoLoop_S5
SysDoLoop_E5		
;prog.bas:85: WQ = WV / 16
	movf	WV,W
	movwf	WQ
	movf	WV_H,W
	movwf	WQ_H
	rrf	WQ_H,F
	rrf	WQ,F
	rrf	WQ_H,F
	rrf	WQ,F
	rrf	WQ_H,F
	rrf	WQ,F
	rrf	WQ_H,F
	rrf	WQ,F
	movlw	15
	andwf	WQ_H,F
;prog.bas:86: IF WQ <> WD THEN BADWORD = BADWORD + 1
	movf	WD_H,W
	subwf	WQ_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF11_1
	movf	WD,W
	subwf	WQ,W
	btfsc	STATUS, Z
	goto	ENDIF11
SysCondENDIF11_1		
	incf	BADWORD,F
ENDIF11		
;prog.bas:87: WR = WV
	movf	WV,W
	movwf	WR?
	movf	WV_H,W
	movwf	WR_H
;prog.bas:88: DO WHILE WR >= 32
SysDoLoop_S6		
	movlw	0
	subwf	WR_H,W
	btfss	STATUS, Z
	goto	SysCondSysDoLoop_E6_1
	movlw	32
	subwf	WR?,W
SysCondSysDoLoop_E6_1		
	btfss	STATUS, C
	goto	SysDoLoop_E6
;prog.bas:89: WR = WR - 32
	movlw	32
	subwf	WR?,F
	movlw	0
	btfss	STATUS,C
	movlw	1
	subwf	WR_H,F
;prog.bas:90: LOOP
	goto	SysDoLoop_S6
SysDoLoop_E6		
;prog.bas:91: IF WV MOD 32 <> WR THEN BADWORD = BADWORD + 1
	movf	WV,W
	andlw	31
	clrf	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA
	movf	WR?,W
	movwf	SYSCALCTEMPB
	movf	WR_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADWORD,F
;prog.bas:92: IF WV * 1 <> WV THEN BADWORD = BADWORD + 1
	movf	WV,W
	movwf	SYSCALCTEMPA
	movf	WV,W
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	movf	WV_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADWORD,F
;prog.bas:93: IF WV / 1 <> WV THEN BADWORD = BADWORD + 1
	movf	WV,W
	movwf	SYSCALCTEMPA
	movf	WV,W
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	movf	WV_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADWORD,F
;prog.bas:94: WORDS = WORDS + 1
	incf	WORDS,F
;prog.bas:95: WV = WV + 1999
	movlw	207
	addwf	WV,F
	movf	WV_H,W
	btfsc	STATUS,C
	incf	WV_H,W
	addlw	7
	movwf	WV_H
;prog.bas:96: LOOP UNTIL WV < 1999
	movlw	7
	subwf	WV_H,W
	btfss	STATUS, Z
	goto	SysCondSysDoLoop_S4_1
	movlw	207
	subwf	WV,W
SysCondSysDoLoop_S4_1		
	btfsc	STATUS, C
	goto	SysDoLoop_S4
SysDoLoop_E4		
;prog.bas:97: WV = 65535
	movlw	255
	movwf	WV_H
	movwf	WV
;prog.bas:98: WP = WV * 8
	movwf	WP
	movf	WV_H,W
	movwf	WP_H
	rlf	WP,F
	rlf	WP_H,F
	rlf	WP,F
	rlf	WP_H,F
	rlf	WP,F
	rlf	WP_H,F
	movlw	248
	andwf	WP,F
;prog.bas:99: WQ = WV / 16
	movf	WV,W
	movwf	WQ
	movf	WV_H,W
	movwf	WQ_H
	rrf	WQ_H,F
	rrf	WQ,F
	rrf	WQ_H,F
	rrf	WQ,F
	rrf	WQ_H,F
	rrf	WQ,F
	rrf	WQ_H,F
	rrf	WQ,F
	movlw	15
	andwf	WQ_H,F
;prog.bas:100: WM = WV MOD 32
	movf	WV,W
	andlw	31
	movwf	WM
	clrf	WM_H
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

 END
