;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BAD	equ	32
BANKED	equ	33
BANKED_H	equ	34
CROSSES	equ	35
DENSE	equ	36
DENSE_H	equ	127
G	equ	160
GAPS	equ	161
GAPS_H	equ	162
HANDLED	equ	163
HV	equ	164
IKEY	equ	165
IKEY_H	equ	166
IV	equ	167
K	equ	168
L	equ	169
LONGSUM	equ	170
LONGSUM_H	equ	171
MK	equ	172
MV	equ	173
N	equ	174
NESTED	equ	175
NESTED_H	equ	176
NUMBER	equ	177
PAD	equ	178
R	equ	179
RANGED	equ	180
RANGED_H	equ	181
SEGMENTS	equ	182
SIGNEDSUM	equ	183
SIGNEDSUM_H	equ	184
SysArrayTemp1	equ	185
SYSCALCTEMPA	equ	186
SYSCALCTEMPA_H	equ	187
SYSCALCTEMPB	equ	188
SYSCALCTEMPB_H	equ	189
SYSCALCTEMPX	equ	190
SYSCALCTEMPX_H	equ	191
SYSDIVLOOP	equ	192
SysIFTemp	equ	193
SysIntSave1	equ	194
SYSSELECT11	equ	195
SYSSELECT4	equ	196
SYSSELECT5	equ	197
SYSSELECT7	equ	198
SysTemp1	equ	199
SysTemp1_H	equ	200
SysTemp2	equ	201
SysTemp2_H	equ	202
SysTemp3	equ	203
SysWideTemp1	equ	204
SysWideTemp1_H	equ	205
TABLESTART	equ	206
TICKS	equ	207
WIDESUM	equ	208
WIDESUM_H	equ	209
WKEY	equ	210
WKEY_H	equ	211
WV	equ	212
ZKEY	equ	213
ZOUT	equ	214

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
;Save the context, run the handlers in bank 0 and page 0, restore the context
	movlw	high SysInterruptHandler
	movwf	PCLATH
	call	SysInterruptHandler
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
;prog.bas:35: FILLER(0) = 0
	banksel	SysArrayTemp1
	clrf	SysArrayTemp1
	movlw	37
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:36: DIR PORTB OUT
	clrf	TRISB
;prog.bas:79: DENSE = 0: RANGED = 0: GAPS = 0: NESTED = 0: BANKED = 0: WIDESUM = 0: SIGNEDSUM = 0
	clrf	DENSE_H
	banksel	DENSE
	clrf	DENSE
	banksel	RANGED_H
	clrf	RANGED_H
	clrf	RANGED
	clrf	GAPS_H
	clrf	GAPS
	clrf	NESTED_H
	clrf	NESTED
	banksel	BANKED_H
	clrf	BANKED_H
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
	movf	K,W
	movwf	NUMBER
	banksel	STATUS
	call	FN_SEGMENTS
	movf	DENSE,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	DENSE_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16ENH
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SEGMENTS,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	banksel	DENSE
	movwf	DENSE
	banksel	SysTemp2_H
	movf	SysTemp2_H,W
	movwf	DENSE_H
;prog.bas:85: R = 99
	movlw	99
	movwf	R
;prog.bas:87: CASE 10 TO 12: R = 1
	movlw	10
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF1
	movlw	12
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase1_1
ENDIF1		
	goto	SysCase1_1Next
SysCase1_1		
	movlw	1
	movwf	R
;prog.bas:88: CASE 13
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	13
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:89: R = 2
	movlw	2
	movwf	R
;prog.bas:90: CASE 14, 15
	goto	SysSelectEnd1
ENDIF2		
	movlw	14
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_2
	movlw	15
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_2
	goto	SysCase1_2Next
SysCase1_2		
;prog.bas:91: R = 3
	movlw	3
	movwf	R
;prog.bas:92: CASE 16 TO 20
	goto	SysSelectEnd1
SysCase1_2Next		
	movlw	16
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF5
	movlw	20
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase1_3
ENDIF5		
	goto	SysCase1_3Next
SysCase1_3		
;prog.bas:93: R = 4
	movlw	4
	movwf	R
;prog.bas:94: END SELECT
SysCase1_3Next		
SysSelectEnd1		
;prog.bas:95: RANGED = RANGED * 3 + R
	movf	RANGED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	RANGED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16ENH
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	R,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	RANGED
	movf	SysTemp2_H,W
	movwf	RANGED_H
;prog.bas:99: CASE 3
	movlw	3
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF6
;prog.bas:100: G = 10
	movlw	10
	movwf	G
;prog.bas:101: CASE 5, 7
	goto	SysSelectEnd2
ENDIF6		
	movlw	5
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase2_1
	movlw	7
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase2_1
	goto	SysCase2_1Next
SysCase2_1		
;prog.bas:102: G = 20
	movlw	20
	movwf	G
;prog.bas:103: CASE 9
	goto	SysSelectEnd2
SysCase2_1Next		
	movlw	9
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF9
;prog.bas:104: G = 30
	movlw	30
	movwf	G
;prog.bas:105: CASE 4
	goto	SysSelectEnd2
ENDIF9		
	movlw	4
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF10
;prog.bas:106: G = 40
	movlw	40
	movwf	G
;prog.bas:107: CASE 12
	goto	SysSelectEnd2
ENDIF10		
	movlw	12
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF11
;prog.bas:108: G = 50
	movlw	50
	movwf	G
;prog.bas:109: CASE 5
	goto	SysSelectEnd2
ENDIF11		
	movlw	5
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF12
;prog.bas:110: G = 70
	movlw	70
	movwf	G
;prog.bas:111: CASE ELSE
	goto	SysSelectEnd2
ENDIF12		
;prog.bas:112: G = 60
	movlw	60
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
	call	SYSMULTSUB16ENH
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	G,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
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
	btfss	STATUS, C
	goto	ENDIF13
	movlw	255
	movwf	SysIFTemp
	movf	ZKEY,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase3_1
ENDIF13		
	goto	SysCase3_1Next
SysCase3_1		
;prog.bas:120: ZOUT = 7
	movlw	7
	movwf	ZOUT
;prog.bas:121: CASE 240 TO 249
	goto	SysSelectEnd3
SysCase3_1Next		
	movlw	240
	subwf	ZKEY,W
	btfss	STATUS, C
	goto	ENDIF14
	movlw	249
	movwf	SysIFTemp
	movf	ZKEY,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase3_2
ENDIF14		
	goto	SysCase3_2Next
SysCase3_2		
;prog.bas:122: ZOUT = 8
	movlw	8
	movwf	ZOUT
;prog.bas:123: CASE ELSE
	goto	SysSelectEnd3
SysCase3_2Next		
;prog.bas:124: ZOUT = 9
	movlw	9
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
	banksel	BANKED_H
	movf	BANKED_H,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16ENH
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	ZOUT,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	banksel	BANKED
	movwf	BANKED
	banksel	SysTemp2_H
	movf	SysTemp2_H,W
	banksel	BANKED_H
	movwf	BANKED_H
;prog.bas:127: SELECT CASE ZKEY + 3
	movlw	3
	banksel	ZKEY
	addwf	ZKEY,W
	movwf	SYSSELECT4
;prog.bas:128: CASE 3, 4, 5
	movlw	3
	subwf	SYSSELECT4,W
	btfsc	STATUS, Z
	goto	SysCase4_1
	movlw	4
	subwf	SYSSELECT4,W
	btfsc	STATUS, Z
	goto	SysCase4_1
	movlw	5
	subwf	SYSSELECT4,W
	btfsc	STATUS, Z
	goto	SysCase4_1
	goto	SysCase4_1Next
SysCase4_1		
;prog.bas:129: PORTB = 0x81
	movlw	0X81
	banksel	PORTB
	movwf	PORTB
;prog.bas:130: CASE 6 TO 8
	goto	SysSelectEnd4
SysCase4_1Next		
	movlw	6
	subwf	SYSSELECT4,W
	btfss	STATUS, C
	goto	ENDIF18
	movlw	8
	movwf	SysIFTemp
	movf	SYSSELECT4,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase4_2
ENDIF18		
	goto	SysCase4_2Next
SysCase4_2		
;prog.bas:131: PORTB = 0x42
	movlw	0X42
	banksel	PORTB
	movwf	PORTB
;prog.bas:132: CASE 9
	goto	SysSelectEnd4
SysCase4_2Next		
	movlw	9
	subwf	SYSSELECT4,W
	btfss	STATUS, Z
	goto	ENDIF19
;prog.bas:133: PORTB = 0x24
	movlw	0X24
	banksel	PORTB
	movwf	PORTB
;prog.bas:134: CASE ELSE
	goto	SysSelectEnd4
ENDIF19		
;prog.bas:135: PORTB = 0x18
	movlw	0X18
	banksel	PORTB
	movwf	PORTB
;prog.bas:136: END SELECT
SysSelectEnd4		
;prog.bas:137: BANKED = BANKED * 3 + PORTB
	movf	BANKED,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	banksel	BANKED_H
	movf	BANKED_H,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16ENH
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	PORTB
	movf	PORTB,W
	banksel	SysTemp1
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	banksel	BANKED
	movwf	BANKED
	banksel	SysTemp2_H
	movf	SysTemp2_H,W
	banksel	BANKED_H
	movwf	BANKED_H
;prog.bas:138: SELECT CASE PORTB
	movf	PORTB,W
	banksel	SYSSELECT5
	movwf	SYSSELECT5
;prog.bas:139: CASE 0x18
	movlw	0X18
	subwf	SYSSELECT5,W
	btfss	STATUS, Z
	goto	ENDIF20
;prog.bas:140: ZOUT = 1
	movlw	1
	movwf	ZOUT
;prog.bas:141: CASE 0x19 TO 0x1F
	goto	SysSelectEnd5
ENDIF20		
	movlw	0X19
	subwf	SYSSELECT5,W
	btfss	STATUS, C
	goto	ENDIF21
	movlw	0X1F
	movwf	SysIFTemp
	movf	SYSSELECT5,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase5_1
ENDIF21		
	goto	SysCase5_1Next
SysCase5_1		
;prog.bas:142: ZOUT = 2
	movlw	2
	movwf	ZOUT
;prog.bas:143: CASE 0x20 TO 0x24
	goto	SysSelectEnd5
SysCase5_1Next		
	movlw	0X20
	subwf	SYSSELECT5,W
	btfss	STATUS, C
	goto	ENDIF22
	movlw	0X24
	movwf	SysIFTemp
	movf	SYSSELECT5,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase5_2
ENDIF22		
	goto	SysCase5_2Next
SysCase5_2		
;prog.bas:144: ZOUT = 3
	movlw	3
	movwf	ZOUT
;prog.bas:145: CASE ELSE
	goto	SysSelectEnd5
SysCase5_2Next		
;prog.bas:146: ZOUT = 4
	movlw	4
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
	banksel	BANKED_H
	movf	BANKED_H,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16ENH
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	ZOUT,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	banksel	BANKED
	movwf	BANKED
	banksel	SysTemp2_H
	movf	SysTemp2_H,W
	banksel	BANKED_H
	movwf	BANKED_H
;prog.bas:152: CASE IS < 100
	movlw	100
	banksel	K
	subwf	K,W
	btfsc	STATUS, C
	goto	ENDIF23
;prog.bas:153: SELECT CASE K AND 7
	movlw	7
	movwf	SysTemp1
	movf	K,W
	andwf	SysTemp1,W
	movwf	SYSSELECT7
;prog.bas:154: CASE 0
	movlw	0
	subwf	SYSSELECT7,W
	btfss	STATUS, Z
	goto	ENDIF85
;prog.bas:155: N = 1
	movlw	1
	movwf	N
;prog.bas:156: CASE 1
	goto	SysSelectEnd7
ENDIF85		
	movlw	1
	subwf	SYSSELECT7,W
	btfss	STATUS, Z
	goto	ENDIF86
;prog.bas:157: N = 2
	movlw	2
	movwf	N
;prog.bas:158: CASE 2
	goto	SysSelectEnd7
ENDIF86		
	movlw	2
	subwf	SYSSELECT7,W
	btfss	STATUS, Z
	goto	ENDIF87
;prog.bas:159: N = 3
	movlw	3
	movwf	N
;prog.bas:160: CASE 3 TO 7
	goto	SysSelectEnd7
ENDIF87		
	movlw	3
	subwf	SYSSELECT7,W
	btfss	STATUS, C
	goto	ENDIF88
	movlw	7
	movwf	SysIFTemp
	movf	SYSSELECT7,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase7_1
ENDIF88		
	goto	SysCase7_1Next
SysCase7_1		
;prog.bas:161: N = 4
	movlw	4
	movwf	N
;prog.bas:162: END SELECT
SysCase7_1Next		
SysSelectEnd7		
;prog.bas:163: CASE 200 TO 220, 250
	goto	SysSelectEnd6
ENDIF23		
	movlw	200
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF24
	movlw	220
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase6_1
ENDIF24		
	movlw	250
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase6_1
	goto	SysCase6_1Next
SysCase6_1		
;prog.bas:164: N = 5
	movlw	5
	movwf	N
;prog.bas:165: CASE ELSE
	goto	SysSelectEnd6
SysCase6_1Next		
;prog.bas:167: CASE 100 TO 103
	movlw	100
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF26
	movlw	103
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase8_1
ENDIF26		
	goto	SysCase8_1Next
SysCase8_1		
;prog.bas:168: N = 6
	movlw	6
	movwf	N
;prog.bas:169: CASE 104, 105, 106
	goto	SysSelectEnd8
SysCase8_1Next		
	movlw	104
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase8_2
	movlw	105
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase8_2
	movlw	106
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase8_2
	goto	SysCase8_2Next
SysCase8_2		
;prog.bas:170: N = 7
	movlw	7
	movwf	N
;prog.bas:171: CASE ELSE
	goto	SysSelectEnd8
SysCase8_2Next		
;prog.bas:172: N = 8
	movlw	8
	movwf	N
;prog.bas:173: END SELECT
SysSelectEnd8		
;prog.bas:174: END SELECT
SysSelectEnd6		
;prog.bas:175: NESTED = NESTED * 3 + N
	movf	NESTED,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	NESTED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16ENH
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	N,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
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
	call	SYSMULTSUB16ENH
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
	btfsc	STATUS, Z
	goto	ENDIF30
;prog.bas:181: WV = 1
	movlw	1
	movwf	WV
;prog.bas:182: CASE 1 TO 3
	goto	SysSelectEnd9
ENDIF30		
	movf	WKEY,W
	movwf	SYSCALCTEMPA_H
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMOREOREQUAL16ENH
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF31
	movf	WKEY,W
	movwf	SYSCALCTEMPA_H
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSOREQUAL16ENH
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysCase9_1
ENDIF31		
	goto	SysCase9_1Next
SysCase9_1		
;prog.bas:183: WV = 2
	movlw	2
	movwf	WV
;prog.bas:184: CASE 4, 5, 6
	goto	SysSelectEnd9
SysCase9_1Next		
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
	btfss	STATUS, Z
	goto	SysCase9_2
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
	btfss	STATUS, Z
	goto	SysCase9_2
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
	btfss	STATUS, Z
	goto	SysCase9_2
	goto	SysCase9_2Next
SysCase9_2		
;prog.bas:185: WV = 3
	movlw	3
	movwf	WV
;prog.bas:186: CASE 300 TO 302
	goto	SysSelectEnd9
SysCase9_2Next		
	movf	WKEY,W
	movwf	SYSCALCTEMPA_H
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMOREOREQUAL16ENH
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF35
	movf	WKEY,W
	movwf	SYSCALCTEMPA_H
	movf	WKEY_H,W
	movwf	SYSCALCTEMPA
	movlw	46
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSOREQUAL16ENH
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysCase9_3
ENDIF35		
	goto	SysCase9_3Next
SysCase9_3		
;prog.bas:187: WV = 4
	movlw	4
	movwf	WV
;prog.bas:188: CASE ELSE
	goto	SysSelectEnd9
SysCase9_3Next		
;prog.bas:189: WV = 5
	movlw	5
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
	call	SYSMULTSUB16ENH
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	WV,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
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
	btfsc	STATUS, C
	addlw	1
	iorlw	0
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
	btfss	STATUS, Z
	goto	ENDIF36
;prog.bas:195: IV = 1
	movlw	1
	movwf	IV
;prog.bas:196: CASE 1
	goto	SysSelectEnd10
ENDIF36		
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movlw	1
	xorwf	SysWideTemp1,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	btfss	STATUS, Z
	goto	ENDIF37
;prog.bas:197: IV = 2
	movlw	2
	movwf	IV
;prog.bas:198: CASE 2
	goto	SysSelectEnd10
ENDIF37		
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movlw	2
	xorwf	SysWideTemp1,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	btfss	STATUS, Z
	goto	ENDIF38
;prog.bas:199: IV = 3
	movlw	3
	movwf	IV
;prog.bas:200: CASE 3
	goto	SysSelectEnd10
ENDIF38		
	movf	IKEY,W
	movwf	SysWideTemp1
	movf	IKEY_H,W
	movwf	SysWideTemp1_H
	movlw	3
	xorwf	SysWideTemp1,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	btfss	STATUS, Z
	goto	ENDIF39
;prog.bas:201: IV = 4
	movlw	4
	movwf	IV
;prog.bas:202: CASE ELSE
	goto	SysSelectEnd10
ENDIF39		
;prog.bas:203: IV = 5
	movlw	5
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
	call	SYSMULTSUB16ENH
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	IV,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	SIGNEDSUM
	movf	SysTemp2_H,W
	movwf	SIGNEDSUM_H
;prog.bas:206: K = K + 1
	incf	K,F
;prog.bas:207: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:211: OPTION_REG = B'10000000'
	movlw	B'10000000'
	movwf	OPTION_REG
;prog.bas:212: TICKS = 0: HANDLED = 0: BAD = 0: MK = 0
	clrf	TICKS
	clrf	HANDLED
	banksel	BAD
	clrf	BAD
	banksel	MK
	clrf	MK
;prog.bas:213: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:214: DO
SysDoLoop_S2		
;prog.bas:215: SELECT CASE MK AND 7
	movlw	7
	movwf	SysTemp1
	movf	MK,W
	andwf	SysTemp1,W
	movwf	SYSSELECT11
;prog.bas:216: CASE 0
	movlw	0
	subwf	SYSSELECT11,W
	btfss	STATUS, Z
	goto	ENDIF40
;prog.bas:217: MV = 1
	movlw	1
	movwf	MV
;prog.bas:218: CASE 1
	goto	SysSelectEnd11
ENDIF40		
	movlw	1
	subwf	SYSSELECT11,W
	btfss	STATUS, Z
	goto	ENDIF41
;prog.bas:219: MV = 2
	movlw	2
	movwf	MV
;prog.bas:220: CASE 2
	goto	SysSelectEnd11
ENDIF41		
	movlw	2
	subwf	SYSSELECT11,W
	btfss	STATUS, Z
	goto	ENDIF42
;prog.bas:221: MV = 3
	movlw	3
	movwf	MV
;prog.bas:222: CASE 3
	goto	SysSelectEnd11
ENDIF42		
	movlw	3
	subwf	SYSSELECT11,W
	btfss	STATUS, Z
	goto	ENDIF43
;prog.bas:223: MV = 4
	movlw	4
	movwf	MV
;prog.bas:224: CASE 4
	goto	SysSelectEnd11
ENDIF43		
	movlw	4
	subwf	SYSSELECT11,W
	btfss	STATUS, Z
	goto	ENDIF44
;prog.bas:225: MV = 5
	movlw	5
	movwf	MV
;prog.bas:226: CASE 5
	goto	SysSelectEnd11
ENDIF44		
	movlw	5
	subwf	SYSSELECT11,W
	btfss	STATUS, Z
	goto	ENDIF45
;prog.bas:227: MV = 6
	movlw	6
	movwf	MV
;prog.bas:228: CASE 6
	goto	SysSelectEnd11
ENDIF45		
	movlw	6
	subwf	SYSSELECT11,W
	btfss	STATUS, Z
	goto	ENDIF46
;prog.bas:229: MV = 7
	movlw	7
	movwf	MV
;prog.bas:230: CASE 7
	goto	SysSelectEnd11
ENDIF46		
	movlw	7
	subwf	SYSSELECT11,W
	btfss	STATUS, Z
	goto	ENDIF47
;prog.bas:231: MV = 8
	movlw	8
	movwf	MV
;prog.bas:232: END SELECT
ENDIF47		
SysSelectEnd11		
;prog.bas:233: IF MV <> (MK AND 7) + 1 THEN BAD = BAD + 1
	movlw	7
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
	btfsc	STATUS, Z
	goto	ENDIF48
	banksel	BAD
	incf	BAD,F
ENDIF48		
;prog.bas:234: MK = MK + 1
	banksel	MK
	incf	MK,F
;prog.bas:235: LOOP UNTIL TICKS >= 12
	movlw	12
	subwf	TICKS,W
	btfss	STATUS, C
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:239: PAD = 0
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
;prog.bas:357: LONGSUM = 0
	clrf	LONGSUM_H
	clrf	LONGSUM
;prog.bas:358: K = 0
	clrf	K
;prog.bas:359: DO
SysDoLoop_S3		
;prog.bas:361: CASE 0 TO 9
	movlw	0
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF49
	movlw	9
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_1
ENDIF49		
	goto	SysCase12_1Next
SysCase12_1		
;prog.bas:362: L = 1
	movlw	1
	movwf	L
;prog.bas:363: CASE 10 TO 19
	goto	SysSelectEnd12
SysCase12_1Next		
	movlw	10
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF50
	movlw	19
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_2
ENDIF50		
	goto	SysCase12_2Next
SysCase12_2		
;prog.bas:364: L = 2
	movlw	2
	movwf	L
;prog.bas:365: CASE 20 TO 29
	goto	SysSelectEnd12
SysCase12_2Next		
	movlw	20
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF51
	movlw	29
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_3
ENDIF51		
	goto	SysCase12_3Next
SysCase12_3		
;prog.bas:366: L = 3
	movlw	3
	movwf	L
;prog.bas:367: CASE 30 TO 39
	goto	SysSelectEnd12
SysCase12_3Next		
	movlw	30
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF52
	movlw	39
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_4
ENDIF52		
	goto	SysCase12_4Next
SysCase12_4		
;prog.bas:368: L = 4
	movlw	4
	movwf	L
;prog.bas:369: CASE 40 TO 49
	goto	SysSelectEnd12
SysCase12_4Next		
	movlw	40
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF53
	movlw	49
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_5
ENDIF53		
	goto	SysCase12_5Next
SysCase12_5		
;prog.bas:370: L = 5
	movlw	5
	movwf	L
;prog.bas:371: CASE 50 TO 59
	goto	SysSelectEnd12
SysCase12_5Next		
	movlw	50
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF54
	movlw	59
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_6
ENDIF54		
	goto	SysCase12_6Next
SysCase12_6		
;prog.bas:372: L = 6
	movlw	6
	movwf	L
;prog.bas:373: CASE 60 TO 69
	goto	SysSelectEnd12
SysCase12_6Next		
	movlw	60
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF55
	movlw	69
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_7
ENDIF55		
	goto	SysCase12_7Next
SysCase12_7		
;prog.bas:374: L = 7
	movlw	7
	movwf	L
;prog.bas:375: CASE 70 TO 79
	goto	SysSelectEnd12
SysCase12_7Next		
	movlw	70
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF56
	movlw	79
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_8
ENDIF56		
	goto	SysCase12_8Next
SysCase12_8		
;prog.bas:376: L = 8
	movlw	8
	movwf	L
;prog.bas:377: CASE 80 TO 89
	goto	SysSelectEnd12
SysCase12_8Next		
	movlw	80
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF57
	movlw	89
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_9
ENDIF57		
	goto	SysCase12_9Next
SysCase12_9		
;prog.bas:378: L = 9
	movlw	9
	movwf	L
;prog.bas:379: CASE 90 TO 99
	goto	SysSelectEnd12
SysCase12_9Next		
	movlw	90
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF58
	movlw	99
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_10
ENDIF58		
	goto	SysCase12_10Next
SysCase12_10		
;prog.bas:380: L = 10
	movlw	10
	movwf	L
;prog.bas:381: CASE 100 TO 109
	goto	SysSelectEnd12
SysCase12_10Next		
	movlw	100
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF59
	movlw	109
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_11
ENDIF59		
	goto	SysCase12_11Next
SysCase12_11		
;prog.bas:382: L = 11
	movlw	11
	movwf	L
;prog.bas:383: CASE 110 TO 119
	goto	SysSelectEnd12
SysCase12_11Next		
	movlw	110
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF60
	movlw	119
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_12
ENDIF60		
	goto	SysCase12_12Next
SysCase12_12		
;prog.bas:384: L = 12
	movlw	12
	movwf	L
;prog.bas:385: CASE 120 TO 127
	goto	SysSelectEnd12
SysCase12_12Next		
	movlw	120
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF61
	movlw	127
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase12_13
ENDIF61		
	goto	SysCase12_13Next
SysCase12_13		
;prog.bas:386: L = 13
	movlw	13
	movwf	L
;prog.bas:387: CASE ELSE
	goto	SysSelectEnd12
SysCase12_13Next		
;prog.bas:388: L = 0
	clrf	L
;prog.bas:389: END SELECT
SysSelectEnd12		
;prog.bas:390: LONGSUM = LONGSUM * 3 + L
	movf	LONGSUM,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	LONGSUM_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16ENH
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	L,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	LONGSUM
	movf	SysTemp2_H,W
	movwf	LONGSUM_H
;prog.bas:391: K = K + 1
	incf	K,F
;prog.bas:392: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	btfss	STATUS, Z
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:393: TABLESTART = 0
	clrf	TABLESTART
	movlw	LOW SYSSELECTDATA12
	movwf	TABLESTART
;prog.bas:396: CROSSES = 0
	banksel	CROSSES
	clrf	CROSSES
;prog.bas:397: IF TABLESTART > 128 THEN CROSSES = 1
	movlw	128
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	TABLESTART,W
	subwf	SysIFTemp,W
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
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
	banksel	STATUS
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
	btfss	STATUS, Z
	goto	ENDIF63
;prog.bas:41: SEGMENTS = 0x3F
	movlw	0X3F
	movwf	SEGMENTS
;prog.bas:42: CASE 1
	goto	SysSelectEnd13
ENDIF63		
	movlw	1
	subwf	NUMBER,W
	btfss	STATUS, Z
	goto	ENDIF64
;prog.bas:43: SEGMENTS = 0x06
	movlw	0X06
	movwf	SEGMENTS
;prog.bas:44: CASE 2
	goto	SysSelectEnd13
ENDIF64		
	movlw	2
	subwf	NUMBER,W
	btfss	STATUS, Z
	goto	ENDIF65
;prog.bas:45: SEGMENTS = 0x5B
	movlw	0X5B
	movwf	SEGMENTS
;prog.bas:46: CASE 3
	goto	SysSelectEnd13
ENDIF65		
	movlw	3
	subwf	NUMBER,W
	btfss	STATUS, Z
	goto	ENDIF66
;prog.bas:47: SEGMENTS = 0x4F
	movlw	0X4F
	movwf	SEGMENTS
;prog.bas:48: CASE 4
	goto	SysSelectEnd13
ENDIF66		
	movlw	4
	subwf	NUMBER,W
	btfss	STATUS, Z
	goto	ENDIF67
;prog.bas:49: SEGMENTS = 0x66
	movlw	0X66
	movwf	SEGMENTS
;prog.bas:50: CASE 5
	goto	SysSelectEnd13
ENDIF67		
	movlw	5
	subwf	NUMBER,W
	btfss	STATUS, Z
	goto	ENDIF68
;prog.bas:51: SEGMENTS = 0x6D
	movlw	0X6D
	movwf	SEGMENTS
;prog.bas:52: CASE 6
	goto	SysSelectEnd13
ENDIF68		
	movlw	6
	subwf	NUMBER,W
	btfss	STATUS, Z
	goto	ENDIF69
;prog.bas:53: SEGMENTS = 0x7D
	movlw	0X7D
	movwf	SEGMENTS
;prog.bas:54: CASE 7
	goto	SysSelectEnd13
ENDIF69		
	movlw	7
	subwf	NUMBER,W
	btfss	STATUS, Z
	goto	ENDIF70
;prog.bas:55: SEGMENTS = 0x07
	movlw	0X07
	movwf	SEGMENTS
;prog.bas:56: CASE 8
	goto	SysSelectEnd13
ENDIF70		
	movlw	8
	subwf	NUMBER,W
	btfss	STATUS, Z
	goto	ENDIF71
;prog.bas:57: SEGMENTS = 0x7F
	movlw	0X7F
	movwf	SEGMENTS
;prog.bas:58: CASE ELSE
	goto	SysSelectEnd13
ENDIF71		
;prog.bas:59: SEGMENTS = 0x6F
	movlw	0X6F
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
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;compare.h:78: SUB SysCompEqual16
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:193: SUB SysCompLessOrEqual16Enh
SYSCOMPLESSOREQUAL16ENH		
;compare.h:195: movf SysCalcTempA_H,0
	banksel	SYSCALCTEMPA_H
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
	movf	SYSCALCTEMPA,0
	subwfb	SYSCALCTEMPB,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
;compare.h:193: SUB SysCompLessOrEqual16Enh
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:205: SUB SysCompMoreOrEqual16Enh
SYSCOMPMOREOREQUAL16ENH		
;compare.h:207: movf SysCalcTempB_H,0
	banksel	SYSCALCTEMPB_H
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
	movf	SYSCALCTEMPB,0
	subwfb	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
;compare.h:205: SUB SysCompMoreOrEqual16Enh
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
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;compare.h:28: SUB SysCompNotEqual
	banksel	STATUS
	return	
		
;********************************************************************************
		
;math.h:163: SUB SysMultSub16Enh
SYSMULTSUB16ENH		
;math.h:164: clrf SysCalcTempX
	banksel	SYSCALCTEMPX
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
SYSMULT16ENHSTEP		
	lslf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	lslf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
	btfss	STATUS,0
	goto	SYSMULT16ENHCOUNT
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPA_H,0
	addwfc	SYSCALCTEMPX_H,1
SYSMULT16ENHCOUNT		
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16ENHSTEP
;math.h:163: SUB SysMultSub16Enh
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
	btfsc	STATUS, Z
	goto	SysCase14_1
	movlw	2
	subwf	TICKS,W
	btfsc	STATUS, Z
	goto	SysCase14_1
	movlw	3
	subwf	TICKS,W
	btfsc	STATUS, Z
	goto	SysCase14_1
	goto	SysCase14_1Next
SysCase14_1		
;prog.bas:67: HV = 5
	movlw	5
	movwf	HV
;prog.bas:68: CASE 4 TO 9
	goto	SysSelectEnd14
SysCase14_1Next		
	movlw	4
	subwf	TICKS,W
	btfss	STATUS, C
	goto	ENDIF75
	movlw	9
	movwf	SysIFTemp
	movf	TICKS,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase14_2
ENDIF75		
	goto	SysCase14_2Next
SysCase14_2		
;prog.bas:69: HV = 6
	movlw	6
	movwf	HV
;prog.bas:70: CASE 10
	goto	SysSelectEnd14
SysCase14_2Next		
	movlw	10
	subwf	TICKS,W
	btfss	STATUS, Z
	goto	ENDIF76
;prog.bas:71: HV = 7
	movlw	7
	movwf	HV
;prog.bas:72: CASE ELSE
	goto	SysSelectEnd14
ENDIF76		
;prog.bas:73: HV = 8
	movlw	8
	movwf	HV
;prog.bas:74: END SELECT
SysSelectEnd14		
;prog.bas:75: HANDLED = HANDLED + HV
	movf	HV,W
	addwf	HANDLED,F
;prog.bas:76: IF TICKS = 12 THEN INTCON.5 = 0
	movlw	12
	subwf	TICKS,W
	btfsc	STATUS, Z
	bcf	INTCON,5
;prog.bas:63: SUB TICK
	banksel	STATUS
	return	
		
;********************************************************************************

 END
