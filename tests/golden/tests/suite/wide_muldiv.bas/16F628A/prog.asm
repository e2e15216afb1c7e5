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
A	equ	32
AVG	equ	33
AVG_H	equ	34
A_H	equ	35
B?	equ	36
BIGFOLD	equ	37
BIGFOLD_E	equ	38
BIGFOLD_H	equ	39
BIGFOLD_U	equ	40
B_H	equ	41
L	equ	42
LF	equ	43
LF_E	equ	44
LF_H	equ	45
LF_U	equ	46
LP	equ	47
LP2	equ	48
LP2_E	equ	49
LP2_H	equ	50
LP2_U	equ	51
LP_E	equ	52
LP_H	equ	53
LP_U	equ	54
LQ	equ	55
LQ2	equ	56
LQ2_E	equ	57
LQ2_H	equ	58
LQ2_U	equ	59
LQ_E	equ	60
LQ_H	equ	61
LQ_U	equ	62
LR	equ	63
LR2	equ	64
LR2_E	equ	65
LR2_H	equ	66
LR2_U	equ	67
LR_E	equ	68
LR_H	equ	69
LR_U	equ	70
L_E	equ	71
L_H	equ	72
L_U	equ	73
M	equ	74
M_E	equ	75
M_H	equ	76
M_U	equ	77
P1	equ	78
P1_H	equ	79
P2	equ	80
P2_H	equ	81
Q1	equ	82
Q1_H	equ	83
Q2	equ	84
Q2_H	equ	85
Q3	equ	86
Q3_H	equ	87
Q4	equ	88
Q4_H	equ	89
QF	equ	90
QF_H	equ	91
R1	equ	92
R1_H	equ	93
R2	equ	94
R2_H	equ	95
R3	equ	96
R3_H	equ	97
SUM	equ	98
SUM_H	equ	99
SysCalcTempA	equ	100
SysCalcTempA_E	equ	101
SysCalcTempA_H	equ	102
SysCalcTempA_U	equ	103
SysCalcTempB	equ	104
SysCalcTempB_E	equ	105
SysCalcTempB_H	equ	106
SysCalcTempB_U	equ	107
SysCalcTempX	equ	108
SysCalcTempX_E	equ	109
SysCalcTempX_H	equ	110
SysCalcTempX_U	equ	111
SYSDIVLOOP	equ	112
SYSINTSIGN	equ	113
SysWideTemp1	equ	114
SysWideTemp1_E	equ	115
SysWideTemp1_H	equ	116
SysWideTemp1_U	equ	117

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
;prog.bas:32: A = -7
	movlw	249
	movwf	A
	movlw	255
	movwf	A_H
;prog.bas:33: B = 2
	movlw	2
	movwf	B?
	clrf	B_H
;prog.bas:34: Q1 = A / B
	movf	A,W
	movwf	SysCalcTempA
	movf	A_H,W
	movwf	SysCalcTempA_H
	movf	B?,W
	movwf	SysCalcTempB
	movf	B_H,W
	movwf	SysCalcTempB_H
	call	SYSDIVSUBINT
	movf	SysCalcTempA,W
	movwf	SysWideTemp1
	movf	SysCalcTempA_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	movwf	Q1
	movf	SysWideTemp1_H,W
	movwf	Q1_H
;prog.bas:35: R1 = A MOD B
	movf	A,W
	movwf	SysCalcTempA
	movf	A_H,W
	movwf	SysCalcTempA_H
	movf	B?,W
	movwf	SysCalcTempB
	movf	B_H,W
	movwf	SysCalcTempB_H
	call	SYSDIVSUBINT
	movf	SysCalcTempX,W
	movwf	SysWideTemp1
	movf	SysCalcTempX_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	movwf	R1
	movf	SysWideTemp1_H,W
	movwf	R1_H
;prog.bas:36: A = 7
	movlw	7
	movwf	A
	clrf	A_H
;prog.bas:37: B = -2
	movlw	254
	movwf	B?
	movlw	255
	movwf	B_H
;prog.bas:38: Q2 = A / B
	movf	A,W
	movwf	SysCalcTempA
	movf	A_H,W
	movwf	SysCalcTempA_H
	movf	B?,W
	movwf	SysCalcTempB
	movf	B_H,W
	movwf	SysCalcTempB_H
	call	SYSDIVSUBINT
	movf	SysCalcTempA,W
	movwf	SysWideTemp1
	movf	SysCalcTempA_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	movwf	Q2
	movf	SysWideTemp1_H,W
	movwf	Q2_H
;prog.bas:39: R2 = A MOD B
	movf	A,W
	movwf	SysCalcTempA
	movf	A_H,W
	movwf	SysCalcTempA_H
	movf	B?,W
	movwf	SysCalcTempB
	movf	B_H,W
	movwf	SysCalcTempB_H
	call	SYSDIVSUBINT
	movf	SysCalcTempX,W
	movwf	SysWideTemp1
	movf	SysCalcTempX_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	movwf	R2
	movf	SysWideTemp1_H,W
	movwf	R2_H
;prog.bas:40: A = -7
	movlw	249
	movwf	A
	movlw	255
	movwf	A_H
;prog.bas:41: Q3 = A / B
	movf	A,W
	movwf	SysCalcTempA
	movf	A_H,W
	movwf	SysCalcTempA_H
	movf	B?,W
	movwf	SysCalcTempB
	movf	B_H,W
	movwf	SysCalcTempB_H
	call	SYSDIVSUBINT
	movf	SysCalcTempA,W
	movwf	SysWideTemp1
	movf	SysCalcTempA_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	movwf	Q3
	movf	SysWideTemp1_H,W
	movwf	Q3_H
;prog.bas:42: R3 = A MOD B
	movf	A,W
	movwf	SysCalcTempA
	movf	A_H,W
	movwf	SysCalcTempA_H
	movf	B?,W
	movwf	SysCalcTempB
	movf	B_H,W
	movwf	SysCalcTempB_H
	call	SYSDIVSUBINT
	movf	SysCalcTempX,W
	movwf	SysWideTemp1
	movf	SysCalcTempX_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	movwf	R3
	movf	SysWideTemp1_H,W
	movwf	R3_H
;prog.bas:43: A = -32768
	clrf	A
	movlw	128
	movwf	A_H
;prog.bas:44: B = -1
	movlw	255
	movwf	B?
	movlw	255
	movwf	B_H
;prog.bas:45: Q4 = A / B
	movf	A,W
	movwf	SysCalcTempA
	movf	A_H,W
	movwf	SysCalcTempA_H
	movf	B?,W
	movwf	SysCalcTempB
	movf	B_H,W
	movwf	SysCalcTempB_H
	call	SYSDIVSUBINT
	movf	SysCalcTempA,W
	movwf	SysWideTemp1
	movf	SysCalcTempA_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	movwf	Q4
	movf	SysWideTemp1_H,W
	movwf	Q4_H
;prog.bas:46: SUM = -37
	movlw	219
	movwf	SUM
	movlw	255
	movwf	SUM_H
;prog.bas:47: AVG = SUM / 4
	movf	SUM,W
	movwf	SysCalcTempA
	movf	SUM_H,W
	movwf	SysCalcTempA_H
	movlw	4
	movwf	SysCalcTempB
	clrf	SysCalcTempB_H
	call	SYSDIVSUBINT
	movf	SysCalcTempA,W
	movwf	SysWideTemp1
	movf	SysCalcTempA_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	movwf	AVG
	movf	SysWideTemp1_H,W
	movwf	AVG_H
;prog.bas:48: A = -300
	movlw	212
	movwf	A
	movlw	254
	movwf	A_H
;prog.bas:49: P1 = A * 7
	movf	A,W
	movwf	SysCalcTempA
	movf	A_H,W
	movwf	SysCalcTempA_H
	movlw	7
	movwf	SysCalcTempB
	clrf	SysCalcTempB_H
	call	SYSMULTSUB16
	movf	SysCalcTempX,W
	movwf	SysWideTemp1
	movf	SysCalcTempX_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	movwf	P1
	movf	SysWideTemp1_H,W
	movwf	P1_H
;prog.bas:50: A = 300
	movlw	44
	movwf	A
	movlw	1
	movwf	A_H
;prog.bas:51: P2 = A * A
	movf	A,W
	movwf	SysCalcTempA
	movf	A_H,W
	movwf	SysCalcTempA_H
	movf	A,W
	movwf	SysCalcTempB
	movf	A_H,W
	movwf	SysCalcTempB_H
	call	SYSMULTSUB16
	movf	SysCalcTempX,W
	movwf	SysWideTemp1
	movf	SysCalcTempX_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	movwf	P2
	movf	SysWideTemp1_H,W
	movwf	P2_H
;prog.bas:52: L = 0xFFFFFFFF
	movlw	255
	movwf	L
	movlw	255
	movwf	L_H
	movlw	255
	movwf	L_U
	movlw	255
	movwf	L_E
;prog.bas:53: LQ = L / 65536
	movf	L,W
	movwf	SysCalcTempA
	movf	L_H,W
	movwf	SysCalcTempA_H
	movf	L_U,W
	movwf	SysCalcTempA_U
	movf	L_E,W
	movwf	SysCalcTempA_E
	clrf	SysCalcTempB
	clrf	SysCalcTempB_H
	movlw	1
	movwf	SysCalcTempB_U
	clrf	SysCalcTempB_E
	call	SYSDIVSUB32
	movf	SysCalcTempA,W
	movwf	SysWideTemp1
	movf	SysCalcTempA_H,W
	movwf	SysWideTemp1_H
	movf	SysCalcTempA_U,W
	movwf	SysWideTemp1_U
	movf	SysCalcTempA_E,W
	movwf	SysWideTemp1_E
	movf	SysWideTemp1,W
	movwf	LQ
	movf	SysWideTemp1_H,W
	movwf	LQ_H
	movf	SysWideTemp1_U,W
	movwf	LQ_U
	movf	SysWideTemp1_E,W
	movwf	LQ_E
;prog.bas:54: LR = L MOD 65536
	movf	L,W
	movwf	SysCalcTempA
	movf	L_H,W
	movwf	SysCalcTempA_H
	movf	L_U,W
	movwf	SysCalcTempA_U
	movf	L_E,W
	movwf	SysCalcTempA_E
	clrf	SysCalcTempB
	clrf	SysCalcTempB_H
	movlw	1
	movwf	SysCalcTempB_U
	clrf	SysCalcTempB_E
	call	SYSDIVSUB32
	movf	SysCalcTempX,W
	movwf	SysWideTemp1
	movf	SysCalcTempX_H,W
	movwf	SysWideTemp1_H
	movf	SysCalcTempX_U,W
	movwf	SysWideTemp1_U
	movf	SysCalcTempX_E,W
	movwf	SysWideTemp1_E
	movf	SysWideTemp1,W
	movwf	LR
	movf	SysWideTemp1_H,W
	movwf	LR_H
	movf	SysWideTemp1_U,W
	movwf	LR_U
	movf	SysWideTemp1_E,W
	movwf	LR_E
;prog.bas:55: L = 65535
	movlw	255
	movwf	L
	movlw	255
	movwf	L_H
	clrf	L_U
	clrf	L_E
;prog.bas:56: M = 65537
	movlw	1
	movwf	M
	clrf	M_H
	movlw	1
	movwf	M_U
	clrf	M_E
;prog.bas:57: LP = L * M
	movf	L,W
	movwf	SysCalcTempA
	movf	L_H,W
	movwf	SysCalcTempA_H
	movf	L_U,W
	movwf	SysCalcTempA_U
	movf	L_E,W
	movwf	SysCalcTempA_E
	movf	M,W
	movwf	SysCalcTempB
	movf	M_H,W
	movwf	SysCalcTempB_H
	movf	M_U,W
	movwf	SysCalcTempB_U
	movf	M_E,W
	movwf	SysCalcTempB_E
	call	SYSMULTSUB32
	movf	SysCalcTempX,W
	movwf	SysWideTemp1
	movf	SysCalcTempX_H,W
	movwf	SysWideTemp1_H
	movf	SysCalcTempX_U,W
	movwf	SysWideTemp1_U
	movf	SysCalcTempX_E,W
	movwf	SysWideTemp1_E
	movf	SysWideTemp1,W
	movwf	LP
	movf	SysWideTemp1_H,W
	movwf	LP_H
	movf	SysWideTemp1_U,W
	movwf	LP_U
	movf	SysWideTemp1_E,W
	movwf	LP_E
;prog.bas:58: L = 100000
	movlw	160
	movwf	L
	movlw	134
	movwf	L_H
	movlw	1
	movwf	L_U
	clrf	L_E
;prog.bas:59: LQ2 = L / 7
	movf	L,W
	movwf	SysCalcTempA
	movf	L_H,W
	movwf	SysCalcTempA_H
	movf	L_U,W
	movwf	SysCalcTempA_U
	movf	L_E,W
	movwf	SysCalcTempA_E
	movlw	7
	movwf	SysCalcTempB
	clrf	SysCalcTempB_H
	clrf	SysCalcTempB_U
	clrf	SysCalcTempB_E
	call	SYSDIVSUB32
	movf	SysCalcTempA,W
	movwf	SysWideTemp1
	movf	SysCalcTempA_H,W
	movwf	SysWideTemp1_H
	movf	SysCalcTempA_U,W
	movwf	SysWideTemp1_U
	movf	SysCalcTempA_E,W
	movwf	SysWideTemp1_E
	movf	SysWideTemp1,W
	movwf	LQ2
	movf	SysWideTemp1_H,W
	movwf	LQ2_H
	movf	SysWideTemp1_U,W
	movwf	LQ2_U
	movf	SysWideTemp1_E,W
	movwf	LQ2_E
;prog.bas:60: LR2 = L MOD 7
	movf	L,W
	movwf	SysCalcTempA
	movf	L_H,W
	movwf	SysCalcTempA_H
	movf	L_U,W
	movwf	SysCalcTempA_U
	movf	L_E,W
	movwf	SysCalcTempA_E
	movlw	7
	movwf	SysCalcTempB
	clrf	SysCalcTempB_H
	clrf	SysCalcTempB_U
	clrf	SysCalcTempB_E
	call	SYSDIVSUB32
	movf	SysCalcTempX,W
	movwf	SysWideTemp1
	movf	SysCalcTempX_H,W
	movwf	SysWideTemp1_H
	movf	SysCalcTempX_U,W
	movwf	SysWideTemp1_U
	movf	SysCalcTempX_E,W
	movwf	SysWideTemp1_E
	movf	SysWideTemp1,W
	movwf	LR2
	movf	SysWideTemp1_H,W
	movwf	LR2_H
	movf	SysWideTemp1_U,W
	movwf	LR2_U
	movf	SysWideTemp1_E,W
	movwf	LR2_E
;prog.bas:62: LP2 = LQ2 * 300
	movf	LQ2,W
	movwf	SysCalcTempA
	movf	LQ2_H,W
	movwf	SysCalcTempA_H
	movf	LQ2_U,W
	movwf	SysCalcTempA_U
	movf	LQ2_E,W
	movwf	SysCalcTempA_E
	movlw	44
	movwf	SysCalcTempB
	movlw	1
	movwf	SysCalcTempB_H
	clrf	SysCalcTempB_U
	clrf	SysCalcTempB_E
	call	SYSMULTSUB32
	movf	SysCalcTempX,W
	movwf	SysWideTemp1
	movf	SysCalcTempX_H,W
	movwf	SysWideTemp1_H
	movf	SysCalcTempX_U,W
	movwf	SysWideTemp1_U
	movf	SysCalcTempX_E,W
	movwf	SysWideTemp1_E
	movf	SysWideTemp1,W
	movwf	LP2
	movf	SysWideTemp1_H,W
	movwf	LP2_H
	movf	SysWideTemp1_U,W
	movwf	LP2_U
	movf	SysWideTemp1_E,W
	movwf	LP2_E
;prog.bas:65: LF = L - L + (-6) / 3
	movf	L,W
	movwf	SysWideTemp1
	movf	L_H,W
	movwf	SysWideTemp1_H
	movf	L_U,W
	movwf	SysWideTemp1_U
	movf	L_E,W
	movwf	SysWideTemp1_E
	movf	L,W
	subwf	SysWideTemp1,F
	comf	L_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	comf	L_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	comf	L_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movlw	83
	addwf	SysWideTemp1,F
	movlw	85
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	85
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movlw	85
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movf	SysWideTemp1,W
	movwf	LF
	movf	SysWideTemp1_H,W
	movwf	LF_H
	movf	SysWideTemp1_U,W
	movwf	LF_U
	movf	SysWideTemp1_E,W
	movwf	LF_E
;prog.bas:66: QF = (-7) / 2
	movlw	253
	movwf	QF
	movlw	255
	movwf	QF_H
;prog.bas:67: BIGFOLD = L - L + ((-32768) * (-408)) MOD (-1)
	movf	L,W
	movwf	SysWideTemp1
	movf	L_H,W
	movwf	SysWideTemp1_H
	movf	L_U,W
	movwf	SysWideTemp1_U
	movf	L_E,W
	movwf	SysWideTemp1_E
	movf	L,W
	subwf	SysWideTemp1,F
	comf	L_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	comf	L_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	comf	L_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movlw	0
	addwf	SysWideTemp1,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	204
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
	movwf	BIGFOLD
	movf	SysWideTemp1_H,W
	movwf	BIGFOLD_H
	movf	SysWideTemp1_U,W
	movwf	BIGFOLD_U
	movf	SysWideTemp1_E,W
	movwf	BIGFOLD_E
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;math.h:98: SUB SysDivSub16
SYSDIVSUB16		
	clrf	SysCalcTempX
	clrf	SysCalcTempX_H
	movlw	16
	movwf	SYSDIVLOOP
SYSDIV16STEP		
	rlf	SysCalcTempA,1
	rlf	SysCalcTempA_H,1
	rlf	SysCalcTempX,1
	rlf	SysCalcTempX_H,1
	movf	SysCalcTempB_H,0
	subwf	SysCalcTempX_H,0
	btfss	STATUS,2
	goto	SYSDIV16FITS
	movf	SysCalcTempB,0
	subwf	SysCalcTempX,0
SYSDIV16FITS		
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	movf	SysCalcTempB,0
	subwf	SysCalcTempX,1
	btfss	STATUS,0
	decf	SysCalcTempX_H,1
	movf	SysCalcTempB_H,0
	subwf	SysCalcTempX_H,1
	bsf	STATUS,0
SYSDIV16COUNT		
	decfsz	SYSDIVLOOP,1
	goto	SYSDIV16STEP
	rlf	SysCalcTempA,1
	rlf	SysCalcTempA_H,1
	return	
		
;********************************************************************************
		
;longmath.h:97: SUB SysDivSub32
SYSDIVSUB32		
	clrf	SysCalcTempX
	clrf	SysCalcTempX_H
	clrf	SysCalcTempX_U
	clrf	SysCalcTempX_E
	movf	SysCalcTempB,0
	iorwf	SysCalcTempB_H,0
	iorwf	SysCalcTempB_U,0
	iorwf	SysCalcTempB_E,0
	btfsc	STATUS,2
	goto	SYSDIV32BYZERO
	movf	SysCalcTempB_U,0
	iorwf	SysCalcTempB_E,0
	btfss	STATUS,2
	goto	SYSDIV32WIDE
	movlw	32
	movwf	SYSDIVLOOP
SYSDIV32SKIP		
	movf	SysCalcTempA_E,1
	btfss	STATUS,2
	goto	SYSDIV32START
	movf	SysCalcTempA_U,0
	movwf	SysCalcTempA_E
	movf	SysCalcTempA_H,0
	movwf	SysCalcTempA_U
	movf	SysCalcTempA,0
	movwf	SysCalcTempA_H
	clrf	SysCalcTempA
	movlw	8
	subwf	SYSDIVLOOP,1
	btfss	STATUS,2
	goto	SYSDIV32SKIP
	goto	SYSDIV32DONE
SYSDIV32START		
	bcf	STATUS,0
	movf	SysCalcTempB_H,1
	btfsc	STATUS,2
	goto	SYSDIV32STEP8
	movf	SysCalcTempA_E,0
	movwf	SysCalcTempX
	movf	SysCalcTempA_U,0
	movwf	SysCalcTempA_E
	movf	SysCalcTempA_H,0
	movwf	SysCalcTempA_U
	movf	SysCalcTempA,0
	movwf	SysCalcTempA_H
	clrf	SysCalcTempA
	movlw	8
	subwf	SYSDIVLOOP,1
	bcf	STATUS,0
	btfsc	STATUS,2
	goto	SYSDIV32LAST
SYSDIV32STEP16		
	rlf	SysCalcTempA,1
	rlf	SysCalcTempA_H,1
	rlf	SysCalcTempA_U,1
	rlf	SysCalcTempA_E,1
	rlf	SysCalcTempX,1
	rlf	SysCalcTempX_H,1
	btfsc	STATUS,0
	goto	SYSDIV32TAKE16
	movf	SysCalcTempB_H,0
	subwf	SysCalcTempX_H,0
	btfss	STATUS,2
	goto	SYSDIV32FITS16
	movf	SysCalcTempB,0
	subwf	SysCalcTempX,0
SYSDIV32FITS16		
	btfss	STATUS,0
	goto	SYSDIV32COUNT16
SYSDIV32TAKE16		
	movf	SysCalcTempB,0
	subwf	SysCalcTempX,1
	btfss	STATUS,0
	decf	SysCalcTempX_H,1
	movf	SysCalcTempB_H,0
	subwf	SysCalcTempX_H,1
	bsf	STATUS,0
SYSDIV32COUNT16		
	decfsz	SYSDIVLOOP,1
	goto	SYSDIV32STEP16
	goto	SYSDIV32LAST
SYSDIV32STEP8		
	rlf	SysCalcTempA,1
	rlf	SysCalcTempA_H,1
	rlf	SysCalcTempA_U,1
	rlf	SysCalcTempA_E,1
	rlf	SysCalcTempX,1
	btfsc	STATUS,0
	goto	SYSDIV32TAKE8
	movf	SysCalcTempB,0
	subwf	SysCalcTempX,0
	btfsc	STATUS,0
	movwf	SysCalcTempX
	decfsz	SYSDIVLOOP,1
	goto	SYSDIV32STEP8
	goto	SYSDIV32LAST
SYSDIV32TAKE8		
	movf	SysCalcTempB,0
	subwf	SysCalcTempX,1
	bsf	STATUS,0
	decfsz	SYSDIVLOOP,1
	goto	SYSDIV32STEP8
	goto	SYSDIV32LAST
SYSDIV32WIDE		
	movf	SysCalcTempA_U,0
	movwf	SysCalcTempX
	movf	SysCalcTempA_E,0
	movwf	SysCalcTempX_H
	movf	SysCalcTempA,0
	movwf	SysCalcTempA_U
	movf	SysCalcTempA_H,0
	movwf	SysCalcTempA_E
	clrf	SysCalcTempA
	clrf	SysCalcTempA_H
	movlw	16
	movwf	SYSDIVLOOP
	bcf	STATUS,0
SYSDIV32STEP		
	rlf	SysCalcTempA,1
	rlf	SysCalcTempA_H,1
	rlf	SysCalcTempA_U,1
	rlf	SysCalcTempA_E,1
	rlf	SysCalcTempX,1
	rlf	SysCalcTempX_H,1
	rlf	SysCalcTempX_U,1
	rlf	SysCalcTempX_E,1
	movf	SysCalcTempB_E,0
	subwf	SysCalcTempX_E,0
	btfss	STATUS,2
	goto	SYSDIV32FITS
	movf	SysCalcTempB_U,0
	subwf	SysCalcTempX_U,0
	btfss	STATUS,2
	goto	SYSDIV32FITS
	movf	SysCalcTempB_H,0
	subwf	SysCalcTempX_H,0
	btfss	STATUS,2
	goto	SYSDIV32FITS
	movf	SysCalcTempB,0
	subwf	SysCalcTempX,0
SYSDIV32FITS		
	btfss	STATUS,0
	goto	SYSDIV32COUNT
	movf	SysCalcTempB,0
	subwf	SysCalcTempX,1
	movf	SysCalcTempB_H,0
	btfss	STATUS,0
	incfsz	SysCalcTempB_H,0
	subwf	SysCalcTempX_H,1
	movf	SysCalcTempB_U,0
	btfss	STATUS,0
	incfsz	SysCalcTempB_U,0
	subwf	SysCalcTempX_U,1
	movf	SysCalcTempB_E,0
	btfss	STATUS,0
	incfsz	SysCalcTempB_E,0
	subwf	SysCalcTempX_E,1
	bsf	STATUS,0
SYSDIV32COUNT		
	decfsz	SYSDIVLOOP,1
	goto	SYSDIV32STEP
SYSDIV32LAST		
	rlf	SysCalcTempA,1
	rlf	SysCalcTempA_H,1
	rlf	SysCalcTempA_U,1
	rlf	SysCalcTempA_E,1
	goto	SYSDIV32DONE
SYSDIV32BYZERO		
	movf	SysCalcTempA,0
	movwf	SysCalcTempX
	movf	SysCalcTempA_H,0
	movwf	SysCalcTempX_H
	movf	SysCalcTempA_U,0
	movwf	SysCalcTempX_U
	movf	SysCalcTempA_E,0
	movwf	SysCalcTempX_E
	movlw	255
	movwf	SysCalcTempA
	movwf	SysCalcTempA_H
	movwf	SysCalcTempA_U
	movwf	SysCalcTempA_E
SYSDIV32DONE		
	return	
		
;********************************************************************************
		
;longmath.h:306: SUB SysDivSubInt
SYSDIVSUBINT		
	movf	SysCalcTempB,0
	iorwf	SysCalcTempB_H,0
	btfsc	STATUS,2
	goto	SYSINTBYZERO
;longmath.h:315: SysIntSign = 0
	clrf	SYSINTSIGN
	btfss	SysCalcTempA_H,7
	goto	SYSINTDIVISOR
	comf	SysCalcTempA,1
	comf	SysCalcTempA_H,1
	incf	SysCalcTempA,1
	btfsc	STATUS,2
	incf	SysCalcTempA_H,1
	movlw	3
	movwf	SYSINTSIGN
SYSINTDIVISOR		
	btfss	SysCalcTempB_H,7
	goto	SYSINTDIVIDE
	comf	SysCalcTempB,1
	comf	SysCalcTempB_H,1
	incf	SysCalcTempB,1
	btfsc	STATUS,2
	incf	SysCalcTempB_H,1
	movlw	2
	xorwf	SYSINTSIGN,1
SYSINTDIVIDE		
;longmath.h:336: SysDivSub16
	call	SYSDIVSUB16
	btfss	SYSINTSIGN,1
	goto	SYSINTREMAINDER
	comf	SysCalcTempA,1
	comf	SysCalcTempA_H,1
	incf	SysCalcTempA,1
	btfsc	STATUS,2
	incf	SysCalcTempA_H,1
SYSINTREMAINDER		
	btfss	SYSINTSIGN,0
	goto	SYSINTDONE
	comf	SysCalcTempX,1
	comf	SysCalcTempX_H,1
	incf	SysCalcTempX,1
	btfsc	STATUS,2
	incf	SysCalcTempX_H,1
	goto	SYSINTDONE
SYSINTBYZERO		
	movf	SysCalcTempA,0
	movwf	SysCalcTempX
	movf	SysCalcTempA_H,0
	movwf	SysCalcTempX_H
	movlw	255
	movwf	SysCalcTempA
	movlw	127
	movwf	SysCalcTempA_H
	btfss	SysCalcTempX_H,7
	goto	SYSINTDONE
	incf	SysCalcTempA,1
	incf	SysCalcTempA_H,1
SYSINTDONE		
	return	
		
;********************************************************************************
		
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SysCalcTempX
	clrf	SysCalcTempX_H
	movlw	16
	movwf	SYSDIVLOOP
SYSMULT16STEP		
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	rlf	SysCalcTempX_H,1
	rlf	SysCalcTempB,1
	rlf	SysCalcTempB_H,1
	btfss	STATUS,0
	goto	SYSMULT16COUNT
	movf	SysCalcTempA,0
	addwf	SysCalcTempX,1
	btfsc	STATUS,0
	incf	SysCalcTempX_H,1
	movf	SysCalcTempA_H,0
	addwf	SysCalcTempX_H,1
SYSMULT16COUNT		
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16STEP
	return	
		
;********************************************************************************
		
;longmath.h:38: SUB SysMultSub32
SYSMULTSUB32		
	clrf	SysCalcTempX
	clrf	SysCalcTempX_H
	clrf	SysCalcTempX_U
	clrf	SysCalcTempX_E
SYSMULT32BYTE		
	movf	SysCalcTempB,0
	iorwf	SysCalcTempB_H,0
	iorwf	SysCalcTempB_U,0
	iorwf	SysCalcTempB_E,0
	btfsc	STATUS,2
	goto	SYSMULT32DONE
	movlw	8
	movwf	SYSDIVLOOP
SYSMULT32STEP		
	rrf	SysCalcTempB,1
	btfss	STATUS,0
	goto	SYSMULT32SHIFT
	movf	SysCalcTempA,0
	addwf	SysCalcTempX,1
	movf	SysCalcTempA_H,0
	btfsc	STATUS,0
	incfsz	SysCalcTempA_H,0
	addwf	SysCalcTempX_H,1
	movf	SysCalcTempA_U,0
	btfsc	STATUS,0
	incfsz	SysCalcTempA_U,0
	addwf	SysCalcTempX_U,1
	movf	SysCalcTempA_E,0
	btfsc	STATUS,0
	incfsz	SysCalcTempA_E,0
	addwf	SysCalcTempX_E,1
	bcf	STATUS,0
SYSMULT32SHIFT		
	rlf	SysCalcTempA,1
	rlf	SysCalcTempA_H,1
	rlf	SysCalcTempA_U,1
	rlf	SysCalcTempA_E,1
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT32STEP
	movf	SysCalcTempB_H,0
	movwf	SysCalcTempB
	movf	SysCalcTempB_U,0
	movwf	SysCalcTempB_H
	movf	SysCalcTempB_E,0
	movwf	SysCalcTempB_U
	clrf	SysCalcTempB_E
	goto	SYSMULT32BYTE
SYSMULT32DONE		
	return	
		
;********************************************************************************

 END
