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
SYSCALCTEMPA	equ	173
SYSCALCTEMPA_H	equ	174
SYSCALCTEMPB	equ	175
SYSCALCTEMPB_H	equ	176
SYSCALCTEMPX	equ	177
SYSCALCTEMPX_H	equ	178
SYSDIVLOOP	equ	179
SysIntSave1	equ	180
SysIntSave10	equ	181
SysIntSave11	equ	182
SysIntSave2	equ	183
SysIntSave3	equ	184
SysIntSave4	equ	185
SysIntSave5	equ	186
SysIntSave6	equ	187
SysIntSave7	equ	188
SysIntSave8	equ	189
SysIntSave9	equ	190
SYSSELECT4	equ	191
SYSSELECT6	equ	192
SysTemp1	equ	193
SysTemp1_H	equ	194
SysTemp2	equ	195
SysTemp2_H	equ	196
TICKS	equ	197
ZKEY	equ	198
ZOUT	equ	199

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
SysIntSaveFSR	equ	124
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
	movf	FSR, W
	movwf	SysIntSaveFSR
;SysInterruptHandler stands here, in place of its only call:
SysInterruptHandler		
	bsf	STATUS,RP0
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
	movf	SYSDIVLOOP, W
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
	bcf	STATUS,RP0
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
;TICK stands here, in place of its only call:
;prog.bas:23: SUB TICK
TICK		
;prog.bas:24: TICKS = TICKS + 1
	bsf	STATUS,RP0
	incf	TICKS,F
;prog.bas:25: SELECT CASE TICKS
	movf	TICKS, W
	xorlw	3
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase9_1
	xorlw	10
	btfsc	STATUS, Z
	goto	SysCase9_1
	xorlw	8
	btfsc	STATUS, Z
	goto	SysCase9_2
	xorlw	201
	btfsc	STATUS, Z
	goto	SysCase9_3
	xorlw	206
	btfsc	STATUS, Z
	goto	SysCase9_3
	xorlw	10
	btfsc	STATUS, Z
	goto	SysCase9_3
	goto	SysCase9_Else
;prog.bas:26: CASE 3, 9
SysCase9_1		
;prog.bas:27: HANDLED = HANDLED * 3 + 1
	bsf	STATUS,RP0
	movf	HANDLED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	HANDLED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	HANDLED
	movf	SysTemp2_H,W
	movwf	HANDLED_H
;prog.bas:28: CASE 1
	goto	SysSelectEnd9
SysCase9_2		
;prog.bas:29: HANDLED = HANDLED * 3 + 2
	bsf	STATUS,RP0
	movf	HANDLED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	HANDLED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	2
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	HANDLED
	movf	SysTemp2_H,W
	movwf	HANDLED_H
;prog.bas:30: CASE 200, 6, 12
	goto	SysSelectEnd9
SysCase9_3		
;prog.bas:31: HANDLED = HANDLED * 3 + TICKS
	bsf	STATUS,RP0
	movf	HANDLED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	HANDLED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	TICKS,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	HANDLED
	movf	SysTemp2_H,W
	movwf	HANDLED_H
;prog.bas:32: CASE ELSE
	goto	SysSelectEnd9
SysCase9_Else		
;prog.bas:33: HANDLED = HANDLED + 1
	bsf	STATUS,RP0
	incf	HANDLED,F
	btfsc	STATUS,Z
	incf	HANDLED_H,F
;prog.bas:34: END SELECT
SysSelectEnd9		
;prog.bas:35: IF TICKS = 12 THEN INTCON.5 = 0
	movlw	12
	subwf	TICKS,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	bcf	INTCON,5
;prog.bas:134: ON INTERRUPT Timer0Overflow CALL TICK
SysIntNext1		
	bsf	STATUS,RP0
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
	movwf	SYSDIVLOOP
	movf	SysIntSave8, W
	movwf	SysTemp1
	movf	SysIntSave9, W
	movwf	SysTemp1_H
	movf	SysIntSave10, W
	movwf	SysTemp2
	movf	SysIntSave11, W
	movwf	SysTemp2_H
	movf	SysIntSaveFSR, W
	movwf	FSR
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:21: FILLER(0) = 0
	movlw	33
	movwf	FSR
	clrf	INDF
;prog.bas:38: SPARSE = 0: BANKED = 0: NESTED = 0
	bsf	STATUS,RP0
	clrf	SPARSE_H
	clrf	SPARSE
	clrf	BANKED_H
	bcf	STATUS,RP0
	clrf	BANKED
	bsf	STATUS,RP0
	clrf	NESTED_H
	clrf	NESTED
;prog.bas:39: K = 0
	clrf	K
;prog.bas:40: DO
SysDoLoop_S1		
;prog.bas:41: R = 0
	bsf	STATUS,RP0
	clrf	R?
;prog.bas:42: SELECT CASE K
	movf	K, W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase1_5
	xorlw	17
	btfsc	STATUS, Z
	goto	SysCase1_1
	xorlw	57
	btfsc	STATUS, Z
	goto	SysCase1_1
	xorlw	215
	btfsc	STATUS, Z
	goto	SysCase1_2
	xorlw	254
	btfsc	STATUS, Z
	goto	SysCase1_3
	xorlw	98
	btfsc	STATUS, Z
	goto	SysSelectEnd1
	xorlw	227
	btfsc	STATUS, Z
	goto	SysCase1_5
	xorlw	192
	btfsc	STATUS, Z
	goto	SysCase1_6
	goto	SysSelectEnd1
;prog.bas:43: CASE 17, 40
SysCase1_1		
;prog.bas:44: R = K + 1
	movlw	1
	bsf	STATUS,RP0
	addwf	K,W
	movwf	R?
;prog.bas:45: CASE 255
	goto	SysSelectEnd1
SysCase1_2		
;prog.bas:46: R = 2
	movlw	2
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:47: R = R + 1
	incf	R?,F
;prog.bas:48: CASE 1, 17
	goto	SysSelectEnd1
SysCase1_3		
;prog.bas:49: R = 4
	movlw	4
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:50: CASE 99
	goto	SysSelectEnd1
SysCase1_4		
;prog.bas:51: CASE 0, 128
	goto	SysSelectEnd1
SysCase1_5		
;prog.bas:52: R = K / 2 + 5
	bsf	STATUS,RP0
	movf	K,W
	movwf	SysTemp1
	bcf	STATUS,C
	rrf	SysTemp1,F
	movlw	5
	addwf	SysTemp1,W
	movwf	R?
;prog.bas:53: CASE 64
	goto	SysSelectEnd1
SysCase1_6		
;prog.bas:54: R = 6
	movlw	6
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:55: END SELECT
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
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	R?,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	SPARSE
	movf	SysTemp2_H,W
	movwf	SPARSE_H
;prog.bas:57: SELECT CASE K
	movf	K, W
	xorlw	3
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase2_1
	xorlw	29
	btfsc	STATUS, Z
	goto	SysCase2_2
	xorlw	1
	btfsc	STATUS, Z
	goto	SysCase2_2
	xorlw	229
	btfsc	STATUS, Z
	goto	SysCase2_3
	goto	SysCase2_Else
;prog.bas:58: CASE 3
SysCase2_1		
;prog.bas:59: R = 1
	movlw	1
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:60: CASE 30, 31
	goto	SysSelectEnd2
SysCase2_2		
;prog.bas:61: R = 2
	movlw	2
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:62: CASE 250
	goto	SysSelectEnd2
SysCase2_3		
;prog.bas:63: R = R + 3
	movlw	3
	bsf	STATUS,RP0
	addwf	R?,F
;prog.bas:64: CASE ELSE
	goto	SysSelectEnd2
SysCase2_Else		
;prog.bas:65: R = R + 10
	movlw	10
	bsf	STATUS,RP0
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
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	R?,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	SPARSE
	movf	SysTemp2_H,W
	movwf	SPARSE_H
;prog.bas:69: ZKEY = K
	movf	K,W
	movwf	ZKEY
;prog.bas:70: SELECT CASE ZKEY
	xorlw	5
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase3_1
	xorlw	205
	btfsc	STATUS, Z
	goto	SysCase3_2
	xorlw	172
	btfsc	STATUS, Z
	goto	SysCase3_2
	xorlw	101
	btfsc	STATUS, Z
	goto	SysCase3_3
	goto	SysCase3_Else
;prog.bas:71: CASE 5
SysCase3_1		
;prog.bas:72: ZOUT = ZKEY + 1
	movlw	1
	bsf	STATUS,RP0
	addwf	ZKEY,W
	movwf	ZOUT
;prog.bas:73: CASE 200, 100
	goto	SysSelectEnd3
SysCase3_2		
;prog.bas:74: ZOUT = ZKEY - 1
	movlw	1
	bsf	STATUS,RP0
	subwf	ZKEY,W
	movwf	ZOUT
;prog.bas:75: CASE 1
	goto	SysSelectEnd3
SysCase3_3		
;prog.bas:76: ZOUT = 77
	movlw	77
	bsf	STATUS,RP0
	movwf	ZOUT
;prog.bas:77: CASE ELSE
	goto	SysSelectEnd3
SysCase3_Else		
;prog.bas:78: ZOUT = 9
	movlw	9
	bsf	STATUS,RP0
	movwf	ZOUT
;prog.bas:79: END SELECT
SysSelectEnd3		
;prog.bas:80: BANKED = BANKED * 3 + ZOUT
	bcf	STATUS,RP0
	movf	BANKED,W
	bsf	STATUS,RP0
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	BANKED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	ZOUT,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	bcf	STATUS,RP0
	movwf	BANKED
	bsf	STATUS,RP0
	movf	SysTemp2_H,W
	movwf	BANKED_H
;prog.bas:81: SELECT CASE ZKEY XOR 0x5A
	movlw	90
	movwf	SysTemp1
	movf	ZKEY,W
	xorwf	SysTemp1,W
	movwf	SYSSELECT4
	movf	SYSSELECT4, W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase4_1
	xorlw	90
	btfsc	STATUS, Z
	goto	SysCase4_2
	xorlw	255
	btfsc	STATUS, Z
	goto	SysCase4_3
	xorlw	90
	btfsc	STATUS, Z
	goto	SysCase4_3
	xorlw	239
	btfsc	STATUS, Z
	goto	SysCase4_4
	goto	SysSelectEnd4
;prog.bas:82: CASE 0
SysCase4_1		
;prog.bas:83: ZOUT = 1
	movlw	1
	bsf	STATUS,RP0
	movwf	ZOUT
;prog.bas:84: CASE 0x5A
	goto	SysSelectEnd4
SysCase4_2		
;prog.bas:85: ZOUT = 2
	movlw	2
	bsf	STATUS,RP0
	movwf	ZOUT
;prog.bas:86: CASE 0xA5, 0xFF
	goto	SysSelectEnd4
SysCase4_3		
;prog.bas:87: ZOUT = K
	bsf	STATUS,RP0
	movf	K,W
	movwf	ZOUT
;prog.bas:88: CASE 0x10
	goto	SysSelectEnd4
SysCase4_4		
;prog.bas:89: ZOUT = 4
	movlw	4
	bsf	STATUS,RP0
	movwf	ZOUT
;prog.bas:90: END SELECT
SysSelectEnd4		
;prog.bas:91: BANKED = BANKED * 3 + ZOUT
	bcf	STATUS,RP0
	movf	BANKED,W
	bsf	STATUS,RP0
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	BANKED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	ZOUT,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	bcf	STATUS,RP0
	movwf	BANKED
	bsf	STATUS,RP0
	movf	SysTemp2_H,W
	movwf	BANKED_H
;prog.bas:93: N = 0
	clrf	N
;prog.bas:94: SELECT CASE K
	movf	K, W
	xorlw	10
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase5_1
	xorlw	30
	btfsc	STATUS, Z
	goto	SysCase5_1
	xorlw	10
	btfsc	STATUS, Z
	goto	SysCase5_1
	xorlw	44
	btfsc	STATUS, Z
	goto	SysCase5_2
	xorlw	14
	btfsc	STATUS, Z
	goto	SysCase5_3
	goto	SysCase5_Else
;prog.bas:95: CASE 10, 20, 30
SysCase5_1		
;prog.bas:96: SELECT CASE K + 1
	movlw	1
	bsf	STATUS,RP0
	addwf	K,W
	movwf	SYSSELECT6
	xorlw	11
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase6_1
	xorlw	30
	btfsc	STATUS, Z
	goto	SysCase6_2
	xorlw	10
	btfsc	STATUS, Z
	goto	SysCase6_2
	xorlw	54
	btfsc	STATUS, Z
	goto	SysCase6_3
	goto	SysSelectEnd5
;prog.bas:97: CASE 11
SysCase6_1		
;prog.bas:98: N = 1
	movlw	1
	bsf	STATUS,RP0
	movwf	N
;prog.bas:99: CASE 21, 31
	goto	SysSelectEnd5
SysCase6_2		
;prog.bas:100: N = 2
	movlw	2
	bsf	STATUS,RP0
	movwf	N
;prog.bas:101: CASE 41
	goto	SysSelectEnd5
SysCase6_3		
;prog.bas:102: N = 100
	movlw	100
	bsf	STATUS,RP0
	movwf	N
;prog.bas:103: END SELECT
SysSelectEnd6		
;prog.bas:104: CASE 50
	goto	SysSelectEnd5
SysCase5_2		
;prog.bas:105: N = 3
	movlw	3
	bsf	STATUS,RP0
	movwf	N
;prog.bas:106: CASE 60
	goto	SysSelectEnd5
SysCase5_3		
;prog.bas:107: N = 4
	movlw	4
	bsf	STATUS,RP0
	movwf	N
;prog.bas:108: CASE ELSE
	goto	SysSelectEnd5
SysCase5_Else		
;prog.bas:109: N = 5
	movlw	5
	bsf	STATUS,RP0
	movwf	N
;prog.bas:110: END SELECT
SysSelectEnd5		
;prog.bas:111: NESTED = NESTED * 3 + N
	bsf	STATUS,RP0
	movf	NESTED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	NESTED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	N,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	NESTED
	movf	SysTemp2_H,W
	movwf	NESTED_H
;prog.bas:112: K = K + 1
	incf	K,F
;prog.bas:113: LOOP UNTIL K = 0
	movf	K,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:116: LEFTAT = 0
	bsf	STATUS,RP0
	clrf	LEFTAT
;prog.bas:117: K = 70
	movlw	70
	movwf	K
;prog.bas:118: DO
SysDoLoop_S2		
;prog.bas:119: K = K + 1
	banksel	K
	incf	K,F
;prog.bas:120: SELECT CASE K
	movf	K, W
	xorlw	77
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase7_1
	xorlw	23
	btfsc	STATUS, Z
	goto	SysCase7_1
	xorlw	19
	btfsc	STATUS, Z
	goto	SysCase7_2
	xorlw	2
	btfsc	STATUS, Z
	goto	SysCase7_3
	goto	SysDoLoop_S2
;prog.bas:121: CASE 77, 90
SysCase7_1		
;prog.bas:122: LEFTAT = K
	bsf	STATUS,RP0
	movf	K,W
	movwf	LEFTAT
;prog.bas:123: EXIT DO
	goto	SysDoExit1
;prog.bas:124: CASE 73
	goto	SysDoLoop_S2
SysCase7_2		
;prog.bas:125: LEFTAT = 1
	movlw	1
	bsf	STATUS,RP0
	movwf	LEFTAT
;prog.bas:126: CASE 75
	goto	SysDoLoop_S2
SysCase7_3		
;prog.bas:127: LEFTAT = 2
	movlw	2
	bsf	STATUS,RP0
	movwf	LEFTAT
;prog.bas:128: END SELECT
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
	bcf	STATUS,RP0
	clrf	BAD
	bsf	STATUS,RP0
	clrf	MK
;prog.bas:134: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	STATUS,RP0
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:135: DO
SysDoLoop_S3		
;prog.bas:136: SELECT CASE MK
	bsf	STATUS,RP0
	movf	MK, W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase8_3
	xorlw	7
	btfsc	STATUS, Z
	goto	SysCase8_1
	xorlw	14
	btfsc	STATUS, Z
	goto	SysCase8_2
	xorlw	11
	btfsc	STATUS, Z
	goto	SysCase8_2
	goto	SysCase8_Else
;prog.bas:137: CASE 7
SysCase8_1		
;prog.bas:138: MV = 70
	movlw	70
	bsf	STATUS,RP0
	movwf	MV
;prog.bas:139: CASE 9, 2
	goto	SysSelectEnd8
SysCase8_2		
;prog.bas:140: MV = 92
	movlw	92
	bsf	STATUS,RP0
	movwf	MV
;prog.bas:141: CASE 0
	goto	SysSelectEnd8
SysCase8_3		
;prog.bas:142: MV = 1
	movlw	1
	bsf	STATUS,RP0
	movwf	MV
;prog.bas:143: CASE ELSE
	goto	SysSelectEnd8
SysCase8_Else		
;prog.bas:144: MV = MK
	bsf	STATUS,RP0
	movf	MK,W
	movwf	MV
;prog.bas:145: END SELECT
SysSelectEnd8		
;prog.bas:146: IF MK = 7 AND MV <> 70 THEN BAD = BAD + 1
	movlw	7
	subwf	MK,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	70
	bsf	STATUS,RP0
	subwf	MV,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	incf	BAD,F
ENDIF1		
;prog.bas:147: IF MK = 9 AND MV <> 92 THEN BAD = BAD + 1
	movlw	9
	bsf	STATUS,RP0
	subwf	MK,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	92
	bsf	STATUS,RP0
	subwf	MV,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	incf	BAD,F
ENDIF2		
;prog.bas:148: IF MK = 2 AND MV <> 92 THEN BAD = BAD + 1
	movlw	2
	bsf	STATUS,RP0
	subwf	MK,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	92
	bsf	STATUS,RP0
	subwf	MV,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	incf	BAD,F
ENDIF3		
;prog.bas:149: IF MK = 0 AND MV <> 1 THEN BAD = BAD + 1
	bsf	STATUS,RP0
	movf	MK,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF4
	bsf	STATUS,RP0
	decf	MV,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	incf	BAD,F
ENDIF4		
;prog.bas:150: IF MK = 5 AND MV <> 5 THEN BAD = BAD + 1
	movlw	5
	bsf	STATUS,RP0
	subwf	MK,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF5
	movlw	5
	bsf	STATUS,RP0
	subwf	MV,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	incf	BAD,F
ENDIF5		
;prog.bas:151: MK = MK + 1
	bsf	STATUS,RP0
	incf	MK,F
;prog.bas:152: LOOP UNTIL TICKS >= 12
	movlw	12
	subwf	TICKS,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysDoLoop_S3
SysDoLoop_E3		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
;math.h:54: clrf SysCalcTempX
	banksel	SYSCALCTEMPX
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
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
	banksel	SYSDIVLOOP
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16STEP
;math.h:52: SUB SysMultSub16
	banksel	STATUS
	return	
		
;********************************************************************************
		

 END
