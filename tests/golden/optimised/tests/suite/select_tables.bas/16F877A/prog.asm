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
CROSSES	equ	161
DENSE	equ	162
DENSE_H	equ	163
G	equ	164
GAPS	equ	165
GAPS_H	equ	166
HANDLED	equ	167
HV	equ	168
IKEY	equ	169
IKEY_H	equ	170
IV	equ	171
K	equ	172
L	equ	173
LONGSUM	equ	174
LONGSUM_H	equ	175
MK	equ	176
MV	equ	177
N	equ	178
NESTED	equ	179
NESTED_H	equ	180
NUMBER	equ	181
PAD	equ	182
R?	equ	183
RANGED	equ	184
RANGED_H	equ	185
SEGMENTS	equ	186
SIGNEDSUM	equ	187
SIGNEDSUM_H	equ	188
SYSCALCTEMPA	equ	189
SYSCALCTEMPA_H	equ	190
SYSCALCTEMPB	equ	191
SYSCALCTEMPB_H	equ	192
SYSCALCTEMPX	equ	193
SYSCALCTEMPX_H	equ	194
SYSDIVLOOP	equ	195
SysIFTemp	equ	196
SYSSELECT11	equ	197
SYSSELECT4	equ	198
SYSSELECT5	equ	199
SYSSELECT7	equ	200
SysTemp1	equ	201
SysTemp1_H	equ	202
SysTemp2	equ	203
SysTemp2_H	equ	204
SysTemp3	equ	205
SysWideTemp1	equ	206
SysWideTemp1_H	equ	207
TABLESTART	equ	208
TICKS	equ	209
WIDESUM	equ	210
WIDESUM_H	equ	211
WKEY	equ	212
WKEY_H	equ	213
WV	equ	214
ZKEY	equ	215
ZOUT	equ	216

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

;********************************************************************************

;Start of the main program
;prog.bas:36: FILLER(0) = 0
	bcf	STATUS, IRP
	movlw	33
	movwf	FSR
	clrf	INDF
;prog.bas:37: DIR PORTB OUT
	bsf	STATUS,RP0
	clrf	TRISB
;prog.bas:80: DENSE = 0: RANGED = 0: GAPS = 0: NESTED = 0: BANKED = 0: WIDESUM = 0: SIGNEDSUM = 0
	clrf	DENSE_H
	clrf	DENSE
	clrf	RANGED_H
	clrf	RANGED
	clrf	GAPS_H
	clrf	GAPS
	clrf	NESTED_H
	clrf	NESTED
	clrf	BANKED_H
	bcf	STATUS,RP0
	clrf	BANKED
	bsf	STATUS,RP0
	clrf	WIDESUM_H
	clrf	WIDESUM
	clrf	SIGNEDSUM_H
	clrf	SIGNEDSUM
;prog.bas:81: K = 0
	clrf	K
;prog.bas:82: DO
SysDoLoop_S1		
;prog.bas:83: DENSE = DENSE * 3 + SEGMENTS(K)
	bsf	STATUS,RP0
	movf	K,W
	movwf	NUMBER
	bcf	STATUS,RP0
	call	FN_SEGMENTS
	bsf	STATUS,RP0
	movf	DENSE,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	DENSE_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SEGMENTS,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	DENSE
	movf	SysTemp2_H,W
	movwf	DENSE_H
;prog.bas:86: R = 99
	movlw	99
	movwf	R?
;prog.bas:87: SELECT CASE K
	movlw	10
	subwf	K, W
	sublw	10
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysSelectEnd1
	call	SysSelectTable1
	bsf	STATUS,RP0
	movwf	R?
	goto	SysSelectEnd1
SysSelectTable1		
	movlw	high SysSelectData1
	movwf	PCLATH
	movlw	10
	bsf	STATUS,RP0
	subwf	K, W
	addlw	low SysSelectData1
	bcf	STATUS,RP0
	movwf	PCL
SysSelectData1		
	retlw	1
	retlw	1
	retlw	1
	retlw	2
	retlw	3
	retlw	3
	retlw	4
	retlw	4
	retlw	4
	retlw	4
	retlw	4
SysSelectEnd1		
;prog.bas:96: RANGED = RANGED * 3 + R
	bsf	STATUS,RP0
	movf	RANGED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	RANGED_H,W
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
	movwf	RANGED
	movf	SysTemp2_H,W
	movwf	RANGED_H
;prog.bas:99: SELECT CASE K
	movlw	3
	subwf	K, W
	sublw	9
	movlw	60
	bcf	STATUS,RP0
	btfsc	STATUS, C
	call	SysSelectTable2
	bsf	STATUS,RP0
	movwf	G
	goto	SysSelectEnd2
SysSelectTable2		
	movlw	high SysSelectData2
	movwf	PCLATH
	movlw	3
	bsf	STATUS,RP0
	subwf	K, W
	addlw	low SysSelectData2
	bcf	STATUS,RP0
	movwf	PCL
SysSelectData2		
	retlw	10
	retlw	40
	retlw	20
	retlw	60
	retlw	20
	retlw	60
	retlw	30
	retlw	60
	retlw	60
	retlw	50
SysSelectEnd2		
;prog.bas:115: GAPS = GAPS * 3 + G
	movf	GAPS,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	GAPS_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	G,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	GAPS
	movf	SysTemp2_H,W
	movwf	GAPS_H
;prog.bas:118: ZKEY = K
	movf	K,W
	movwf	ZKEY
;prog.bas:119: SELECT CASE ZKEY
	movlw	240
	subwf	ZKEY, W
	sublw	15
	movlw	9
	bcf	STATUS,RP0
	btfsc	STATUS, C
	call	SysSelectTable3
	bsf	STATUS,RP0
	movwf	ZOUT
	goto	SysSelectEnd3
SysSelectTable3		
	movlw	high SysSelectData3
	movwf	PCLATH
	movlw	240
	bsf	STATUS,RP0
	subwf	ZKEY, W
	addlw	low SysSelectData3
	bcf	STATUS,RP0
	movwf	PCL
SysSelectData3		
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	7
	retlw	7
	retlw	7
	retlw	7
	retlw	7
	retlw	7
SysSelectEnd3		
;prog.bas:127: BANKED = BANKED * 3 + ZOUT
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
;prog.bas:128: SELECT CASE ZKEY + 3
	movlw	3
	addwf	ZKEY,W
	movwf	SYSSELECT4
	movlw	3
	subwf	SYSSELECT4, W
	sublw	6
	movlw	24
	bcf	STATUS,RP0
	btfsc	STATUS, C
	call	SysSelectTable4
	movwf	PORTB
	goto	SysSelectEnd4
SysSelectTable4		
	movlw	high SysSelectData4
	movwf	PCLATH
	movlw	3
	bsf	STATUS,RP0
	subwf	SYSSELECT4, W
	addlw	low SysSelectData4
	bcf	STATUS,RP0
	movwf	PCL
SysSelectData4		
	retlw	129
	retlw	129
	retlw	129
	retlw	66
	retlw	66
	retlw	66
	retlw	36
SysSelectEnd4		
;prog.bas:138: BANKED = BANKED * 3 + PORTB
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
	bcf	STATUS,RP0
	movf	PORTB,W
	bsf	STATUS,RP0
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
;prog.bas:139: SELECT CASE PORTB
	bcf	STATUS,RP0
	movf	PORTB,W
	bsf	STATUS,RP0
	movwf	SYSSELECT5
	movlw	24
	subwf	SYSSELECT5, W
	sublw	12
	movlw	4
	bcf	STATUS,RP0
	btfsc	STATUS, C
	call	SysSelectTable5
	bsf	STATUS,RP0
	movwf	ZOUT
	goto	SysSelectEnd5
SysSelectTable5		
	movlw	high SysSelectData5
	movwf	PCLATH
	movlw	24
	bsf	STATUS,RP0
	subwf	SYSSELECT5, W
	addlw	low SysSelectData5
	bcf	STATUS,RP0
	movwf	PCL
SysSelectData5		
	retlw	1
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	3
	retlw	3
	retlw	3
	retlw	3
	retlw	3
SysSelectEnd5		
;prog.bas:149: BANKED = BANKED * 3 + ZOUT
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
;prog.bas:153: CASE IS < 100
	movlw	100
	subwf	K,W
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	ENDIF1
;prog.bas:154: SELECT CASE K AND 7
	movlw	7
	bsf	STATUS,RP0
	movwf	SysTemp1
	movf	K,W
	andwf	SysTemp1,W
	movwf	SYSSELECT7
	sublw	7
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysSelectEnd6
	call	SysSelectTable7
	bsf	STATUS,RP0
	movwf	N
	goto	SysSelectEnd6
SysSelectTable7		
	movlw	high SysSelectData7
	movwf	PCLATH
	movlw	low SysSelectData7
	bsf	STATUS,RP0
	addwf	SYSSELECT7, W
	bcf	STATUS,RP0
	movwf	PCL
SysSelectData7		
	retlw	1
	retlw	2
	retlw	3
	retlw	4
	retlw	4
	retlw	4
	retlw	4
	retlw	4
SysSelectEnd7		
;prog.bas:164: CASE 200 TO 220, 250
	goto	SysSelectEnd6
ENDIF1		
	movlw	200
	bsf	STATUS,RP0
	subwf	K,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	ENDIF2
	bsf	STATUS,RP0
	movf	K,W
	sublw	220
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	SysCase6_1
ENDIF2		
	movlw	250
	bsf	STATUS,RP0
	subwf	K,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase6_1
	goto	SysCase6_1Next
SysCase6_1		
;prog.bas:165: N = 5
	movlw	5
	bsf	STATUS,RP0
	movwf	N
;prog.bas:166: CASE ELSE
	goto	SysSelectEnd6
SysCase6_1Next		
;prog.bas:167: SELECT CASE K
	movlw	100
	bsf	STATUS,RP0
	subwf	K, W
	sublw	6
	movlw	8
	bcf	STATUS,RP0
	btfsc	STATUS, C
	call	SysSelectTable8
	bsf	STATUS,RP0
	movwf	N
	goto	SysSelectEnd8
SysSelectTable8		
	movlw	high SysSelectData8
	movwf	PCLATH
	movlw	100
	bsf	STATUS,RP0
	subwf	K, W
	addlw	low SysSelectData8
	bcf	STATUS,RP0
	movwf	PCL
SysSelectData8		
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	7
	retlw	7
	retlw	7
SysSelectEnd8		
;prog.bas:175: END SELECT
SysSelectEnd6		
;prog.bas:176: NESTED = NESTED * 3 + N
	banksel	NESTED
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
	addwf	N,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	NESTED
	movf	SysTemp2_H,W
	movwf	NESTED_H
;prog.bas:179: WKEY = K * 2
	movf	K,W
	movwf	WKEY
	clrf	WKEY_H
	bcf	STATUS,C
	rlf	WKEY,F
	rlf	WKEY_H,F
;prog.bas:181: CASE 0
	movf	WKEY,W
	iorwf	WKEY_H,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF4
;prog.bas:182: WV = 1
	movlw	1
	bsf	STATUS,RP0
	movwf	WV
;prog.bas:183: CASE 1 TO 3
	goto	SysSelectEnd9
ENDIF4		
	bsf	STATUS,RP0
	movf	WKEY,W
	iorwf	WKEY_H,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase9_1Next
	bsf	STATUS,RP0
	movf	WKEY_H,W
	sublw	0
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysCondENDIF18_1
	bsf	STATUS,RP0
	movf	WKEY,W
	sublw	3
SysCondENDIF18_1		
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	SysCase9_1
ENDIF5		
	goto	SysCase9_1Next
SysCase9_1		
;prog.bas:184: WV = 2
	movlw	2
	bsf	STATUS,RP0
	movwf	WV
;prog.bas:185: CASE 4, 5, 6
	goto	SysSelectEnd9
SysCase9_1Next		
	bsf	STATUS,RP0
	movf	WKEY_H,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF6
	movlw	4
	bsf	STATUS,RP0
	subwf	WKEY,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase9_2
ENDIF6		
	bsf	STATUS,RP0
	movf	WKEY_H,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF7
	movlw	5
	bsf	STATUS,RP0
	subwf	WKEY,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase9_2
ENDIF7		
	bsf	STATUS,RP0
	movf	WKEY_H,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysCase9_2Next
	movlw	6
	bsf	STATUS,RP0
	subwf	WKEY,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCase9_2
ENDIF8		
	goto	SysCase9_2Next
SysCase9_2		
;prog.bas:186: WV = 3
	movlw	3
	bsf	STATUS,RP0
	movwf	WV
;prog.bas:187: CASE 300 TO 302
	goto	SysSelectEnd9
SysCase9_2Next		
	movlw	1
	bsf	STATUS,RP0
	subwf	WKEY_H,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysCondENDIF9_1
	movlw	44
	bsf	STATUS,RP0
	subwf	WKEY,W
SysCondENDIF9_1		
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysCase9_3Next
	bsf	STATUS,RP0
	movf	WKEY_H,W
	sublw	1
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysCondENDIF19_1
	bsf	STATUS,RP0
	movf	WKEY,W
	sublw	46
SysCondENDIF19_1		
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	SysCase9_3
ENDIF9		
	goto	SysCase9_3Next
SysCase9_3		
;prog.bas:188: WV = 4
	movlw	4
	bsf	STATUS,RP0
	movwf	WV
;prog.bas:189: CASE ELSE
	goto	SysSelectEnd9
SysCase9_3Next		
;prog.bas:190: WV = 5
	movlw	5
	bsf	STATUS,RP0
	movwf	WV
;prog.bas:191: END SELECT
SysSelectEnd9		
;prog.bas:192: WIDESUM = WIDESUM * 3 + WV
	movf	WIDESUM,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	WIDESUM_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	addwf	WV,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	WIDESUM
	movf	SysTemp2_H,W
	movwf	WIDESUM_H
;prog.bas:193: IKEY = K - 100
	movf	K,W
	movwf	SysWideTemp1
	clrf	SysWideTemp1_H
	movlw	100
	subwf	SysWideTemp1,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	IKEY
	movf	SysWideTemp1_H,W
	movwf	IKEY_H
;prog.bas:195: CASE 0
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF10
;prog.bas:196: IV = 1
	movlw	1
	bsf	STATUS,RP0
	movwf	IV
;prog.bas:197: CASE 1
	goto	SysSelectEnd10
ENDIF10		
	bsf	STATUS,RP0
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movlw	1
	xorwf	SysWideTemp1,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF11
;prog.bas:198: IV = 2
	movlw	2
	bsf	STATUS,RP0
	movwf	IV
;prog.bas:199: CASE 2
	goto	SysSelectEnd10
ENDIF11		
	bsf	STATUS,RP0
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movlw	2
	xorwf	SysWideTemp1,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF12
;prog.bas:200: IV = 3
	movlw	3
	bsf	STATUS,RP0
	movwf	IV
;prog.bas:201: CASE 3
	goto	SysSelectEnd10
ENDIF12		
	bsf	STATUS,RP0
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movlw	3
	xorwf	SysWideTemp1,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF13
;prog.bas:202: IV = 4
	movlw	4
	bsf	STATUS,RP0
	movwf	IV
;prog.bas:203: CASE ELSE
	goto	SysSelectEnd10
ENDIF13		
;prog.bas:204: IV = 5
	movlw	5
	bsf	STATUS,RP0
	movwf	IV
;prog.bas:205: END SELECT
SysSelectEnd10		
;prog.bas:206: SIGNEDSUM = SIGNEDSUM * 3 + IV
	movf	SIGNEDSUM,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	SIGNEDSUM_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	IV,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	SIGNEDSUM
	movf	SysTemp2_H,W
	movwf	SIGNEDSUM_H
;prog.bas:207: K = K + 1
	incf	K,F
;prog.bas:208: LOOP UNTIL K = 0
	movf	K,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:212: OPTION_REG = B'10000000'
	movlw	B'10000000'
	bsf	STATUS,RP0
	movwf	OPTION_REG
;prog.bas:213: TICKS = 0: HANDLED = 0: BAD = 0: MK = 0
	clrf	TICKS
	clrf	HANDLED
	bcf	STATUS,RP0
	clrf	BAD
	bsf	STATUS,RP0
	clrf	MK
;prog.bas:214: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	STATUS,RP0
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:215: DO
SysDoLoop_S2		
;prog.bas:216: SELECT CASE MK AND 7
	movlw	7
	bsf	STATUS,RP0
	movwf	SysTemp1
	movf	MK,W
	andwf	SysTemp1,W
	movwf	SYSSELECT11
	sublw	7
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysSelectEnd11
	call	SysSelectTable11
	bsf	STATUS,RP0
	movwf	MV
	goto	SysSelectEnd11
SysSelectTable11		
	movlw	high SysSelectData11
	movwf	PCLATH
	movlw	low SysSelectData11
	bsf	STATUS,RP0
	addwf	SYSSELECT11, W
	bcf	STATUS,RP0
	movwf	PCL
SysSelectData11		
	retlw	1
	retlw	2
	retlw	3
	retlw	4
	retlw	5
	retlw	6
	retlw	7
	retlw	8
SysSelectEnd11		
;prog.bas:234: IF MV <> (MK AND 7) + 1 THEN BAD = BAD + 1
	movlw	7
	bsf	STATUS,RP0
	movwf	SysTemp1
	movf	MK,W
	andwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	addwf	SysTemp2,W
	movwf	SysTemp3
	movf	MV,W
	movwf	SYSCALCTEMPA
	movf	SysTemp3,W
	movwf	SYSCALCTEMPB
;SYSCOMPNOTEQUAL stands here, in place of its only call:
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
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
;prog.bas:234: IF MV <> (MK AND 7) + 1 THEN BAD = BAD + 1
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	bcf	STATUS,RP0
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:235: MK = MK + 1
	bsf	STATUS,RP0
	incf	MK,F
;prog.bas:236: LOOP UNTIL TICKS >= 12
	movlw	12
	subwf	TICKS,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:240: PAD = 0
	bsf	STATUS,RP0
	clrf	PAD
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
;prog.bas:358: LONGSUM = 0
	clrf	LONGSUM_H
	clrf	LONGSUM
;prog.bas:359: K = 0
	clrf	K
;prog.bas:360: DO
SysDoLoop_S3		
;prog.bas:361: SELECT CASE K
	bsf	STATUS,RP0
	movf	K, W
	sublw	127
	movlw	0
	bcf	STATUS,RP0
	btfsc	STATUS, C
	call	SysSelectTable12
	bsf	STATUS,RP0
	movwf	L
	goto	SysSelectEnd12
SysSelectTable12		
	movlw	high SysSelectData12
	movwf	PCLATH
	movlw	low SysSelectData12
	bsf	STATUS,RP0
	addwf	K, W
	bcf	STATUS,RP0
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysSelectData12		
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	2
	retlw	3
	retlw	3
	retlw	3
	retlw	3
	retlw	3
	retlw	3
	retlw	3
	retlw	3
	retlw	3
	retlw	3
	retlw	4
	retlw	4
	retlw	4
	retlw	4
	retlw	4
	retlw	4
	retlw	4
	retlw	4
	retlw	4
	retlw	4
	retlw	5
	retlw	5
	retlw	5
	retlw	5
	retlw	5
	retlw	5
	retlw	5
	retlw	5
	retlw	5
	retlw	5
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	7
	retlw	7
	retlw	7
	retlw	7
	retlw	7
	retlw	7
	retlw	7
	retlw	7
	retlw	7
	retlw	7
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	9
	retlw	9
	retlw	9
	retlw	9
	retlw	9
	retlw	9
	retlw	9
	retlw	9
	retlw	9
	retlw	9
	retlw	10
	retlw	10
	retlw	10
	retlw	10
	retlw	10
	retlw	10
	retlw	10
	retlw	10
	retlw	10
	retlw	10
	retlw	11
	retlw	11
	retlw	11
	retlw	11
	retlw	11
	retlw	11
	retlw	11
	retlw	11
	retlw	11
	retlw	11
	retlw	12
	retlw	12
	retlw	12
	retlw	12
	retlw	12
	retlw	12
	retlw	12
	retlw	12
	retlw	12
	retlw	12
	retlw	13
	retlw	13
	retlw	13
	retlw	13
	retlw	13
	retlw	13
	retlw	13
	retlw	13
SysSelectEnd12		
;prog.bas:391: LONGSUM = LONGSUM * 3 + L
	movf	LONGSUM,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	LONGSUM_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSMULTSUB16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	L,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	LONGSUM
	movf	SysTemp2_H,W
	movwf	LONGSUM_H
;prog.bas:392: K = K + 1
	incf	K,F
;prog.bas:393: LOOP UNTIL K = 0
	movf	K,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:394: TABLESTART = 0
	bsf	STATUS,RP0
	clrf	TABLESTART
	movlw	LOW SysSelectData12
	movwf	TABLESTART
;prog.bas:397: CROSSES = 0
	clrf	CROSSES
;prog.bas:398: IF TABLESTART > 128 THEN CROSSES = 1
	sublw	128
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	ENDIF15
	movlw	1
	bsf	STATUS,RP0
	movwf	CROSSES
ENDIF15		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
;prog.bas:214: ON INTERRUPT Timer0Overflow CALL TICK
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
	call	TICK
SysIntNext1		
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:39: FUNCTION SEGMENTS(NUMBER)
FN_SEGMENTS		
;prog.bas:40: SELECT CASE NUMBER
	bsf	STATUS,RP0
	movf	NUMBER, W
	sublw	8
	movlw	111
	bcf	STATUS,RP0
	btfsc	STATUS, C
	call	SysSelectTable13
	bsf	STATUS,RP0
	movwf	SEGMENTS
	goto	SysSelectEnd13
SysSelectTable13		
	movlw	high SysSelectData13
	movwf	PCLATH
	movlw	low SysSelectData13
	bsf	STATUS,RP0
	addwf	NUMBER, W
	bcf	STATUS,RP0
	movwf	PCL
SysSelectData13		
	retlw	63
	retlw	6
	retlw	91
	retlw	79
	retlw	102
	retlw	109
	retlw	125
	retlw	7
	retlw	127
SysSelectEnd13		
;prog.bas:39: FUNCTION SEGMENTS(NUMBER)
	bcf	STATUS,RP0
	return	
		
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
		
;prog.bas:64: SUB TICK
TICK		
;prog.bas:65: TICKS = TICKS + 1
	bsf	STATUS,RP0
	incf	TICKS,F
;prog.bas:66: SELECT CASE TICKS
	movlw	1
	subwf	TICKS, W
	sublw	9
	movlw	8
	bcf	STATUS,RP0
	btfsc	STATUS, C
	call	SysSelectTable14
	bsf	STATUS,RP0
	movwf	HV
	goto	SysSelectEnd14
SysSelectTable14		
	movlw	high SysSelectData14
	movwf	PCLATH
	movlw	1
	bsf	STATUS,RP0
	subwf	TICKS, W
	addlw	low SysSelectData14
	bcf	STATUS,RP0
	movwf	PCL
SysSelectData14		
	retlw	5
	retlw	5
	retlw	5
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	6
	retlw	7
SysSelectEnd14		
;prog.bas:76: HANDLED = HANDLED + HV
	movf	HV,W
	addwf	HANDLED,F
;prog.bas:77: IF TICKS = 12 THEN INTCON.5 = 0
	movlw	12
	subwf	TICKS,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	bcf	INTCON,5
	return	
		
;********************************************************************************

 END
