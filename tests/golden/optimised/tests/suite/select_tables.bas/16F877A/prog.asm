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
	movlw	7
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:35: FILLER(0) = 0
	bcf	STATUS, IRP
	movlw	33
	movwf	FSR
	clrf	INDF
;prog.bas:36: DIR PORTB OUT
	movlw	0
	banksel	TRISB
	movwf	TRISB
;prog.bas:79: DENSE = 0: RANGED = 0: GAPS = 0: NESTED = 0: BANKED = 0: WIDESUM = 0: SIGNEDSUM = 0
	clrf	DENSE_H
	clrf	DENSE
	clrf	RANGED_H
	clrf	RANGED
	clrf	GAPS_H
	clrf	GAPS
	clrf	NESTED_H
	clrf	NESTED
	clrf	BANKED_H
	banksel	BANKED
	clrf	BANKED
	banksel	WIDESUM_H
	clrf	WIDESUM_H
	clrf	WIDESUM
	clrf	SIGNEDSUM_H
	clrf	SIGNEDSUM
;prog.bas:80: K = 0
	clrf	K
;prog.bas:81: DO
SysDoLoop_S1		
;prog.bas:82: DENSE = DENSE * 3 + SEGMENTS(K)
	banksel	K
	movf	K,W
	movwf	NUMBER
	banksel	STATUS
	call	FN_SEGMENTS
	banksel	DENSE
	movf	DENSE,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	DENSE_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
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
;prog.bas:85: R = 99
	movlw	99
	movwf	R?
;prog.bas:86: SELECT CASE K
	movlw	10
	subwf	K, W
	sublw	10
	banksel	STATUS
	btfss	STATUS, C
	goto	SysSelectEnd1
	call	SysSelectTable1
	banksel	R?
	movwf	R?
	goto	SysSelectEnd1
SysSelectTable1		
	movlw	high SysSelectData1
	movwf	PCLATH
	movlw	10
	banksel	K
	subwf	K, W
	addlw	low SysSelectData1
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
;prog.bas:95: RANGED = RANGED * 3 + R
	banksel	RANGED
	movf	RANGED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	RANGED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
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
;prog.bas:98: SELECT CASE K
	movlw	3
	subwf	K, W
	sublw	9
	movlw	60
	banksel	STATUS
	btfsc	STATUS, C
	call	SysSelectTable2
	banksel	G
	movwf	G
	goto	SysSelectEnd2
SysSelectTable2		
	movlw	high SysSelectData2
	movwf	PCLATH
	movlw	3
	banksel	K
	subwf	K, W
	addlw	low SysSelectData2
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
;prog.bas:114: GAPS = GAPS * 3 + G
	movf	GAPS,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	GAPS_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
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
;prog.bas:117: ZKEY = K
	movf	K,W
	movwf	ZKEY
;prog.bas:118: SELECT CASE ZKEY
	movlw	240
	subwf	ZKEY, W
	sublw	15
	movlw	9
	banksel	STATUS
	btfsc	STATUS, C
	call	SysSelectTable3
	banksel	ZOUT
	movwf	ZOUT
	goto	SysSelectEnd3
SysSelectTable3		
	movlw	high SysSelectData3
	movwf	PCLATH
	movlw	240
	banksel	ZKEY
	subwf	ZKEY, W
	addlw	low SysSelectData3
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
;prog.bas:126: BANKED = BANKED * 3 + ZOUT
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
	movf	ZOUT,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	banksel	BANKED
	movwf	BANKED
	banksel	SysTemp2_H
	movf	SysTemp2_H,W
	movwf	BANKED_H
;prog.bas:127: SELECT CASE ZKEY + 3
	movlw	3
	addwf	ZKEY,W
	movwf	SYSSELECT4
	movlw	3
	subwf	SYSSELECT4, W
	sublw	6
	movlw	24
	banksel	STATUS
	btfsc	STATUS, C
	call	SysSelectTable4
	movwf	PORTB
	goto	SysSelectEnd4
SysSelectTable4		
	movlw	high SysSelectData4
	movwf	PCLATH
	movlw	3
	banksel	SYSSELECT4
	subwf	SYSSELECT4, W
	addlw	low SysSelectData4
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
;prog.bas:137: BANKED = BANKED * 3 + PORTB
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
	movf	PORTB,W
	banksel	SysTemp1
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	banksel	BANKED
	movwf	BANKED
	banksel	SysTemp2_H
	movf	SysTemp2_H,W
	movwf	BANKED_H
;prog.bas:138: SELECT CASE PORTB
	banksel	PORTB
	movf	PORTB,W
	banksel	SYSSELECT5
	movwf	SYSSELECT5
	movlw	24
	subwf	SYSSELECT5, W
	sublw	12
	movlw	4
	banksel	STATUS
	btfsc	STATUS, C
	call	SysSelectTable5
	banksel	ZOUT
	movwf	ZOUT
	goto	SysSelectEnd5
SysSelectTable5		
	movlw	high SysSelectData5
	movwf	PCLATH
	movlw	24
	banksel	SYSSELECT5
	subwf	SYSSELECT5, W
	addlw	low SysSelectData5
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
;prog.bas:148: BANKED = BANKED * 3 + ZOUT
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
	movf	ZOUT,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	banksel	BANKED
	movwf	BANKED
	banksel	SysTemp2_H
	movf	SysTemp2_H,W
	movwf	BANKED_H
;prog.bas:152: CASE IS < 100
	movlw	100
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	ENDIF1
;prog.bas:153: SELECT CASE K AND 7
	movlw	7
	banksel	SysTemp1
	movwf	SysTemp1
	movf	K,W
	andwf	SysTemp1,W
	movwf	SYSSELECT7
	sublw	7
	banksel	STATUS
	btfss	STATUS, C
	goto	SysSelectEnd6
	call	SysSelectTable7
	banksel	N
	movwf	N
	goto	SysSelectEnd6
SysSelectTable7		
	movlw	high SysSelectData7
	movwf	PCLATH
	movlw	low SysSelectData7
	banksel	SYSSELECT7
	addwf	SYSSELECT7, W
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
;prog.bas:163: CASE 200 TO 220, 250
	goto	SysSelectEnd6
ENDIF1		
	movlw	200
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF2
	banksel	K
	movf	K,W
	sublw	220
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase6_1
ENDIF2		
	movlw	250
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase6_1
	goto	SysCase6_1Next
SysCase6_1		
;prog.bas:164: N = 5
	movlw	5
	banksel	N
	movwf	N
;prog.bas:165: CASE ELSE
	goto	SysSelectEnd6
SysCase6_1Next		
;prog.bas:166: SELECT CASE K
	movlw	100
	banksel	K
	subwf	K, W
	sublw	6
	movlw	8
	banksel	STATUS
	btfsc	STATUS, C
	call	SysSelectTable8
	banksel	N
	movwf	N
	goto	SysSelectEnd8
SysSelectTable8		
	movlw	high SysSelectData8
	movwf	PCLATH
	movlw	100
	banksel	K
	subwf	K, W
	addlw	low SysSelectData8
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
;prog.bas:174: END SELECT
SysSelectEnd6		
;prog.bas:175: NESTED = NESTED * 3 + N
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
;prog.bas:178: WKEY = K * 2
	movf	K,W
	movwf	WKEY
	clrf	WKEY_H
	banksel	STATUS
	bcf	STATUS,C
	banksel	WKEY
	rlf	WKEY,F
	rlf	WKEY_H,F
;prog.bas:180: CASE 0
	movf	WKEY,W
	iorwf	WKEY_H,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF4
;prog.bas:181: WV = 1
	movlw	1
	banksel	WV
	movwf	WV
;prog.bas:182: CASE 1 TO 3
	goto	SysSelectEnd9
ENDIF4		
	banksel	WKEY
	movf	WKEY,W
	iorwf	WKEY_H,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase9_1Next
	banksel	WKEY_H
	movf	WKEY_H,W
	sublw	0
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCondENDIF18_1
	banksel	WKEY
	movf	WKEY,W
	sublw	3
SysCondENDIF18_1		
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase9_1
ENDIF5		
	goto	SysCase9_1Next
SysCase9_1		
;prog.bas:183: WV = 2
	movlw	2
	banksel	WV
	movwf	WV
;prog.bas:184: CASE 4, 5, 6
	goto	SysSelectEnd9
SysCase9_1Next		
	banksel	WKEY_H
	movf	WKEY_H,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF6
	movlw	4
	banksel	WKEY
	subwf	WKEY,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase9_2
ENDIF6		
	banksel	WKEY_H
	movf	WKEY_H,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF7
	movlw	5
	banksel	WKEY
	subwf	WKEY,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase9_2
ENDIF7		
	banksel	WKEY_H
	movf	WKEY_H,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCase9_2Next
	movlw	6
	banksel	WKEY
	subwf	WKEY,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase9_2
ENDIF8		
	goto	SysCase9_2Next
SysCase9_2		
;prog.bas:185: WV = 3
	movlw	3
	banksel	WV
	movwf	WV
;prog.bas:186: CASE 300 TO 302
	goto	SysSelectEnd9
SysCase9_2Next		
	movlw	1
	banksel	WKEY_H
	subwf	WKEY_H,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCondENDIF9_1
	movlw	44
	banksel	WKEY
	subwf	WKEY,W
SysCondENDIF9_1		
	banksel	STATUS
	btfss	STATUS, C
	goto	SysCase9_3Next
	banksel	WKEY_H
	movf	WKEY_H,W
	sublw	1
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCondENDIF19_1
	banksel	WKEY
	movf	WKEY,W
	sublw	46
SysCondENDIF19_1		
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase9_3
ENDIF9		
	goto	SysCase9_3Next
SysCase9_3		
;prog.bas:187: WV = 4
	movlw	4
	banksel	WV
	movwf	WV
;prog.bas:188: CASE ELSE
	goto	SysSelectEnd9
SysCase9_3Next		
;prog.bas:189: WV = 5
	movlw	5
	banksel	WV
	movwf	WV
;prog.bas:190: END SELECT
SysSelectEnd9		
;prog.bas:191: WIDESUM = WIDESUM * 3 + WV
	movf	WIDESUM,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	WIDESUM_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	WV,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	WIDESUM
	movf	SysTemp2_H,W
	movwf	WIDESUM_H
;prog.bas:192: IKEY = K - 100
	movf	K,W
	movwf	SysWideTemp1
	clrf	SysWideTemp1_H
	movlw	100
	subwf	SysWideTemp1,F
	movlw	255
	banksel	STATUS
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	banksel	SysWideTemp1_H
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	IKEY
	movf	SysWideTemp1_H,W
	movwf	IKEY_H
;prog.bas:194: CASE 0
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF10
;prog.bas:195: IV = 1
	movlw	1
	banksel	IV
	movwf	IV
;prog.bas:196: CASE 1
	goto	SysSelectEnd10
ENDIF10		
	banksel	IKEY
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movlw	1
	xorwf	SysWideTemp1,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF11
;prog.bas:197: IV = 2
	movlw	2
	banksel	IV
	movwf	IV
;prog.bas:198: CASE 2
	goto	SysSelectEnd10
ENDIF11		
	banksel	IKEY
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movlw	2
	xorwf	SysWideTemp1,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF12
;prog.bas:199: IV = 3
	movlw	3
	banksel	IV
	movwf	IV
;prog.bas:200: CASE 3
	goto	SysSelectEnd10
ENDIF12		
	banksel	IKEY
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movlw	3
	xorwf	SysWideTemp1,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF13
;prog.bas:201: IV = 4
	movlw	4
	banksel	IV
	movwf	IV
;prog.bas:202: CASE ELSE
	goto	SysSelectEnd10
ENDIF13		
;prog.bas:203: IV = 5
	movlw	5
	banksel	IV
	movwf	IV
;prog.bas:204: END SELECT
SysSelectEnd10		
;prog.bas:205: SIGNEDSUM = SIGNEDSUM * 3 + IV
	movf	SIGNEDSUM,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	SIGNEDSUM_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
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
;prog.bas:206: K = K + 1
	incf	K,F
;prog.bas:207: LOOP UNTIL K = 0
	movf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:211: OPTION_REG = B'10000000'
	movlw	B'10000000'
	banksel	OPTION_REG
	movwf	OPTION_REG
;prog.bas:212: TICKS = 0: HANDLED = 0: BAD = 0: MK = 0
	clrf	TICKS
	clrf	HANDLED
	banksel	BAD
	clrf	BAD
	banksel	MK
	clrf	MK
;prog.bas:213: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:214: DO
SysDoLoop_S2		
;prog.bas:215: SELECT CASE MK AND 7
	movlw	7
	banksel	SysTemp1
	movwf	SysTemp1
	movf	MK,W
	andwf	SysTemp1,W
	movwf	SYSSELECT11
	sublw	7
	banksel	STATUS
	btfss	STATUS, C
	goto	SysSelectEnd11
	call	SysSelectTable11
	banksel	MV
	movwf	MV
	goto	SysSelectEnd11
SysSelectTable11		
	movlw	high SysSelectData11
	movwf	PCLATH
	movlw	low SysSelectData11
	banksel	SYSSELECT11
	addwf	SYSSELECT11, W
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
;prog.bas:233: IF MV <> (MK AND 7) + 1 THEN BAD = BAD + 1
	movlw	7
	banksel	SysTemp1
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
	banksel	STATUS
	call	SYSCOMPNOTEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:234: MK = MK + 1
	banksel	MK
	incf	MK,F
;prog.bas:235: LOOP UNTIL TICKS >= 12
	movlw	12
	subwf	TICKS,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:238: PAD = 0
	banksel	PAD
	clrf	PAD
;prog.bas:239: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:240: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:241: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:242: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:243: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:244: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:245: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:246: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:247: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:248: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:249: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:250: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:251: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:252: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:253: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:254: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:255: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:256: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:257: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:258: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:259: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:260: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:261: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:262: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:263: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:264: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:265: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:266: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:267: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:268: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:269: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:270: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:271: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:272: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:273: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:274: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:275: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:276: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:277: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:278: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:279: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:280: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:281: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:282: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:283: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:284: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:285: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:286: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:287: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:288: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:289: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:290: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:291: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:292: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:293: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:294: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:295: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:296: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:297: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:298: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:299: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:300: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:301: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:302: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:303: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:304: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:305: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:306: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:307: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:308: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:309: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:310: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:311: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:312: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:313: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:314: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:315: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:316: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:317: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:318: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:319: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:320: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:321: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:322: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:323: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:324: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:325: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:326: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:327: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:328: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:329: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:330: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:331: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:332: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:333: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:334: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:335: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:336: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:337: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:338: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:339: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:340: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:341: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:342: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:343: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:344: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:345: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:346: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:347: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:348: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:349: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:350: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:351: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:352: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:353: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:354: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:355: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:356: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:357: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:358: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:359: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:360: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:361: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:362: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:363: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:364: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:365: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:366: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:367: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:368: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:369: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:370: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:371: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:372: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:373: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:374: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:375: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:376: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:377: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:378: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:379: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:380: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:381: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:382: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:383: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:384: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:385: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:386: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:387: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:388: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:389: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:390: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:391: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:392: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:393: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:394: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:395: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:396: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:397: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:398: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:399: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:400: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:401: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:402: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:403: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:404: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:405: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:406: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:407: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:408: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:409: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:410: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:411: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:412: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:413: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:414: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:415: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:416: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:417: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:418: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:419: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:420: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:421: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:422: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:423: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:424: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:425: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:426: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:427: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:428: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:429: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:430: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:431: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:432: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:433: LONGSUM = 0
	clrf	LONGSUM_H
	clrf	LONGSUM
;prog.bas:434: K = 0
	clrf	K
;prog.bas:435: DO
SysDoLoop_S3		
;prog.bas:436: SELECT CASE K
	banksel	K
	movf	K, W
	sublw	127
	movlw	0
	banksel	STATUS
	btfsc	STATUS, C
	call	SysSelectTable12
	banksel	L
	movwf	L
	goto	SysSelectEnd12
SysSelectTable12		
	movlw	high SysSelectData12
	movwf	PCLATH
	movlw	low SysSelectData12
	banksel	K
	addwf	K, W
	banksel	STATUS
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
;prog.bas:466: LONGSUM = LONGSUM * 3 + L
	movf	LONGSUM,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	LONGSUM_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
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
;prog.bas:467: K = K + 1
	incf	K,F
;prog.bas:468: LOOP UNTIL K = 0
	movf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:469: TABLESTART = 0
	banksel	TABLESTART
	clrf	TABLESTART
	movlw	LOW SysSelectData12
	movwf	TABLESTART
;prog.bas:472: CROSSES = 0
	clrf	CROSSES
;prog.bas:473: IF TABLESTART > 128 THEN CROSSES = 1
	sublw	128
	banksel	STATUS
	btfsc	STATUS, C
	goto	ENDIF15
	movlw	1
	banksel	CROSSES
	movwf	CROSSES
ENDIF15		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
;prog.bas:213: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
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
		
;prog.bas:38: FUNCTION SEGMENTS(NUMBER)
FN_SEGMENTS		
;prog.bas:39: SELECT CASE NUMBER
	banksel	NUMBER
	movf	NUMBER, W
	sublw	8
	movlw	111
	banksel	STATUS
	btfsc	STATUS, C
	call	SysSelectTable13
	banksel	SEGMENTS
	movwf	SEGMENTS
	goto	SysSelectEnd13
SysSelectTable13		
	movlw	high SysSelectData13
	movwf	PCLATH
	movlw	low SysSelectData13
	banksel	NUMBER
	addwf	NUMBER, W
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
;prog.bas:38: FUNCTION SEGMENTS(NUMBER)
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
		
;prog.bas:63: SUB TICK
TICK		
;prog.bas:64: TICKS = TICKS + 1
	banksel	TICKS
	incf	TICKS,F
;prog.bas:65: SELECT CASE TICKS
	movlw	1
	subwf	TICKS, W
	sublw	9
	movlw	8
	banksel	STATUS
	btfsc	STATUS, C
	call	SysSelectTable14
	banksel	HV
	movwf	HV
	goto	SysSelectEnd14
SysSelectTable14		
	movlw	high SysSelectData14
	movwf	PCLATH
	movlw	1
	banksel	TICKS
	subwf	TICKS, W
	addlw	low SysSelectData14
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
;prog.bas:75: HANDLED = HANDLED + HV
	movf	HV,W
	addwf	HANDLED,F
;prog.bas:76: IF TICKS = 12 THEN INTCON.5 = 0
	movlw	12
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	bcf	INTCON,5
	return	
		
;********************************************************************************

 END
