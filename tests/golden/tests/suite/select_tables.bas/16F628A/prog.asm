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
;prog.bas:35: FILLER(0) = 0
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
;prog.bas:85: R = 99
	movlw	99
	movwf	R
;prog.bas:87: CASE 10 TO 12: R = 1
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
;prog.bas:88: CASE 13
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	13
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:89: R = 2
	movlw	2
	banksel	R
	movwf	R
;prog.bas:90: CASE 14, 15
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
;prog.bas:91: R = 3
	movlw	3
	banksel	R
	movwf	R
;prog.bas:92: CASE 16 TO 20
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
;prog.bas:93: R = 4
	movlw	4
	banksel	R
	movwf	R
;prog.bas:94: END SELECT
SysCase1_3Next		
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
;prog.bas:99: CASE 3
	movlw	3
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF6
;prog.bas:100: G = 10
	movlw	10
	banksel	G
	movwf	G
;prog.bas:101: CASE 5, 7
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
;prog.bas:102: G = 20
	movlw	20
	banksel	G
	movwf	G
;prog.bas:103: CASE 9
	goto	SysSelectEnd2
SysCase2_1Next		
	movlw	9
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF9
;prog.bas:104: G = 30
	movlw	30
	banksel	G
	movwf	G
;prog.bas:105: CASE 4
	goto	SysSelectEnd2
ENDIF9		
	movlw	4
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF10
;prog.bas:106: G = 40
	movlw	40
	banksel	G
	movwf	G
;prog.bas:107: CASE 12
	goto	SysSelectEnd2
ENDIF10		
	movlw	12
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF11
;prog.bas:108: G = 50
	movlw	50
	banksel	G
	movwf	G
;prog.bas:109: CASE 5
	goto	SysSelectEnd2
ENDIF11		
	movlw	5
	banksel	K
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF12
;prog.bas:110: G = 70
	movlw	70
	banksel	G
	movwf	G
;prog.bas:111: CASE ELSE
	goto	SysSelectEnd2
ENDIF12		
;prog.bas:112: G = 60
	movlw	60
	banksel	G
	movwf	G
;prog.bas:113: END SELECT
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
;prog.bas:117: ZKEY = K
	movf	K,W
	movwf	ZKEY
;prog.bas:119: CASE 250 TO 255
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
;prog.bas:120: ZOUT = 7
	movlw	7
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:121: CASE 240 TO 249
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
;prog.bas:122: ZOUT = 8
	movlw	8
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:123: CASE ELSE
	goto	SysSelectEnd3
SysCase3_2Next		
;prog.bas:124: ZOUT = 9
	movlw	9
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:125: END SELECT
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
;prog.bas:127: SELECT CASE ZKEY + 3
	movlw	3
	addwf	ZKEY,W
	movwf	SYSSELECT4
;prog.bas:128: CASE 3, 4, 5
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
;prog.bas:129: PORTB = 0x81
	movlw	0X81
	movwf	PORTB
;prog.bas:130: CASE 6 TO 8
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
;prog.bas:131: PORTB = 0x42
	movlw	0X42
	movwf	PORTB
;prog.bas:132: CASE 9
	goto	SysSelectEnd4
SysCase4_2Next		
	movlw	9
	banksel	SYSSELECT4
	subwf	SYSSELECT4,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF19
;prog.bas:133: PORTB = 0x24
	movlw	0X24
	movwf	PORTB
;prog.bas:134: CASE ELSE
	goto	SysSelectEnd4
ENDIF19		
;prog.bas:135: PORTB = 0x18
	movlw	0X18
	movwf	PORTB
;prog.bas:136: END SELECT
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
;prog.bas:138: SELECT CASE PORTB
	banksel	PORTB
	movf	PORTB,W
	banksel	SYSSELECT5
	movwf	SYSSELECT5
;prog.bas:139: CASE 0x18
	movlw	0X18
	subwf	SYSSELECT5,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF20
;prog.bas:140: ZOUT = 1
	movlw	1
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:141: CASE 0x19 TO 0x1F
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
;prog.bas:142: ZOUT = 2
	movlw	2
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:143: CASE 0x20 TO 0x24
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
;prog.bas:144: ZOUT = 3
	movlw	3
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:145: CASE ELSE
	goto	SysSelectEnd5
SysCase5_2Next		
;prog.bas:146: ZOUT = 4
	movlw	4
	banksel	ZOUT
	movwf	ZOUT
;prog.bas:147: END SELECT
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
;prog.bas:152: CASE IS < 100
	movlw	100
	subwf	K,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	ENDIF23
;prog.bas:153: SELECT CASE K AND 7
	movlw	7
	banksel	SysTemp1
	movwf	SysTemp1
	movf	K,W
	andwf	SysTemp1,W
	movwf	SYSSELECT7
;prog.bas:154: CASE 0
	movlw	0
	subwf	SYSSELECT7,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF85
;prog.bas:155: N = 1
	movlw	1
	banksel	N
	movwf	N
;prog.bas:156: CASE 1
	goto	SysSelectEnd7
ENDIF85		
	movlw	1
	banksel	SYSSELECT7
	subwf	SYSSELECT7,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF86
;prog.bas:157: N = 2
	movlw	2
	banksel	N
	movwf	N
;prog.bas:158: CASE 2
	goto	SysSelectEnd7
ENDIF86		
	movlw	2
	banksel	SYSSELECT7
	subwf	SYSSELECT7,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF87
;prog.bas:159: N = 3
	movlw	3
	banksel	N
	movwf	N
;prog.bas:160: CASE 3 TO 7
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
;prog.bas:161: N = 4
	movlw	4
	banksel	N
	movwf	N
;prog.bas:162: END SELECT
SysCase7_1Next		
SysSelectEnd7		
;prog.bas:163: CASE 200 TO 220, 250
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
;prog.bas:164: N = 5
	movlw	5
	banksel	N
	movwf	N
;prog.bas:165: CASE ELSE
	goto	SysSelectEnd6
SysCase6_1Next		
;prog.bas:167: CASE 100 TO 103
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
;prog.bas:168: N = 6
	movlw	6
	banksel	N
	movwf	N
;prog.bas:169: CASE 104, 105, 106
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
;prog.bas:170: N = 7
	movlw	7
	banksel	N
	movwf	N
;prog.bas:171: CASE ELSE
	goto	SysSelectEnd8
SysCase8_2Next		
;prog.bas:172: N = 8
	movlw	8
	banksel	N
	movwf	N
;prog.bas:173: END SELECT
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
;prog.bas:178: WKEY = K * 2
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
;prog.bas:180: CASE 0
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
;prog.bas:181: WV = 1
	movlw	1
	banksel	WV
	movwf	WV
;prog.bas:182: CASE 1 TO 3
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
;prog.bas:183: WV = 2
	movlw	2
	banksel	WV
	movwf	WV
;prog.bas:184: CASE 4, 5, 6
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
;prog.bas:185: WV = 3
	movlw	3
	banksel	WV
	movwf	WV
;prog.bas:186: CASE 300 TO 302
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
	goto	ENDIF36
;prog.bas:195: IV = 1
	movlw	1
	banksel	IV
	movwf	IV
;prog.bas:196: CASE 1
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
;prog.bas:197: IV = 2
	movlw	2
	banksel	IV
	movwf	IV
;prog.bas:198: CASE 2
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
;prog.bas:199: IV = 3
	movlw	3
	banksel	IV
	movwf	IV
;prog.bas:200: CASE 3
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
;prog.bas:201: IV = 4
	movlw	4
	banksel	IV
	movwf	IV
;prog.bas:202: CASE ELSE
	goto	SysSelectEnd10
ENDIF39		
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
;prog.bas:206: K = K + 1
	incf	K,F
;prog.bas:207: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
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
;prog.bas:216: CASE 0
	movlw	0
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF40
;prog.bas:217: MV = 1
	movlw	1
	banksel	MV
	movwf	MV
;prog.bas:218: CASE 1
	goto	SysSelectEnd11
ENDIF40		
	movlw	1
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF41
;prog.bas:219: MV = 2
	movlw	2
	banksel	MV
	movwf	MV
;prog.bas:220: CASE 2
	goto	SysSelectEnd11
ENDIF41		
	movlw	2
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF42
;prog.bas:221: MV = 3
	movlw	3
	banksel	MV
	movwf	MV
;prog.bas:222: CASE 3
	goto	SysSelectEnd11
ENDIF42		
	movlw	3
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF43
;prog.bas:223: MV = 4
	movlw	4
	banksel	MV
	movwf	MV
;prog.bas:224: CASE 4
	goto	SysSelectEnd11
ENDIF43		
	movlw	4
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF44
;prog.bas:225: MV = 5
	movlw	5
	banksel	MV
	movwf	MV
;prog.bas:226: CASE 5
	goto	SysSelectEnd11
ENDIF44		
	movlw	5
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF45
;prog.bas:227: MV = 6
	movlw	6
	banksel	MV
	movwf	MV
;prog.bas:228: CASE 6
	goto	SysSelectEnd11
ENDIF45		
	movlw	6
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF46
;prog.bas:229: MV = 7
	movlw	7
	banksel	MV
	movwf	MV
;prog.bas:230: CASE 7
	goto	SysSelectEnd11
ENDIF46		
	movlw	7
	banksel	SYSSELECT11
	subwf	SYSSELECT11,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF47
;prog.bas:231: MV = 8
	movlw	8
	banksel	MV
	movwf	MV
;prog.bas:232: END SELECT
ENDIF47		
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
	movlw	3
	addwf	PAD,F
;prog.bas:241: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:242: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:243: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:244: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:245: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:246: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:247: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:248: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:249: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:250: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:251: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:252: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:253: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:254: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:255: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:256: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:257: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:258: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:259: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:260: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:261: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:262: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:263: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:264: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:265: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:266: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:267: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:268: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:269: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:270: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:271: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:272: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:273: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:274: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:275: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:276: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:277: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:278: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:279: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:280: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:281: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:282: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:283: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:284: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:285: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:286: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:287: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:288: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:289: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:290: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:291: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:292: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:293: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:294: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:295: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:296: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:297: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:298: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:299: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:300: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:301: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:302: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:303: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:304: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:305: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:306: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:307: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:308: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:309: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:310: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:311: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:312: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:313: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:314: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:315: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:316: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:317: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:318: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:319: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:320: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:321: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:322: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:323: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:324: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:325: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:326: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:327: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:328: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:329: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:330: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:331: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:332: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:333: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:334: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:335: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:336: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:337: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:338: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:339: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:340: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:341: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:342: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:343: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:344: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:345: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:346: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:347: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:348: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:349: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:350: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:351: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:352: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:353: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:354: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:355: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:356: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:357: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:358: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:359: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:360: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:361: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:362: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:363: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:364: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:365: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:366: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:367: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:368: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:369: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:370: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:371: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:372: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:373: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:374: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:375: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:376: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:377: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:378: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:379: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:380: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:381: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:382: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:383: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:384: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:385: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:386: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:387: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:388: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:389: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:390: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:391: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:392: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:393: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:394: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:395: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:396: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:397: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:398: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:399: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:400: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:401: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:402: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:403: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:404: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:405: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:406: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:407: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:408: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:409: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:410: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:411: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:412: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:413: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:414: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:415: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:416: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:417: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:418: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:419: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:420: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:421: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:422: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:423: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:424: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:425: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:426: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:427: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:428: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:429: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:430: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:431: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:432: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:433: LONGSUM = 0
	clrf	LONGSUM_H
	clrf	LONGSUM
;prog.bas:434: K = 0
	clrf	K
;prog.bas:435: DO
SysDoLoop_S3		
;prog.bas:437: CASE 0 TO 9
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
;prog.bas:438: L = 1
	movlw	1
	banksel	L
	movwf	L
;prog.bas:439: CASE 10 TO 19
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
;prog.bas:440: L = 2
	movlw	2
	banksel	L
	movwf	L
;prog.bas:441: CASE 20 TO 29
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
;prog.bas:442: L = 3
	movlw	3
	banksel	L
	movwf	L
;prog.bas:443: CASE 30 TO 39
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
;prog.bas:444: L = 4
	movlw	4
	banksel	L
	movwf	L
;prog.bas:445: CASE 40 TO 49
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
;prog.bas:446: L = 5
	movlw	5
	banksel	L
	movwf	L
;prog.bas:447: CASE 50 TO 59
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
;prog.bas:448: L = 6
	movlw	6
	banksel	L
	movwf	L
;prog.bas:449: CASE 60 TO 69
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
;prog.bas:450: L = 7
	movlw	7
	banksel	L
	movwf	L
;prog.bas:451: CASE 70 TO 79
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
;prog.bas:452: L = 8
	movlw	8
	banksel	L
	movwf	L
;prog.bas:453: CASE 80 TO 89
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
;prog.bas:454: L = 9
	movlw	9
	banksel	L
	movwf	L
;prog.bas:455: CASE 90 TO 99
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
;prog.bas:456: L = 10
	movlw	10
	banksel	L
	movwf	L
;prog.bas:457: CASE 100 TO 109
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
;prog.bas:458: L = 11
	movlw	11
	banksel	L
	movwf	L
;prog.bas:459: CASE 110 TO 119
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
;prog.bas:460: L = 12
	movlw	12
	banksel	L
	movwf	L
;prog.bas:461: CASE 120 TO 127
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
;prog.bas:462: L = 13
	movlw	13
	banksel	L
	movwf	L
;prog.bas:463: CASE ELSE
	goto	SysSelectEnd12
SysCase12_13Next		
;prog.bas:464: L = 0
	banksel	L
	clrf	L
;prog.bas:465: END SELECT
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
;prog.bas:467: K = K + 1
	incf	K,F
;prog.bas:468: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:469: TABLESTART = 0
	banksel	TABLESTART
	clrf	TABLESTART
	movlw	LOW SYSSELECTDATA12
	movwf	TABLESTART
;prog.bas:472: CROSSES = 0
	clrf	CROSSES
;prog.bas:473: IF TABLESTART > 128 THEN CROSSES = 1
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
;prog.bas:213: ON INTERRUPT Timer0Overflow CALL TICK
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
		
;prog.bas:38: FUNCTION SEGMENTS(NUMBER)
FN_SEGMENTS		
;prog.bas:40: CASE 0
	movlw	0
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF63
;prog.bas:41: SEGMENTS = 0x3F
	movlw	0X3F
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:42: CASE 1
	goto	SysSelectEnd13
ENDIF63		
	movlw	1
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF64
;prog.bas:43: SEGMENTS = 0x06
	movlw	0X06
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:44: CASE 2
	goto	SysSelectEnd13
ENDIF64		
	movlw	2
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF65
;prog.bas:45: SEGMENTS = 0x5B
	movlw	0X5B
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:46: CASE 3
	goto	SysSelectEnd13
ENDIF65		
	movlw	3
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF66
;prog.bas:47: SEGMENTS = 0x4F
	movlw	0X4F
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:48: CASE 4
	goto	SysSelectEnd13
ENDIF66		
	movlw	4
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF67
;prog.bas:49: SEGMENTS = 0x66
	movlw	0X66
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:50: CASE 5
	goto	SysSelectEnd13
ENDIF67		
	movlw	5
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF68
;prog.bas:51: SEGMENTS = 0x6D
	movlw	0X6D
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:52: CASE 6
	goto	SysSelectEnd13
ENDIF68		
	movlw	6
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF69
;prog.bas:53: SEGMENTS = 0x7D
	movlw	0X7D
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:54: CASE 7
	goto	SysSelectEnd13
ENDIF69		
	movlw	7
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF70
;prog.bas:55: SEGMENTS = 0x07
	movlw	0X07
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:56: CASE 8
	goto	SysSelectEnd13
ENDIF70		
	movlw	8
	banksel	NUMBER
	subwf	NUMBER,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF71
;prog.bas:57: SEGMENTS = 0x7F
	movlw	0X7F
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:58: CASE ELSE
	goto	SysSelectEnd13
ENDIF71		
;prog.bas:59: SEGMENTS = 0x6F
	movlw	0X6F
	banksel	SEGMENTS
	movwf	SEGMENTS
;prog.bas:60: END SELECT
SysSelectEnd13		
;prog.bas:38: FUNCTION SEGMENTS(NUMBER)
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
		
;prog.bas:63: SUB TICK
TICK		
;prog.bas:64: TICKS = TICKS + 1
	banksel	TICKS
	incf	TICKS,F
;prog.bas:66: CASE 1, 2, 3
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
;prog.bas:67: HV = 5
	movlw	5
	banksel	HV
	movwf	HV
;prog.bas:68: CASE 4 TO 9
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
;prog.bas:69: HV = 6
	movlw	6
	banksel	HV
	movwf	HV
;prog.bas:70: CASE 10
	goto	SysSelectEnd14
SysCase14_2Next		
	movlw	10
	banksel	TICKS
	subwf	TICKS,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF76
;prog.bas:71: HV = 7
	movlw	7
	banksel	HV
	movwf	HV
;prog.bas:72: CASE ELSE
	goto	SysSelectEnd14
ENDIF76		
;prog.bas:73: HV = 8
	movlw	8
	banksel	HV
	movwf	HV
;prog.bas:74: END SELECT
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
