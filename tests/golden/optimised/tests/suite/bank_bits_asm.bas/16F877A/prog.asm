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
AF00	equ	32
AF00_E	equ	33
AF00_H	equ	34
AF00_U	equ	35
AF01	equ	36
AF01_E	equ	37
AF01_H	equ	38
AF01_U	equ	39
AF02	equ	40
AF02_E	equ	41
AF02_H	equ	42
AF02_U	equ	43
AF03	equ	44
AF03_E	equ	45
AF03_H	equ	46
AF03_U	equ	47
AF04	equ	48
AF04_E	equ	49
AF04_H	equ	50
AF04_U	equ	51
AF05	equ	52
AF05_E	equ	53
AF05_H	equ	54
AF05_U	equ	55
AF06	equ	56
AF06_E	equ	57
AF06_H	equ	58
AF06_U	equ	59
AF07	equ	60
AF07_E	equ	61
AF07_H	equ	62
AF07_U	equ	63
AF08	equ	64
AF08_E	equ	65
AF08_H	equ	66
AF08_U	equ	67
AF09	equ	68
AF09_E	equ	69
AF09_H	equ	70
AF09_U	equ	71
AF10	equ	72
AF10_E	equ	73
AF10_H	equ	74
AF10_U	equ	75
AF11	equ	76
AF11_E	equ	77
AF11_H	equ	78
AF11_U	equ	79
AF12	equ	80
AF12_E	equ	81
AF12_H	equ	82
AF12_U	equ	83
AF13	equ	84
AF13_E	equ	85
AF13_H	equ	86
AF13_U	equ	87
AF14	equ	88
AF14_E	equ	89
AF14_H	equ	90
AF14_U	equ	91
AF15	equ	92
AF15_E	equ	93
AF15_H	equ	94
AF15_U	equ	95
AF16	equ	96
AF16_E	equ	97
AF16_H	equ	98
AF16_U	equ	99
AF17	equ	100
AF17_E	equ	101
AF17_H	equ	102
AF17_U	equ	103
AF18	equ	104
AF18_E	equ	105
AF18_H	equ	106
AF18_U	equ	107
AF19	equ	108
AF19_E	equ	109
AF19_H	equ	110
AF19_U	equ	111
AF20	equ	112
AF20_E	equ	113
AF20_H	equ	114
AF20_U	equ	115
AF21	equ	116
AF21_E	equ	117
AF21_H	equ	118
AF21_U	equ	119
AF22	equ	120
AF22_E	equ	121
AF22_H	equ	122
AF22_U	equ	123
AF23	equ	124
AF23_E	equ	125
AF23_H	equ	126
AF23_U	equ	127
BK	equ	160
BNEXT	equ	161
BSEEN	equ	162
BVAR	equ	163
BVAR2	equ	164
CF00	equ	165
CF00_E	equ	166
CF00_H	equ	167
CF00_U	equ	168
CF01	equ	169
CF01_E	equ	170
CF01_H	equ	171
CF01_U	equ	172
CF02	equ	173
CF02_E	equ	174
CF02_H	equ	175
CF02_U	equ	176
CF03	equ	177
CF03_E	equ	178
CF03_H	equ	179
CF03_U	equ	180
CF04	equ	181
CF04_E	equ	182
CF04_H	equ	183
CF04_U	equ	184
CF05	equ	185
CF05_E	equ	186
CF05_H	equ	187
CF05_U	equ	188
CF06	equ	189
CF06_E	equ	190
CF06_H	equ	191
CF06_U	equ	192
CF07	equ	193
CF07_E	equ	194
CF07_H	equ	195
CF07_U	equ	196
CF08	equ	197
CF08_E	equ	198
CF08_H	equ	199
CF08_U	equ	200
CF09	equ	201
CF09_E	equ	202
CF09_H	equ	203
CF09_U	equ	204
CF10	equ	205
CF10_E	equ	206
CF10_H	equ	207
CF10_U	equ	208
CF11	equ	209
CF11_E	equ	210
CF11_H	equ	211
CF11_U	equ	212
CF12	equ	213
CF12_E	equ	214
CF12_H	equ	215
CF12_U	equ	216
CF13	equ	217
CF13_E	equ	218
CF13_H	equ	219
CF13_U	equ	220
CF14	equ	221
CF14_E	equ	222
CF14_H	equ	223
CF14_U	equ	224
CF15	equ	225
CF15_E	equ	226
CF15_H	equ	227
CF15_U	equ	228
CF16	equ	229
CF16_E	equ	230
CF16_H	equ	231
CF16_U	equ	232
CF17	equ	233
CF17_E	equ	234
CF17_H	equ	235
CF17_U	equ	236
CF18	equ	237
CF18_E	equ	238
CF18_H	equ	239
CF18_U	equ	288
DMARK	equ	289
DSEEN	equ	290

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:21: AF00 = 0: AF01 = 1: AF02 = 2: AF03 = 3: AF04 = 4: AF05 = 5: AF06 = 6: AF07 = 7: AF08 = 8: AF09 = 9: AF10 = 10: AF11 = 11: AF12 = 12: AF13 = 13: AF14 = 14: AF15 = 15: AF16 = 16: AF17 = 17: AF18 = 18: AF19 = 19: AF20 = 20: AF21 = 21: AF22 = 22: AF23 = 23
	clrf	AF00
	clrf	AF00_H
	clrf	AF00_U
	clrf	AF00_E
	movlw	1
	movwf	AF01
	clrf	AF01_H
	clrf	AF01_U
	clrf	AF01_E
	movlw	2
	movwf	AF02
	clrf	AF02_H
	clrf	AF02_U
	clrf	AF02_E
	movlw	3
	movwf	AF03
	clrf	AF03_H
	clrf	AF03_U
	clrf	AF03_E
	movlw	4
	movwf	AF04
	clrf	AF04_H
	clrf	AF04_U
	clrf	AF04_E
	movlw	5
	movwf	AF05
	clrf	AF05_H
	clrf	AF05_U
	clrf	AF05_E
	movlw	6
	movwf	AF06
	clrf	AF06_H
	clrf	AF06_U
	clrf	AF06_E
	movlw	7
	movwf	AF07
	clrf	AF07_H
	clrf	AF07_U
	clrf	AF07_E
	movlw	8
	movwf	AF08
	clrf	AF08_H
	clrf	AF08_U
	clrf	AF08_E
	movlw	9
	movwf	AF09
	clrf	AF09_H
	clrf	AF09_U
	clrf	AF09_E
	movlw	10
	movwf	AF10
	clrf	AF10_H
	clrf	AF10_U
	clrf	AF10_E
	movlw	11
	movwf	AF11
	clrf	AF11_H
	clrf	AF11_U
	clrf	AF11_E
	movlw	12
	movwf	AF12
	clrf	AF12_H
	clrf	AF12_U
	clrf	AF12_E
	movlw	13
	movwf	AF13
	clrf	AF13_H
	clrf	AF13_U
	clrf	AF13_E
	movlw	14
	movwf	AF14
	clrf	AF14_H
	clrf	AF14_U
	clrf	AF14_E
	movlw	15
	movwf	AF15
	clrf	AF15_H
	clrf	AF15_U
	clrf	AF15_E
	movlw	16
	movwf	AF16
	clrf	AF16_H
	clrf	AF16_U
	clrf	AF16_E
	movlw	17
	movwf	AF17
	clrf	AF17_H
	clrf	AF17_U
	clrf	AF17_E
	movlw	18
	movwf	AF18
	clrf	AF18_H
	clrf	AF18_U
	clrf	AF18_E
	movlw	19
	movwf	AF19
	clrf	AF19_H
	clrf	AF19_U
	clrf	AF19_E
	movlw	20
	movwf	AF20
	clrf	AF20_H
	clrf	AF20_U
	clrf	AF20_E
	movlw	21
	movwf	AF21
	clrf	AF21_H
	clrf	AF21_U
	clrf	AF21_E
	movlw	22
	movwf	AF22
	clrf	AF22_H
	clrf	AF22_U
	clrf	AF22_E
	movlw	23
	movwf	AF23
	clrf	AF23_H
	clrf	AF23_U
	clrf	AF23_E
;prog.bas:22: CF00 = 0: CF01 = 1: CF02 = 2: CF03 = 3: CF04 = 4: CF05 = 5: CF06 = 6: CF07 = 7: CF08 = 8: CF09 = 9: CF10 = 10: CF11 = 11: CF12 = 12: CF13 = 13: CF14 = 14: CF15 = 15: CF16 = 16: CF17 = 17: CF18 = 18
	bsf	STATUS,RP0
	clrf	CF00
	clrf	CF00_H
	clrf	CF00_U
	clrf	CF00_E
	movlw	1
	movwf	CF01
	clrf	CF01_H
	clrf	CF01_U
	clrf	CF01_E
	movlw	2
	movwf	CF02
	clrf	CF02_H
	clrf	CF02_U
	clrf	CF02_E
	movlw	3
	movwf	CF03
	clrf	CF03_H
	clrf	CF03_U
	clrf	CF03_E
	movlw	4
	movwf	CF04
	clrf	CF04_H
	clrf	CF04_U
	clrf	CF04_E
	movlw	5
	movwf	CF05
	clrf	CF05_H
	clrf	CF05_U
	clrf	CF05_E
	movlw	6
	movwf	CF06
	clrf	CF06_H
	clrf	CF06_U
	clrf	CF06_E
	movlw	7
	movwf	CF07
	clrf	CF07_H
	clrf	CF07_U
	clrf	CF07_E
	movlw	8
	movwf	CF08
	clrf	CF08_H
	clrf	CF08_U
	clrf	CF08_E
	movlw	9
	movwf	CF09
	clrf	CF09_H
	clrf	CF09_U
	clrf	CF09_E
	movlw	10
	movwf	CF10
	clrf	CF10_H
	clrf	CF10_U
	clrf	CF10_E
	movlw	11
	movwf	CF11
	clrf	CF11_H
	clrf	CF11_U
	clrf	CF11_E
	movlw	12
	movwf	CF12
	clrf	CF12_H
	clrf	CF12_U
	clrf	CF12_E
	movlw	13
	movwf	CF13
	clrf	CF13_H
	clrf	CF13_U
	clrf	CF13_E
	movlw	14
	movwf	CF14
	clrf	CF14_H
	clrf	CF14_U
	clrf	CF14_E
	movlw	15
	movwf	CF15
	clrf	CF15_H
	clrf	CF15_U
	clrf	CF15_E
	movlw	16
	movwf	CF16
	clrf	CF16_H
	clrf	CF16_U
	clrf	CF16_E
	movlw	17
	movwf	CF17
	clrf	CF17_H
	clrf	CF17_U
	clrf	CF17_E
	movlw	18
	movwf	CF18
	clrf	CF18_H
	banksel	CF18_U
	clrf	CF18_U
	banksel	CF18_E
	clrf	CF18_E
;prog.bas:23: DSEEN = 0: BSEEN = 0
	banksel	DSEEN
	clrf	DSEEN
	banksel	BSEEN
	clrf	BSEEN
;prog.bas:24: AF00 = 5
	movlw	5
	bcf	STATUS,RP0
	movwf	AF00
	clrf	AF00_H
	clrf	AF00_U
	clrf	AF00_E
	bsf	STATUS, RP1
	movlw	77
	movwf	DMARK
;prog.bas:28: BNEXT = DMARK + 1
	movlw	1
	addwf	DMARK,W
	banksel	BNEXT
	movwf	BNEXT
	clrf	STATUS
;prog.bas:30: BVAR = 9
	movlw	9
	bsf	STATUS,RP0
	movwf	BVAR
	movlw	32
;prog.bas:32: movwf STATUS
	banksel	STATUS
	movwf	STATUS
;prog.bas:33: BVAR2 = 3
	movlw	3
	banksel	BVAR2
	movwf	BVAR2
;prog.bas:34: FOR BK = 1 TO 3
	clrf	BK
SysForLoop1		
	bsf	STATUS,RP0
	incf	BK,F
;prog.bas:35: IF BK = 2 THEN
	movlw	2
	subwf	BK,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:36: DSEEN = DSEEN + BK
	bsf	STATUS,RP0
	movf	BK,W
	banksel	DSEEN
	addwf	DSEEN,F
;prog.bas:37: ELSE
	goto	SysIfEnd1
ENDIF1		
;prog.bas:38: BSEEN = BSEEN + BK
	bsf	STATUS,RP0
	movf	BK,W
	addwf	BSEEN,F
;prog.bas:39: END IF
SysIfEnd1		
	bcf	STATUS, RP1
;prog.bas:41: AF01 = AF01 + 1
	movlw	1
	bcf	STATUS,RP0
	addwf	AF01,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	AF01_H,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	AF01_U,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	AF01_E,F
;prog.bas:42: NEXT
	movlw	3
	bsf	STATUS,RP0
	subwf	BK,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
