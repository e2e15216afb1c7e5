;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F88, r=DEC
#include <p16f88.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BAD	equ	32
BANKED	equ	123
BANKED_H	equ	160
HANDLED	equ	161
HANDLED_H	equ	162
K	equ	163
LEFTAT	equ	164
MK	equ	165
MV	equ	166
N	equ	167
NESTED	equ	168
NESTED_H	equ	169
R?	equ	170
SPARSE	equ	171
SPARSE_H	equ	172
SysArrayTemp1	equ	173
SYSCALCTEMPA	equ	174
SYSCALCTEMPA_H	equ	175
SYSCALCTEMPB	equ	176
SYSCALCTEMPB_H	equ	177
SYSCALCTEMPX	equ	178
SYSCALCTEMPX_H	equ	179
SysDivLoop	equ	180
SysIFTemp	equ	181
SysIntSave1	equ	182
SysIntSave10	equ	183
SysIntSave11	equ	184
SysIntSave2	equ	185
SysIntSave3	equ	186
SysIntSave4	equ	187
SysIntSave5	equ	188
SysIntSave6	equ	189
SysIntSave7	equ	190
SysIntSave8	equ	191
SysIntSave9	equ	192
SYSSELECT4	equ	193
SYSSELECT6	equ	194
SysTemp1	equ	195
SysTemp1_H	equ	196
SysTemp2	equ	197
SysTemp2_H	equ	198
TICKS	equ	199
ZKEY	equ	200
ZOUT	equ	201

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
;Save the context, run the handlers in bank 0 and page 0, restore the context
SysIntSaveW	equ	127
SysIntSaveStatus	equ	126
SysIntSavePCLATH	equ	125
SysIntSaveFSR	equ	124
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
	movf	PCLATH, W
	movwf	SysIntSavePCLATH
	movf	FSR, W
	movwf	SysIntSaveFSR
	movlw	high SysInterruptHandler
	movwf	PCLATH
	call	SysInterruptHandler
	movf	SysIntSaveFSR, W
	movwf	FSR
	movf	SysIntSavePCLATH, W
	movwf	PCLATH
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	banksel	CMCON
	movwf	CMCON
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:21: FILLER(0) = 0
	banksel	SysArrayTemp1
	clrf	SysArrayTemp1
	banksel	STATUS
	bcf	STATUS, IRP
	movlw	33
	movwf	FSR
	banksel	SysArrayTemp1
	movf	SysArrayTemp1,W
	banksel	INDF
	movwf	INDF
;prog.bas:38: SPARSE = 0: BANKED = 0: NESTED = 0
	banksel	SPARSE_H
	clrf	SPARSE_H
	clrf	SPARSE
	clrf	BANKED_H
	banksel	BANKED
	clrf	BANKED
	banksel	NESTED_H
	clrf	NESTED_H
	clrf	NESTED
;prog.bas:39: K = 0
	clrf	K
;prog.bas:40: DO
SysDoLoop_S1		
;prog.bas:41: R = 0
	banksel	R?
	clrf	R?
;prog.bas:43: CASE 17, 40
	movlw	17
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	40
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase1_1
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:44: R = K + 1
	movlw	1
	banksel	K
	addwf	K,W
	movwf	R?
;prog.bas:45: CASE 255
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	255
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF3
;prog.bas:46: R = 2
	movlw	2
	banksel	R?
	movwf	R?
;prog.bas:47: R = R + 1
	incf	R?,F
;prog.bas:48: CASE 1, 17
	goto	SysSelectEnd1
ENDIF3		
	movlw	1
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase1_2
	movlw	17
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase1_2
	goto	SysCase1_2Next
SysCase1_2		
;prog.bas:49: R = 4
	movlw	4
	banksel	R?
	movwf	R?
;prog.bas:50: CASE 99
	goto	SysSelectEnd1
SysCase1_2Next		
	movlw	99
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysSelectEnd1
;prog.bas:51: CASE 0, 128
	movlw	0
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase1_3
	movlw	128
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase1_3
	goto	SysCase1_3Next
SysCase1_3		
;prog.bas:52: R = K / 2 + 5
	banksel	K
	movf	K,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSDIVSUB
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,W
	movwf	SysTemp1
	movlw	5
	addwf	SysTemp1,W
	movwf	R?
;prog.bas:53: CASE 64
	goto	SysSelectEnd1
SysCase1_3Next		
	movlw	64
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF9
;prog.bas:54: R = 6
	movlw	6
	banksel	R?
	movwf	R?
;prog.bas:55: END SELECT
ENDIF9		
SysSelectEnd1		
;prog.bas:56: SPARSE = SPARSE * 3 + R
	banksel	SPARSE
	movf	SPARSE,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	SPARSE_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	STATUS
	bcf	STATUS, C
	banksel	R?
	movf	R?,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	SPARSE
	movf	SysTemp2_H,W
	movwf	SPARSE_H
;prog.bas:58: CASE 3
	movlw	3
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF10
;prog.bas:59: R = 1
	movlw	1
	banksel	R?
	movwf	R?
;prog.bas:60: CASE 30, 31
	goto	SysSelectEnd2
ENDIF10		
	movlw	30
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase2_1
	movlw	31
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase2_1
	goto	SysCase2_1Next
SysCase2_1		
;prog.bas:61: R = 2
	movlw	2
	banksel	R?
	movwf	R?
;prog.bas:62: CASE 250
	goto	SysSelectEnd2
SysCase2_1Next		
	movlw	250
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF13
;prog.bas:63: R = R + 3
	movlw	3
	banksel	R?
	addwf	R?,F
;prog.bas:64: CASE ELSE
	goto	SysSelectEnd2
ENDIF13		
;prog.bas:65: R = R + 10
	movlw	10
	banksel	R?
	addwf	R?,F
;prog.bas:66: END SELECT
SysSelectEnd2		
;prog.bas:67: SPARSE = SPARSE * 3 + R
	movf	SPARSE,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	SPARSE_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	STATUS
	bcf	STATUS, C
	banksel	R?
	movf	R?,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	SPARSE
	movf	SysTemp2_H,W
	movwf	SPARSE_H
;prog.bas:69: ZKEY = K
	movf	K,W
	movwf	ZKEY
;prog.bas:71: CASE 5
	movlw	5
	subwf	ZKEY,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF14
;prog.bas:72: ZOUT = ZKEY + 1
	movlw	1
	banksel	ZKEY
	addwf	ZKEY,W
	movwf	ZOUT
;prog.bas:73: CASE 200, 100
	goto	SysSelectEnd3
ENDIF14		
	movlw	200
	banksel	ZKEY
	subwf	ZKEY,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase3_1
	movlw	100
	banksel	ZKEY
	subwf	ZKEY,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase3_1
	goto	SysCase3_1Next
SysCase3_1		
;prog.bas:74: ZOUT = ZKEY - 1
	movlw	1
	banksel	ZKEY
	subwf	ZKEY,W
	movwf	ZOUT
;prog.bas:75: CASE 1
	goto	SysSelectEnd3
SysCase3_1Next		
	movlw	1
	banksel	ZKEY
	subwf	ZKEY,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF17
;prog.bas:76: ZOUT = 77
	movlw	77
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:77: CASE ELSE
	goto	SysSelectEnd3
ENDIF17		
;prog.bas:78: ZOUT = 9
	movlw	9
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:79: END SELECT
SysSelectEnd3		
;prog.bas:80: BANKED = BANKED * 3 + ZOUT
	banksel	BANKED
	movf	BANKED,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	BANKED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	STATUS
	bcf	STATUS, C
	banksel	ZOUT
	movf	ZOUT,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	banksel	BANKED
	movwf	BANKED
	banksel	SysTemp2_H
	movf	SysTemp2_H,W
	movwf	BANKED_H
;prog.bas:81: SELECT CASE ZKEY XOR 0x5A
	movlw	90
	movwf	SysTemp1
	movf	ZKEY,W
	xorwf	SysTemp1,W
	movwf	SYSSELECT4
;prog.bas:82: CASE 0
	movlw	0
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF18
;prog.bas:83: ZOUT = 1
	movlw	1
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:84: CASE 0x5A
	goto	SysSelectEnd4
ENDIF18		
	movlw	0X5A
	banksel	SYSSELECT4
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF19
;prog.bas:85: ZOUT = 2
	movlw	2
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:86: CASE 0xA5, 0xFF
	goto	SysSelectEnd4
ENDIF19		
	movlw	0XA5
	banksel	SYSSELECT4
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase4_1
	movlw	0XFF
	banksel	SYSSELECT4
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase4_1
	goto	SysCase4_1Next
SysCase4_1		
;prog.bas:87: ZOUT = K
	banksel	K
	movf	K,W
	movwf	ZOUT
;prog.bas:88: CASE 0x10
	goto	SysSelectEnd4
SysCase4_1Next		
	movlw	0X10
	banksel	SYSSELECT4
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF22
;prog.bas:89: ZOUT = 4
	movlw	4
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:90: END SELECT
ENDIF22		
SysSelectEnd4		
;prog.bas:91: BANKED = BANKED * 3 + ZOUT
	banksel	BANKED
	movf	BANKED,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	BANKED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	STATUS
	bcf	STATUS, C
	banksel	ZOUT
	movf	ZOUT,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	banksel	BANKED
	movwf	BANKED
	banksel	SysTemp2_H
	movf	SysTemp2_H,W
	movwf	BANKED_H
;prog.bas:93: N = 0
	clrf	N
;prog.bas:95: CASE 10, 20, 30
	movlw	10
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase5_1
	movlw	20
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase5_1
	movlw	30
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase5_1
	goto	SysCase5_1Next
SysCase5_1		
;prog.bas:96: SELECT CASE K + 1
	movlw	1
	banksel	K
	addwf	K,W
	movwf	SYSSELECT6
;prog.bas:97: CASE 11
	movlw	11
	subwf	SYSSELECT6,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF26
;prog.bas:98: N = 1
	movlw	1
	banksel	N
	movwf	N
;prog.bas:99: CASE 21, 31
	goto	SysSelectEnd6
ENDIF26		
	movlw	21
	banksel	SYSSELECT6
	subwf	SYSSELECT6,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase6_1
	movlw	31
	banksel	SYSSELECT6
	subwf	SYSSELECT6,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase6_1
	goto	SysCase6_1Next
SysCase6_1		
;prog.bas:100: N = 2
	movlw	2
	banksel	N
	movwf	N
;prog.bas:101: CASE 41
	goto	SysSelectEnd6
SysCase6_1Next		
	movlw	41
	banksel	SYSSELECT6
	subwf	SYSSELECT6,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF29
;prog.bas:102: N = 100
	movlw	100
	banksel	N
	movwf	N
;prog.bas:103: END SELECT
ENDIF29		
SysSelectEnd6		
;prog.bas:104: CASE 50
	goto	SysSelectEnd5
SysCase5_1Next		
	movlw	50
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF30
;prog.bas:105: N = 3
	movlw	3
	banksel	N
	movwf	N
;prog.bas:106: CASE 60
	goto	SysSelectEnd5
ENDIF30		
	movlw	60
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF31
;prog.bas:107: N = 4
	movlw	4
	banksel	N
	movwf	N
;prog.bas:108: CASE ELSE
	goto	SysSelectEnd5
ENDIF31		
;prog.bas:109: N = 5
	movlw	5
	banksel	N
	movwf	N
;prog.bas:110: END SELECT
SysSelectEnd5		
;prog.bas:111: NESTED = NESTED * 3 + N
	banksel	NESTED
	movf	NESTED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	NESTED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	STATUS
	bcf	STATUS, C
	banksel	N
	movf	N,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	NESTED
	movf	SysTemp2_H,W
	movwf	NESTED_H
;prog.bas:112: K = K + 1
	incf	K,F
;prog.bas:113: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:116: LEFTAT = 0
	banksel	LEFTAT
	clrf	LEFTAT
;prog.bas:117: K = 70
	movlw	70
	movwf	K
;prog.bas:118: DO
SysDoLoop_S2		
;prog.bas:119: K = K + 1
	banksel	K
	incf	K,F
;prog.bas:121: CASE 77, 90
	movlw	77
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase7_1
	movlw	90
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase7_1
	goto	SysCase7_1Next
SysCase7_1		
;prog.bas:122: LEFTAT = K
	banksel	K
	movf	K,W
	movwf	LEFTAT
;prog.bas:123: EXIT DO
	goto	SysDoExit1
;prog.bas:124: CASE 73
	goto	SysSelectEnd7
SysCase7_1Next		
	movlw	73
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF34
;prog.bas:125: LEFTAT = 1
	movlw	1
	banksel	LEFTAT
	movwf	LEFTAT
;prog.bas:126: CASE 75
	goto	SysSelectEnd7
ENDIF34		
	movlw	75
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF35
;prog.bas:127: LEFTAT = 2
	movlw	2
	banksel	LEFTAT
	movwf	LEFTAT
;prog.bas:128: END SELECT
ENDIF35		
SysSelectEnd7		
;prog.bas:129: LOOP
	goto	SysDoLoop_S2
SysDoExit1		
;prog.bas:132: OPTION_REG = B'10000010'
	movlw	B'10000010'
	movwf	OPTION_REG
;prog.bas:133: TICKS = 0: HANDLED = 0: BAD = 0: MK = 0
	clrf	TICKS
	clrf	HANDLED_H
	clrf	HANDLED
	banksel	BAD
	clrf	BAD
	banksel	MK
	clrf	MK
;prog.bas:134: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
	bcf	INTCON, TMR0IF
	bsf	INTCON, TMR0IE
	bsf	INTCON, GIE
;prog.bas:135: DO
SysDoLoop_S3		
;prog.bas:137: CASE 7
	movlw	7
	banksel	MK
	subwf	MK,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF36
;prog.bas:138: MV = 70
	movlw	70
	banksel	MV
	movwf	MV
;prog.bas:139: CASE 9, 2
	goto	SysSelectEnd8
ENDIF36		
	movlw	9
	banksel	MK
	subwf	MK,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase8_1
	movlw	2
	banksel	MK
	subwf	MK,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase8_1
	goto	SysCase8_1Next
SysCase8_1		
;prog.bas:140: MV = 92
	movlw	92
	banksel	MV
	movwf	MV
;prog.bas:141: CASE 0
	goto	SysSelectEnd8
SysCase8_1Next		
	movlw	0
	banksel	MK
	subwf	MK,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF39
;prog.bas:142: MV = 1
	movlw	1
	banksel	MV
	movwf	MV
;prog.bas:143: CASE ELSE
	goto	SysSelectEnd8
ENDIF39		
;prog.bas:144: MV = MK
	banksel	MK
	movf	MK,W
	movwf	MV
;prog.bas:145: END SELECT
SysSelectEnd8		
;prog.bas:146: IF MK = 7 AND MV <> 70 THEN BAD = BAD + 1
	movf	MK,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	MV,W
	movwf	SYSCALCTEMPA
	movlw	70
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPNOTEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:147: IF MK = 9 AND MV <> 92 THEN BAD = BAD + 1
	banksel	MK
	movf	MK,W
	movwf	SYSCALCTEMPA
	movlw	9
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	MV,W
	movwf	SYSCALCTEMPA
	movlw	92
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPNOTEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:148: IF MK = 2 AND MV <> 92 THEN BAD = BAD + 1
	banksel	MK
	movf	MK,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	MV,W
	movwf	SYSCALCTEMPA
	movlw	92
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPNOTEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:149: IF MK = 0 AND MV <> 1 THEN BAD = BAD + 1
	banksel	MK
	movf	MK,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	MV,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPNOTEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:150: IF MK = 5 AND MV <> 5 THEN BAD = BAD + 1
	banksel	MK
	movf	MK,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	MV,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPNOTEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:151: MK = MK + 1
	banksel	MK
	incf	MK,F
;prog.bas:152: LOOP UNTIL TICKS >= 12
	movlw	12
	subwf	TICKS,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysDoLoop_S3
SysDoLoop_E3		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA, W
	movwf	SysIntSave1
	movf	SYSCALCTEMPA_H, W
	movwf	SysIntSave2
	movf	SYSCALCTEMPB, W
	movwf	SysIntSave3
	movf	SYSCALCTEMPB_H, W
	movwf	SysIntSave4
	movf	SYSCALCTEMPX, W
	movwf	SysIntSave5
	movf	SYSCALCTEMPX_H, W
	movwf	SysIntSave6
	movf	SysDivLoop, W
	movwf	SysIntSave7
	movf	SysTemp1, W
	movwf	SysIntSave8
	movf	SysTemp1_H, W
	movwf	SysIntSave9
	movf	SysTemp2, W
	movwf	SysIntSave10
	movf	SysTemp2_H, W
	movwf	SysIntSave11
;prog.bas:134: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
	btfss	INTCON, TMR0IE
	goto	SysIntNext1
	btfss	INTCON, TMR0IF
	goto	SysIntNext1
	bcf	INTCON, TMR0IF
	call	TICK
SysIntNext1		
	banksel	SysIntSave1
	movf	SysIntSave1, W
	movwf	SYSCALCTEMPA
	movf	SysIntSave2, W
	movwf	SYSCALCTEMPA_H
	movf	SysIntSave3, W
	movwf	SYSCALCTEMPB
	movf	SysIntSave4, W
	movwf	SYSCALCTEMPB_H
	movf	SysIntSave5, W
	movwf	SYSCALCTEMPX
	movf	SysIntSave6, W
	movwf	SYSCALCTEMPX_H
	movf	SysIntSave7, W
	movwf	SysDivLoop
	movf	SysIntSave8, W
	movwf	SysTemp1
	movf	SysIntSave9, W
	movwf	SysTemp1_H
	movf	SysIntSave10, W
	movwf	SysTemp2
	movf	SysIntSave11, W
	movwf	SysTemp2_H
	banksel	STATUS
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
;compare.h:20: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
;compare.h:23: btfsc STATUS,2
	banksel	STATUS
	btfsc	STATUS,2
	movlw	255
;compare.h:25: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:18: SUB SysCompEqual
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
;compare.h:30: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
;compare.h:33: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	movlw	255
;compare.h:35: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:28: SUB SysCompNotEqual
	banksel	STATUS
	return	
		
;********************************************************************************
		
;math.h:77: SUB SysDivSub
SYSDIVSUB		
;math.h:83: clrf SysCalcTempX
	banksel	SYSCALCTEMPX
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
;math.h:77: SUB SysDivSub
	banksel	STATUS
	return	
		
;********************************************************************************
		
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
;math.h:54: clrf SysCalcTempX
	banksel	SYSCALCTEMPX
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSMULT16STEP		
;math.h:59: bcf STATUS,0
	banksel	STATUS
	bcf	STATUS,0
;math.h:60: rlf SysCalcTempX,1
	banksel	SYSCALCTEMPX
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	rlf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
;math.h:64: btfss STATUS,0
	banksel	STATUS
	btfss	STATUS,0
	goto	SYSMULT16COUNT
;math.h:66: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	btfsc	STATUS,0
	incf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPA_H,0
	addwf	SYSCALCTEMPX_H,1
SYSMULT16COUNT		
;math.h:73: decfsz SysDivLoop,1
	banksel	SysDivLoop
	decfsz	SysDivLoop,1
	goto	SYSMULT16STEP
;math.h:52: SUB SysMultSub16
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:23: SUB TICK
TICK		
;prog.bas:24: TICKS = TICKS + 1
	banksel	TICKS
	incf	TICKS,F
;prog.bas:26: CASE 3, 9
	movlw	3
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase9_1
	movlw	9
	banksel	TICKS
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase9_1
	goto	SysCase9_1Next
SysCase9_1		
;prog.bas:27: HANDLED = HANDLED * 3 + 1
	banksel	HANDLED
	movf	HANDLED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	HANDLED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	STATUS
	bcf	STATUS, C
	movlw	1
	banksel	SysTemp1
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	HANDLED
	movf	SysTemp2_H,W
	movwf	HANDLED_H
;prog.bas:28: CASE 1
	goto	SysSelectEnd9
SysCase9_1Next		
	movlw	1
	banksel	TICKS
	subwf	TICKS,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF47
;prog.bas:29: HANDLED = HANDLED * 3 + 2
	banksel	HANDLED
	movf	HANDLED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	HANDLED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	STATUS
	bcf	STATUS, C
	movlw	2
	banksel	SysTemp1
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	HANDLED
	movf	SysTemp2_H,W
	movwf	HANDLED_H
;prog.bas:30: CASE 200, 6, 12
	goto	SysSelectEnd9
ENDIF47		
	movlw	200
	banksel	TICKS
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase9_2
	movlw	6
	banksel	TICKS
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase9_2
	movlw	12
	banksel	TICKS
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase9_2
	goto	SysCase9_2Next
SysCase9_2		
;prog.bas:31: HANDLED = HANDLED * 3 + TICKS
	banksel	HANDLED
	movf	HANDLED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	HANDLED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	STATUS
	bcf	STATUS, C
	banksel	TICKS
	movf	TICKS,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	HANDLED
	movf	SysTemp2_H,W
	movwf	HANDLED_H
;prog.bas:32: CASE ELSE
	goto	SysSelectEnd9
SysCase9_2Next		
;prog.bas:33: HANDLED = HANDLED + 1
	bcf	STATUS, C
	movlw	1
	banksel	HANDLED
	addwf	HANDLED,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	HANDLED_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	HANDLED
	movf	SysTemp1_H,W
	movwf	HANDLED_H
;prog.bas:34: END SELECT
SysSelectEnd9		
;prog.bas:35: IF TICKS = 12 THEN INTCON.5 = 0
	movlw	12
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	bcf	INTCON,5
	return	
		
;********************************************************************************

 END
