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
R	equ	183
RANGED	equ	184
RANGED_H	equ	185
SEGMENTS	equ	186
SIGNEDSUM	equ	187
SIGNEDSUM_H	equ	188
SysArrayTemp1	equ	189
SYSCALCTEMPA	equ	190
SYSCALCTEMPA_H	equ	191
SYSCALCTEMPB	equ	192
SYSCALCTEMPB_H	equ	193
SYSCALCTEMPX	equ	194
SYSCALCTEMPX_H	equ	195
SYSDIVLOOP	equ	196
SysIFTemp	equ	197
SysIntSave1	equ	198
SYSSELECT11	equ	199
SYSSELECT4	equ	200
SYSSELECT5	equ	201
SYSSELECT7	equ	202
SysTemp1	equ	203
SysTemp1_H	equ	204
SysTemp2	equ	205
SysTemp2_H	equ	206
SysTemp3	equ	207
SysWideTemp1	equ	208
SysWideTemp1_H	equ	209
TABLESTART	equ	210
TICKS	equ	211
WIDESUM	equ	212
WIDESUM_H	equ	213
WKEY	equ	214
WKEY_H	equ	215
WV	equ	216
ZKEY	equ	217
ZOUT	equ	218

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
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:36: FILLER(0) = 0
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
;prog.bas:37: DIR PORTB OUT
	movlw	0
	banksel	TRISB
	movwf	TRISB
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
	banksel	BANKED
	clrf	BANKED
	banksel	WIDESUM_H
	clrf	WIDESUM_H
	clrf	WIDESUM
	clrf	SIGNEDSUM_H
	clrf	SIGNEDSUM
;prog.bas:81: K = 0
	clrf	K
;prog.bas:82: DO
SysDoLoop_S1		
;prog.bas:83: DENSE = DENSE * 3 + SEGMENTS(K)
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
	banksel	STATUS
	bcf	STATUS, C
	banksel	SEGMENTS
	movf	SEGMENTS,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	DENSE
	movf	SysTemp2_H,W
	movwf	DENSE_H
;prog.bas:86: R = 99
	movlw	99
	movwf	R
;prog.bas:88: CASE 10 TO 12: R = 1
	movlw	10
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF1
	movlw	12
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase1_1
ENDIF1		
	goto	SysCase1_1Next
SysCase1_1		
	movlw	1
	banksel	R
	movwf	R
;prog.bas:89: CASE 13
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	13
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:90: R = 2
	movlw	2
	banksel	R
	movwf	R
;prog.bas:91: CASE 14, 15
	goto	SysSelectEnd1
ENDIF2		
	movlw	14
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase1_2
	movlw	15
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase1_2
	goto	SysCase1_2Next
SysCase1_2		
;prog.bas:92: R = 3
	movlw	3
	banksel	R
	movwf	R
;prog.bas:93: CASE 16 TO 20
	goto	SysSelectEnd1
SysCase1_2Next		
	movlw	16
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF5
	movlw	20
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase1_3
ENDIF5		
	goto	SysCase1_3Next
SysCase1_3		
;prog.bas:94: R = 4
	movlw	4
	banksel	R
	movwf	R
;prog.bas:95: END SELECT
SysCase1_3Next		
SysSelectEnd1		
;prog.bas:96: RANGED = RANGED * 3 + R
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
	banksel	STATUS
	bcf	STATUS, C
	banksel	R
	movf	R,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	RANGED
	movf	SysTemp2_H,W
	movwf	RANGED_H
;prog.bas:100: CASE 3
	movlw	3
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF6
;prog.bas:101: G = 10
	movlw	10
	banksel	G
	movwf	G
;prog.bas:102: CASE 5, 7
	goto	SysSelectEnd2
ENDIF6		
	movlw	5
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase2_1
	movlw	7
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase2_1
	goto	SysCase2_1Next
SysCase2_1		
;prog.bas:103: G = 20
	movlw	20
	banksel	G
	movwf	G
;prog.bas:104: CASE 9
	goto	SysSelectEnd2
SysCase2_1Next		
	movlw	9
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF9
;prog.bas:105: G = 30
	movlw	30
	banksel	G
	movwf	G
;prog.bas:106: CASE 4
	goto	SysSelectEnd2
ENDIF9		
	movlw	4
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF10
;prog.bas:107: G = 40
	movlw	40
	banksel	G
	movwf	G
;prog.bas:108: CASE 12
	goto	SysSelectEnd2
ENDIF10		
	movlw	12
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF11
;prog.bas:109: G = 50
	movlw	50
	banksel	G
	movwf	G
;prog.bas:110: CASE 5
	goto	SysSelectEnd2
ENDIF11		
	movlw	5
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF12
;prog.bas:111: G = 70
	movlw	70
	banksel	G
	movwf	G
;prog.bas:112: CASE ELSE
	goto	SysSelectEnd2
ENDIF12		
;prog.bas:113: G = 60
	movlw	60
	banksel	G
	movwf	G
;prog.bas:114: END SELECT
SysSelectEnd2		
;prog.bas:115: GAPS = GAPS * 3 + G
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
	banksel	STATUS
	bcf	STATUS, C
	banksel	G
	movf	G,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	GAPS
	movf	SysTemp2_H,W
	movwf	GAPS_H
;prog.bas:118: ZKEY = K
	movf	K,W
	movwf	ZKEY
;prog.bas:120: CASE 250 TO 255
	movlw	250
	subwf	ZKEY,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF13
	movlw	255
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	ZKEY,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase3_1
ENDIF13		
	goto	SysCase3_1Next
SysCase3_1		
;prog.bas:121: ZOUT = 7
	movlw	7
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:122: CASE 240 TO 249
	goto	SysSelectEnd3
SysCase3_1Next		
	movlw	240
	banksel	ZKEY
	subwf	ZKEY,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF14
	movlw	249
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	ZKEY,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase3_2
ENDIF14		
	goto	SysCase3_2Next
SysCase3_2		
;prog.bas:123: ZOUT = 8
	movlw	8
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:124: CASE ELSE
	goto	SysSelectEnd3
SysCase3_2Next		
;prog.bas:125: ZOUT = 9
	movlw	9
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:126: END SELECT
SysSelectEnd3		
;prog.bas:127: BANKED = BANKED * 3 + ZOUT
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
;prog.bas:128: SELECT CASE ZKEY + 3
	movlw	3
	addwf	ZKEY,W
	movwf	SYSSELECT4
;prog.bas:129: CASE 3, 4, 5
	movlw	3
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase4_1
	movlw	4
	banksel	SYSSELECT4
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase4_1
	movlw	5
	banksel	SYSSELECT4
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase4_1
	goto	SysCase4_1Next
SysCase4_1		
;prog.bas:130: PORTB = 0x81
	movlw	0X81
	movwf	PORTB
;prog.bas:131: CASE 6 TO 8
	goto	SysSelectEnd4
SysCase4_1Next		
	movlw	6
	banksel	SYSSELECT4
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF18
	movlw	8
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	SYSSELECT4,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase4_2
ENDIF18		
	goto	SysCase4_2Next
SysCase4_2		
;prog.bas:132: PORTB = 0x42
	movlw	0X42
	movwf	PORTB
;prog.bas:133: CASE 9
	goto	SysSelectEnd4
SysCase4_2Next		
	movlw	9
	banksel	SYSSELECT4
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF19
;prog.bas:134: PORTB = 0x24
	movlw	0X24
	movwf	PORTB
;prog.bas:135: CASE ELSE
	goto	SysSelectEnd4
ENDIF19		
;prog.bas:136: PORTB = 0x18
	movlw	0X18
	movwf	PORTB
;prog.bas:137: END SELECT
SysSelectEnd4		
;prog.bas:138: BANKED = BANKED * 3 + PORTB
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
	movf	PORTB,W
	banksel	SysTemp1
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
;prog.bas:139: SELECT CASE PORTB
	banksel	PORTB
	movf	PORTB,W
	banksel	SYSSELECT5
	movwf	SYSSELECT5
;prog.bas:140: CASE 0x18
	movlw	0X18
	subwf	SYSSELECT5,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF20
;prog.bas:141: ZOUT = 1
	movlw	1
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:142: CASE 0x19 TO 0x1F
	goto	SysSelectEnd5
ENDIF20		
	movlw	0X19
	banksel	SYSSELECT5
	subwf	SYSSELECT5,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF21
	movlw	0X1F
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	SYSSELECT5,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase5_1
ENDIF21		
	goto	SysCase5_1Next
SysCase5_1		
;prog.bas:143: ZOUT = 2
	movlw	2
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:144: CASE 0x20 TO 0x24
	goto	SysSelectEnd5
SysCase5_1Next		
	movlw	0X20
	banksel	SYSSELECT5
	subwf	SYSSELECT5,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF22
	movlw	0X24
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	SYSSELECT5,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase5_2
ENDIF22		
	goto	SysCase5_2Next
SysCase5_2		
;prog.bas:145: ZOUT = 3
	movlw	3
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:146: CASE ELSE
	goto	SysSelectEnd5
SysCase5_2Next		
;prog.bas:147: ZOUT = 4
	movlw	4
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:148: END SELECT
SysSelectEnd5		
;prog.bas:149: BANKED = BANKED * 3 + ZOUT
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
;prog.bas:153: CASE IS < 100
	movlw	100
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	ENDIF23
;prog.bas:154: SELECT CASE K AND 7
	movlw	7
	banksel	SysTemp1
	movwf	SysTemp1
	movf	K,W
	andwf	SysTemp1,W
	movwf	SYSSELECT7
;prog.bas:155: CASE 0
	movlw	0
	subwf	SYSSELECT7,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF85
;prog.bas:156: N = 1
	movlw	1
	banksel	N
	movwf	N
;prog.bas:157: CASE 1
	goto	SysSelectEnd7
ENDIF85		
	movlw	1
	banksel	SYSSELECT7
	subwf	SYSSELECT7,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF86
;prog.bas:158: N = 2
	movlw	2
	banksel	N
	movwf	N
;prog.bas:159: CASE 2
	goto	SysSelectEnd7
ENDIF86		
	movlw	2
	banksel	SYSSELECT7
	subwf	SYSSELECT7,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF87
;prog.bas:160: N = 3
	movlw	3
	banksel	N
	movwf	N
;prog.bas:161: CASE 3 TO 7
	goto	SysSelectEnd7
ENDIF87		
	movlw	3
	banksel	SYSSELECT7
	subwf	SYSSELECT7,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF88
	movlw	7
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	SYSSELECT7,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase7_1
ENDIF88		
	goto	SysCase7_1Next
SysCase7_1		
;prog.bas:162: N = 4
	movlw	4
	banksel	N
	movwf	N
;prog.bas:163: END SELECT
SysCase7_1Next		
SysSelectEnd7		
;prog.bas:164: CASE 200 TO 220, 250
	goto	SysSelectEnd6
ENDIF23		
	movlw	200
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF24
	movlw	220
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase6_1
ENDIF24		
	movlw	250
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase6_1
	goto	SysCase6_1Next
SysCase6_1		
;prog.bas:165: N = 5
	movlw	5
	banksel	N
	movwf	N
;prog.bas:166: CASE ELSE
	goto	SysSelectEnd6
SysCase6_1Next		
;prog.bas:168: CASE 100 TO 103
	movlw	100
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF26
	movlw	103
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase8_1
ENDIF26		
	goto	SysCase8_1Next
SysCase8_1		
;prog.bas:169: N = 6
	movlw	6
	banksel	N
	movwf	N
;prog.bas:170: CASE 104, 105, 106
	goto	SysSelectEnd8
SysCase8_1Next		
	movlw	104
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase8_2
	movlw	105
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase8_2
	movlw	106
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase8_2
	goto	SysCase8_2Next
SysCase8_2		
;prog.bas:171: N = 7
	movlw	7
	banksel	N
	movwf	N
;prog.bas:172: CASE ELSE
	goto	SysSelectEnd8
SysCase8_2Next		
;prog.bas:173: N = 8
	movlw	8
	banksel	N
	movwf	N
;prog.bas:174: END SELECT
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
;prog.bas:179: WKEY = K * 2
	movf	K,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	WKEY_H
	movf	SYSCALCTEMPX,W
	movwf	WKEY
;prog.bas:181: CASE 0
	movf	WKEY,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF30
;prog.bas:182: WV = 1
	movlw	1
	banksel	WV
	movwf	WV
;prog.bas:183: CASE 1 TO 3
	goto	SysSelectEnd9
ENDIF30		
	banksel	WKEY
	movf	WKEY,W
	movwf	SYSCALCTEMPA_H
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMOREOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF31
	banksel	WKEY
	movf	WKEY,W
	movwf	SYSCALCTEMPA_H
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCase9_1
ENDIF31		
	goto	SysCase9_1Next
SysCase9_1		
;prog.bas:184: WV = 2
	movlw	2
	banksel	WV
	movwf	WV
;prog.bas:185: CASE 4, 5, 6
	goto	SysSelectEnd9
SysCase9_1Next		
	banksel	WKEY
	movf	WKEY,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCase9_2
	banksel	WKEY
	movf	WKEY,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCase9_2
	banksel	WKEY
	movf	WKEY,W
	movwf	SYSCALCTEMPA
	movlw	6
	movwf	SYSCALCTEMPB
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCase9_2
	goto	SysCase9_2Next
SysCase9_2		
;prog.bas:186: WV = 3
	movlw	3
	banksel	WV
	movwf	WV
;prog.bas:187: CASE 300 TO 302
	goto	SysSelectEnd9
SysCase9_2Next		
	banksel	WKEY
	movf	WKEY,W
	movwf	SYSCALCTEMPA_H
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMOREOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF35
	banksel	WKEY
	movf	WKEY,W
	movwf	SYSCALCTEMPA_H
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA
	movlw	46
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCase9_3
ENDIF35		
	goto	SysCase9_3Next
SysCase9_3		
;prog.bas:188: WV = 4
	movlw	4
	banksel	WV
	movwf	WV
;prog.bas:189: CASE ELSE
	goto	SysSelectEnd9
SysCase9_3Next		
;prog.bas:190: WV = 5
	movlw	5
	banksel	WV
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
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	STATUS
	bcf	STATUS, C
	banksel	WV
	movf	WV,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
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
;prog.bas:195: CASE 0
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF36
;prog.bas:196: IV = 1
	movlw	1
	banksel	IV
	movwf	IV
;prog.bas:197: CASE 1
	goto	SysSelectEnd10
ENDIF36		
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
	goto	ENDIF37
;prog.bas:198: IV = 2
	movlw	2
	banksel	IV
	movwf	IV
;prog.bas:199: CASE 2
	goto	SysSelectEnd10
ENDIF37		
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
	goto	ENDIF38
;prog.bas:200: IV = 3
	movlw	3
	banksel	IV
	movwf	IV
;prog.bas:201: CASE 3
	goto	SysSelectEnd10
ENDIF38		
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
	goto	ENDIF39
;prog.bas:202: IV = 4
	movlw	4
	banksel	IV
	movwf	IV
;prog.bas:203: CASE ELSE
	goto	SysSelectEnd10
ENDIF39		
;prog.bas:204: IV = 5
	movlw	5
	banksel	IV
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
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	STATUS
	bcf	STATUS, C
	banksel	IV
	movf	IV,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	SIGNEDSUM
	movf	SysTemp2_H,W
	movwf	SIGNEDSUM_H
;prog.bas:207: K = K + 1
	incf	K,F
;prog.bas:208: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:212: OPTION_REG = B'10000000'
	movlw	B'10000000'
	banksel	OPTION_REG
	movwf	OPTION_REG
;prog.bas:213: TICKS = 0: HANDLED = 0: BAD = 0: MK = 0
	clrf	TICKS
	clrf	HANDLED
	banksel	BAD
	clrf	BAD
	banksel	MK
	clrf	MK
;prog.bas:214: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:215: DO
SysDoLoop_S2		
;prog.bas:216: SELECT CASE MK AND 7
	movlw	7
	banksel	SysTemp1
	movwf	SysTemp1
	movf	MK,W
	andwf	SysTemp1,W
	movwf	SYSSELECT11
;prog.bas:217: CASE 0
	movlw	0
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF40
;prog.bas:218: MV = 1
	movlw	1
	banksel	MV
	movwf	MV
;prog.bas:219: CASE 1
	goto	SysSelectEnd11
ENDIF40		
	movlw	1
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF41
;prog.bas:220: MV = 2
	movlw	2
	banksel	MV
	movwf	MV
;prog.bas:221: CASE 2
	goto	SysSelectEnd11
ENDIF41		
	movlw	2
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF42
;prog.bas:222: MV = 3
	movlw	3
	banksel	MV
	movwf	MV
;prog.bas:223: CASE 3
	goto	SysSelectEnd11
ENDIF42		
	movlw	3
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF43
;prog.bas:224: MV = 4
	movlw	4
	banksel	MV
	movwf	MV
;prog.bas:225: CASE 4
	goto	SysSelectEnd11
ENDIF43		
	movlw	4
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF44
;prog.bas:226: MV = 5
	movlw	5
	banksel	MV
	movwf	MV
;prog.bas:227: CASE 5
	goto	SysSelectEnd11
ENDIF44		
	movlw	5
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF45
;prog.bas:228: MV = 6
	movlw	6
	banksel	MV
	movwf	MV
;prog.bas:229: CASE 6
	goto	SysSelectEnd11
ENDIF45		
	movlw	6
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF46
;prog.bas:230: MV = 7
	movlw	7
	banksel	MV
	movwf	MV
;prog.bas:231: CASE 7
	goto	SysSelectEnd11
ENDIF46		
	movlw	7
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF47
;prog.bas:232: MV = 8
	movlw	8
	banksel	MV
	movwf	MV
;prog.bas:233: END SELECT
ENDIF47		
SysSelectEnd11		
;prog.bas:234: IF MV <> (MK AND 7) + 1 THEN BAD = BAD + 1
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
;prog.bas:235: MK = MK + 1
	banksel	MK
	incf	MK,F
;prog.bas:236: LOOP UNTIL TICKS >= 12
	movlw	12
	subwf	TICKS,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:240: PAD = 0
	banksel	PAD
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
;prog.bas:362: CASE 0 TO 9
	movlw	0
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF49
	movlw	9
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_1
ENDIF49		
	goto	SysCase12_1Next
SysCase12_1		
;prog.bas:363: L = 1
	movlw	1
	banksel	L
	movwf	L
;prog.bas:364: CASE 10 TO 19
	goto	SysSelectEnd12
SysCase12_1Next		
	movlw	10
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF50
	movlw	19
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_2
ENDIF50		
	goto	SysCase12_2Next
SysCase12_2		
;prog.bas:365: L = 2
	movlw	2
	banksel	L
	movwf	L
;prog.bas:366: CASE 20 TO 29
	goto	SysSelectEnd12
SysCase12_2Next		
	movlw	20
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF51
	movlw	29
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_3
ENDIF51		
	goto	SysCase12_3Next
SysCase12_3		
;prog.bas:367: L = 3
	movlw	3
	banksel	L
	movwf	L
;prog.bas:368: CASE 30 TO 39
	goto	SysSelectEnd12
SysCase12_3Next		
	movlw	30
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF52
	movlw	39
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_4
ENDIF52		
	goto	SysCase12_4Next
SysCase12_4		
;prog.bas:369: L = 4
	movlw	4
	banksel	L
	movwf	L
;prog.bas:370: CASE 40 TO 49
	goto	SysSelectEnd12
SysCase12_4Next		
	movlw	40
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF53
	movlw	49
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_5
ENDIF53		
	goto	SysCase12_5Next
SysCase12_5		
;prog.bas:371: L = 5
	movlw	5
	banksel	L
	movwf	L
;prog.bas:372: CASE 50 TO 59
	goto	SysSelectEnd12
SysCase12_5Next		
	movlw	50
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF54
	movlw	59
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_6
ENDIF54		
	goto	SysCase12_6Next
SysCase12_6		
;prog.bas:373: L = 6
	movlw	6
	banksel	L
	movwf	L
;prog.bas:374: CASE 60 TO 69
	goto	SysSelectEnd12
SysCase12_6Next		
	movlw	60
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF55
	movlw	69
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_7
ENDIF55		
	goto	SysCase12_7Next
SysCase12_7		
;prog.bas:375: L = 7
	movlw	7
	banksel	L
	movwf	L
;prog.bas:376: CASE 70 TO 79
	goto	SysSelectEnd12
SysCase12_7Next		
	movlw	70
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF56
	movlw	79
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_8
ENDIF56		
	goto	SysCase12_8Next
SysCase12_8		
;prog.bas:377: L = 8
	movlw	8
	banksel	L
	movwf	L
;prog.bas:378: CASE 80 TO 89
	goto	SysSelectEnd12
SysCase12_8Next		
	movlw	80
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF57
	movlw	89
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_9
ENDIF57		
	goto	SysCase12_9Next
SysCase12_9		
;prog.bas:379: L = 9
	movlw	9
	banksel	L
	movwf	L
;prog.bas:380: CASE 90 TO 99
	goto	SysSelectEnd12
SysCase12_9Next		
	movlw	90
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF58
	movlw	99
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_10
ENDIF58		
	goto	SysCase12_10Next
SysCase12_10		
;prog.bas:381: L = 10
	movlw	10
	banksel	L
	movwf	L
;prog.bas:382: CASE 100 TO 109
	goto	SysSelectEnd12
SysCase12_10Next		
	movlw	100
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF59
	movlw	109
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_11
ENDIF59		
	goto	SysCase12_11Next
SysCase12_11		
;prog.bas:383: L = 11
	movlw	11
	banksel	L
	movwf	L
;prog.bas:384: CASE 110 TO 119
	goto	SysSelectEnd12
SysCase12_11Next		
	movlw	110
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF60
	movlw	119
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_12
ENDIF60		
	goto	SysCase12_12Next
SysCase12_12		
;prog.bas:385: L = 12
	movlw	12
	banksel	L
	movwf	L
;prog.bas:386: CASE 120 TO 127
	goto	SysSelectEnd12
SysCase12_12Next		
	movlw	120
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF61
	movlw	127
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase12_13
ENDIF61		
	goto	SysCase12_13Next
SysCase12_13		
;prog.bas:387: L = 13
	movlw	13
	banksel	L
	movwf	L
;prog.bas:388: CASE ELSE
	goto	SysSelectEnd12
SysCase12_13Next		
;prog.bas:389: L = 0
	banksel	L
	clrf	L
;prog.bas:390: END SELECT
SysSelectEnd12		
;prog.bas:391: LONGSUM = LONGSUM * 3 + L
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
	banksel	STATUS
	bcf	STATUS, C
	banksel	L
	movf	L,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	LONGSUM
	movf	SysTemp2_H,W
	movwf	LONGSUM_H
;prog.bas:392: K = K + 1
	incf	K,F
;prog.bas:393: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:394: TABLESTART = 0
	banksel	TABLESTART
	clrf	TABLESTART
	movlw	LOW SYSSELECTDATA12
	movwf	TABLESTART
;prog.bas:397: CROSSES = 0
	clrf	CROSSES
;prog.bas:398: IF TABLESTART > 128 THEN CROSSES = 1
	movlw	128
	movwf	SysIFTemp
	movf	TABLESTART,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	ENDIF62
	movlw	1
	banksel	CROSSES
	movwf	CROSSES
ENDIF62		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
	banksel	SysIFTemp
	movf	SysIFTemp, W
	movwf	SysIntSave1
;prog.bas:214: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
	call	TICK
SysIntNext1		
	banksel	SysIntSave1
	movf	SysIntSave1, W
	movwf	SysIFTemp
	banksel	STATUS
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:39: FUNCTION SEGMENTS(NUMBER)
FN_SEGMENTS		
;prog.bas:41: CASE 0
	movlw	0
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF63
;prog.bas:42: SEGMENTS = 0x3F
	movlw	0X3F
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:43: CASE 1
	goto	SysSelectEnd13
ENDIF63		
	movlw	1
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF64
;prog.bas:44: SEGMENTS = 0x06
	movlw	0X06
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:45: CASE 2
	goto	SysSelectEnd13
ENDIF64		
	movlw	2
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF65
;prog.bas:46: SEGMENTS = 0x5B
	movlw	0X5B
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:47: CASE 3
	goto	SysSelectEnd13
ENDIF65		
	movlw	3
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF66
;prog.bas:48: SEGMENTS = 0x4F
	movlw	0X4F
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:49: CASE 4
	goto	SysSelectEnd13
ENDIF66		
	movlw	4
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF67
;prog.bas:50: SEGMENTS = 0x66
	movlw	0X66
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:51: CASE 5
	goto	SysSelectEnd13
ENDIF67		
	movlw	5
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF68
;prog.bas:52: SEGMENTS = 0x6D
	movlw	0X6D
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:53: CASE 6
	goto	SysSelectEnd13
ENDIF68		
	movlw	6
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF69
;prog.bas:54: SEGMENTS = 0x7D
	movlw	0X7D
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:55: CASE 7
	goto	SysSelectEnd13
ENDIF69		
	movlw	7
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF70
;prog.bas:56: SEGMENTS = 0x07
	movlw	0X07
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:57: CASE 8
	goto	SysSelectEnd13
ENDIF70		
	movlw	8
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF71
;prog.bas:58: SEGMENTS = 0x7F
	movlw	0X7F
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:59: CASE ELSE
	goto	SysSelectEnd13
ENDIF71		
;prog.bas:60: SEGMENTS = 0x6F
	movlw	0X6F
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:61: END SELECT
SysSelectEnd13		
;prog.bas:39: FUNCTION SEGMENTS(NUMBER)
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:78: SUB SysCompEqual16
SYSCOMPEQUAL16		
;compare.h:80: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
;compare.h:87: btfsc STATUS,2
	banksel	STATUS
	btfsc	STATUS,2
	movlw	255
;compare.h:89: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:78: SUB SysCompEqual16
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:136: SUB SysCompLessOrEqual16
SYSCOMPLESSOREQUAL16		
;compare.h:138: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
;compare.h:140: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSCOMPLE16DONE
;compare.h:142: movf SysCalcTempA_H,0
	banksel	SYSCALCTEMPA_H
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPLE16DONE		
	movlw	0
;compare.h:146: btfsc STATUS,0
	banksel	STATUS
	btfsc	STATUS,0
	movlw	255
;compare.h:148: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:136: SUB SysCompLessOrEqual16
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:151: SUB SysCompMoreOrEqual16
SYSCOMPMOREOREQUAL16		
;compare.h:153: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
;compare.h:155: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSCOMPGE16DONE
;compare.h:157: movf SysCalcTempB_H,0
	banksel	SYSCALCTEMPB_H
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPGE16DONE		
	movlw	0
;compare.h:161: btfsc STATUS,0
	banksel	STATUS
	btfsc	STATUS,0
	movlw	255
;compare.h:163: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:151: SUB SysCompMoreOrEqual16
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
		
;prog.bas:64: SUB TICK
TICK		
;prog.bas:65: TICKS = TICKS + 1
	banksel	TICKS
	incf	TICKS,F
;prog.bas:67: CASE 1, 2, 3
	movlw	1
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase14_1
	movlw	2
	banksel	TICKS
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase14_1
	movlw	3
	banksel	TICKS
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysCase14_1
	goto	SysCase14_1Next
SysCase14_1		
;prog.bas:68: HV = 5
	movlw	5
	banksel	HV
	movwf	HV
;prog.bas:69: CASE 4 TO 9
	goto	SysSelectEnd14
SysCase14_1Next		
	movlw	4
	banksel	TICKS
	subwf	TICKS,W
	banksel	STATUS
	btfss	STATUS, C
	goto	ENDIF75
	movlw	9
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	TICKS,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase14_2
ENDIF75		
	goto	SysCase14_2Next
SysCase14_2		
;prog.bas:70: HV = 6
	movlw	6
	banksel	HV
	movwf	HV
;prog.bas:71: CASE 10
	goto	SysSelectEnd14
SysCase14_2Next		
	movlw	10
	banksel	TICKS
	subwf	TICKS,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF76
;prog.bas:72: HV = 7
	movlw	7
	banksel	HV
	movwf	HV
;prog.bas:73: CASE ELSE
	goto	SysSelectEnd14
ENDIF76		
;prog.bas:74: HV = 8
	movlw	8
	banksel	HV
	movwf	HV
;prog.bas:75: END SELECT
SysSelectEnd14		
;prog.bas:76: HANDLED = HANDLED + HV
	movf	HV,W
	addwf	HANDLED,F
;prog.bas:77: IF TICKS = 12 THEN INTCON.5 = 0
	movlw	12
	subwf	TICKS,W
	banksel	STATUS
	btfsc	STATUS, Z
	bcf	INTCON,5
	return	
		
;********************************************************************************

 END
