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
AF23	equ	160
AF23_E	equ	161
AF23_H	equ	162
AF23_U	equ	163
BAFTER	equ	164
BCALLS	equ	165
BHIGH	equ	166
BI	equ	167
BSUM	equ	168
BSUM_H	equ	169
BTICKS	equ	170
CF00	equ	171
CF00_E	equ	172
CF00_H	equ	173
CF00_U	equ	174
CF01	equ	175
CF01_E	equ	176
CF01_H	equ	177
CF01_U	equ	178
CF02	equ	179
CF02_E	equ	180
CF02_H	equ	181
CF02_U	equ	182
CF03	equ	183
CF03_E	equ	184
CF03_H	equ	185
CF03_U	equ	186
CF04	equ	187
CF04_E	equ	188
CF04_H	equ	189
CF04_U	equ	190
CF05	equ	191
CF05_E	equ	192
CF05_H	equ	193
CF05_U	equ	194
CF06	equ	195
CF06_E	equ	196
CF06_H	equ	197
CF06_U	equ	198
CF07	equ	199
CF07_E	equ	200
CF07_H	equ	201
CF07_U	equ	202
CF08	equ	203
CF08_E	equ	204
CF08_H	equ	205
CF08_U	equ	206
CF09	equ	207
CF09_E	equ	208
CF09_H	equ	209
CF09_U	equ	210
CF10	equ	211
CF10_E	equ	212
CF10_H	equ	213
CF10_U	equ	214
CF11	equ	215
CF11_E	equ	216
CF11_H	equ	217
CF11_U	equ	218
CF12	equ	219
CF12_E	equ	220
CF12_H	equ	221
CF12_U	equ	222
CF13	equ	223
CF13_E	equ	224
CF13_H	equ	225
CF13_U	equ	226
CF14	equ	227
CF14_E	equ	228
CF14_H	equ	229
CF14_U	equ	230
CF15	equ	231
CF15_E	equ	232
CF15_H	equ	233
CF15_U	equ	234
CF16	equ	235
CF16_E	equ	236
CF16_H	equ	237
CF16_U	equ	238
CF17	equ	239
CF17_E	equ	288
CF17_H	equ	289
CF17_U	equ	290
CF18	equ	291
CF18_E	equ	292
CF18_H	equ	293
CF18_U	equ	294
DCHECK	equ	295
DLOW	equ	296
DMARK	equ	297
DSAME	equ	298
DTICKS	equ	299
DWORK	equ	300
EF00	equ	301
EF00_E	equ	302
EF00_H	equ	303
EF00_U	equ	304
EF01	equ	305
EF01_E	equ	306
EF01_H	equ	307
EF01_U	equ	308
EF02	equ	309
EF02_E	equ	310
EF02_H	equ	311
EF02_U	equ	312
EF03	equ	313
EF03_E	equ	314
EF03_H	equ	315
EF03_U	equ	316
EF04	equ	317
EF04_E	equ	318
EF04_H	equ	319
EF04_U	equ	320
EF05	equ	321
EF05_E	equ	322
EF05_H	equ	323
EF05_U	equ	324
EF06	equ	325
EF06_E	equ	326
EF06_H	equ	327
EF06_U	equ	328
EF07	equ	329
EF07_E	equ	330
EF07_H	equ	331
EF07_U	equ	332
EF08	equ	333
EF08_E	equ	334
EF08_H	equ	335
EF08_U	equ	336
EF09	equ	337
EF09_E	equ	338
EF09_H	equ	339
EF09_U	equ	340
EF10	equ	341
EF10_E	equ	342
EF10_H	equ	343
EF10_U	equ	344
EF11	equ	345
EF11_E	equ	346
EF11_H	equ	347
EF11_U	equ	348
EF12	equ	349
EF12_E	equ	350
EF12_H	equ	351
EF12_U	equ	352
EF13	equ	353
EF13_E	equ	354
EF13_H	equ	355
EF13_U	equ	356
EF14	equ	357
EF14_E	equ	358
EF14_H	equ	359
EF14_U	equ	360
EF15	equ	361
EF15_E	equ	362
EF15_H	equ	363
EF15_U	equ	364
EF16	equ	365
EF16_E	equ	366
EF16_H	equ	367
EF16_U	equ	416
EF17	equ	417
EF17_E	equ	418
EF17_H	equ	419
EF17_U	equ	420
EF18	equ	421
EF18_E	equ	422
EF18_H	equ	423
EF18_U	equ	424
EF19	equ	425
EF19_E	equ	426
EF19_H	equ	427
EF19_U	equ	428
EF20	equ	429
EF20_E	equ	430
EF20_H	equ	431
EF20_U	equ	432
EF21	equ	433
EF21_E	equ	434
EF21_H	equ	435
EF21_U	equ	436
EF22	equ	437
EF22_E	equ	438
EF22_H	equ	439
EF22_U	equ	440
FLAST	equ	441
FSEEN	equ	442
FWORK	equ	443
SysTemp1	equ	444
SysTemp1_H	equ	445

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
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
;SysInterruptHandler stands here, in place of its only call:
SysInterruptHandler		
;prog.bas:33: ON INTERRUPT Timer0Overflow CALL TICK
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
;TICK stands here, in place of its only call:
;prog.bas:61: SUB TICK
TICK		
;prog.bas:62: BTICKS = BTICKS + 1
	bsf	STATUS,RP0
	incf	BTICKS,F
;prog.bas:63: DTICKS = DTICKS + 2
	movlw	2
	banksel	DTICKS
	addwf	DTICKS,F
;prog.bas:33: ON INTERRUPT Timer0Overflow CALL TICK
SysIntNext1		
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
;prog.bas:28: OPTION_REG = B'10000000'
	movlw	B'10000000'
	bsf	STATUS,RP0
	movwf	OPTION_REG
;prog.bas:29: AF00 = 0: AF01 = 1: AF02 = 2: AF03 = 3: AF04 = 4: AF05 = 5: AF06 = 6: AF07 = 7: AF08 = 8: AF09 = 9: AF10 = 10: AF11 = 11: AF12 = 12: AF13 = 13: AF14 = 14: AF15 = 15: AF16 = 16: AF17 = 17: AF18 = 18: AF19 = 19: AF20 = 20: AF21 = 21: AF22 = 22: AF23 = 23
	bcf	STATUS,RP0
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
	bsf	STATUS,RP0
	movwf	AF23
	clrf	AF23_H
	clrf	AF23_U
	clrf	AF23_E
;prog.bas:30: CF00 = 0: CF01 = 1: CF02 = 2: CF03 = 3: CF04 = 4: CF05 = 5: CF06 = 6: CF07 = 7: CF08 = 8: CF09 = 9: CF10 = 10: CF11 = 11: CF12 = 12: CF13 = 13: CF14 = 14: CF15 = 15: CF16 = 16: CF17 = 17: CF18 = 18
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
	banksel	CF17_H
	clrf	CF17_H
	clrf	CF17_U
	clrf	CF17_E
	movlw	18
	movwf	CF18
	clrf	CF18_H
	clrf	CF18_U
	clrf	CF18_E
;prog.bas:31: EF00 = 0: EF01 = 1: EF02 = 2: EF03 = 3: EF04 = 4: EF05 = 5: EF06 = 6: EF07 = 7: EF08 = 8: EF09 = 9: EF10 = 10: EF11 = 11: EF12 = 12: EF13 = 13: EF14 = 14: EF15 = 15: EF16 = 16: EF17 = 17: EF18 = 18: EF19 = 19: EF20 = 20: EF21 = 21: EF22 = 22
	clrf	EF00
	clrf	EF00_H
	clrf	EF00_U
	clrf	EF00_E
	movlw	1
	movwf	EF01
	clrf	EF01_H
	clrf	EF01_U
	clrf	EF01_E
	movlw	2
	movwf	EF02
	clrf	EF02_H
	clrf	EF02_U
	clrf	EF02_E
	movlw	3
	movwf	EF03
	clrf	EF03_H
	clrf	EF03_U
	clrf	EF03_E
	movlw	4
	movwf	EF04
	clrf	EF04_H
	clrf	EF04_U
	clrf	EF04_E
	movlw	5
	movwf	EF05
	clrf	EF05_H
	clrf	EF05_U
	clrf	EF05_E
	movlw	6
	movwf	EF06
	clrf	EF06_H
	clrf	EF06_U
	clrf	EF06_E
	movlw	7
	movwf	EF07
	clrf	EF07_H
	clrf	EF07_U
	clrf	EF07_E
	movlw	8
	movwf	EF08
	clrf	EF08_H
	clrf	EF08_U
	clrf	EF08_E
	movlw	9
	movwf	EF09
	clrf	EF09_H
	clrf	EF09_U
	clrf	EF09_E
	movlw	10
	movwf	EF10
	clrf	EF10_H
	clrf	EF10_U
	clrf	EF10_E
	movlw	11
	movwf	EF11
	clrf	EF11_H
	clrf	EF11_U
	clrf	EF11_E
	movlw	12
	movwf	EF12
	clrf	EF12_H
	clrf	EF12_U
	clrf	EF12_E
	movlw	13
	movwf	EF13
	clrf	EF13_H
	clrf	EF13_U
	clrf	EF13_E
	movlw	14
	movwf	EF14
	clrf	EF14_H
	clrf	EF14_U
	clrf	EF14_E
	movlw	15
	movwf	EF15
	clrf	EF15_H
	clrf	EF15_U
	clrf	EF15_E
	movlw	16
	movwf	EF16
	clrf	EF16_H
	bsf	STATUS,RP0
	clrf	EF16_U
	bcf	STATUS,RP0
	clrf	EF16_E
	movlw	17
	bsf	STATUS,RP0
	movwf	EF17
	clrf	EF17_H
	clrf	EF17_U
	clrf	EF17_E
	movlw	18
	movwf	EF18
	clrf	EF18_H
	clrf	EF18_U
	clrf	EF18_E
	movlw	19
	movwf	EF19
	clrf	EF19_H
	clrf	EF19_U
	clrf	EF19_E
	movlw	20
	movwf	EF20
	clrf	EF20_H
	clrf	EF20_U
	clrf	EF20_E
	movlw	21
	movwf	EF21
	clrf	EF21_H
	clrf	EF21_U
	clrf	EF21_E
	movlw	22
	movwf	EF22
	clrf	EF22_H
	clrf	EF22_U
	clrf	EF22_E
;prog.bas:32: BCALLS = 0: BTICKS = 0: BSUM = 0: DTICKS = 0: DWORK = 0: FWORK = 0: FSEEN = 0
	bcf	STATUS,RP1
	clrf	BCALLS
	clrf	BTICKS
	clrf	BSUM_H
	clrf	BSUM
	banksel	DTICKS
	clrf	DTICKS
	clrf	DWORK
	bsf	STATUS,RP0
	clrf	FWORK
	clrf	FSEEN
;prog.bas:33: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:34: FOR BI = 1 TO 5
	bcf	STATUS,RP1
	clrf	BI
SysForLoop1		
	bsf	STATUS,RP0
	incf	BI,F
;prog.bas:35: BCALLS = BCALLS + BI
	movf	BI,W
	addwf	BCALLS,F
;prog.bas:36: ADDUP
;ADDUP stands here, in place of its only call:
;prog.bas:57: SUB ADDUP
ADDUP		
;prog.bas:58: DWORK = DWORK + BCALLS
	movf	BCALLS,W
	banksel	DWORK
	addwf	DWORK,F
;prog.bas:37: BSUM = BSUM + DWORK
	movf	DWORK,W
	banksel	BSUM
	addwf	BSUM,W
	bsf	STATUS,RP1
	movwf	SysTemp1
	bcf	STATUS,RP1
	movf	BSUM_H,W
	btfsc	STATUS,C
	incf	BSUM_H,W
	bsf	STATUS,RP1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	bcf	STATUS,RP1
	movwf	BSUM
	bsf	STATUS,RP1
	movf	SysTemp1_H,W
	bcf	STATUS,RP1
	movwf	BSUM_H
;prog.bas:38: IF BI > 2 THEN
	movf	BI,W
	sublw	2
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	ENDIF1
;prog.bas:39: BHIGH = BI
	bsf	STATUS,RP0
	movf	BI,W
	movwf	BHIGH
;prog.bas:40: ELSE
	goto	SysIfEnd1
ENDIF1		
;prog.bas:41: DLOW = BI
	bsf	STATUS,RP0
	movf	BI,W
	banksel	DLOW
	movwf	DLOW
;prog.bas:42: END IF
SysIfEnd1		
;prog.bas:43: FSEEN = FSEEN + BI
	banksel	BI
	movf	BI,W
	bsf	STATUS,RP1
	addwf	FSEEN,F
;prog.bas:44: NEXT
	movlw	5
	bcf	STATUS,RP1
	subwf	BI,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:45: DO WHILE BTICKS < 12
SysDoLoop_S1		
	movlw	12
	banksel	BTICKS
	subwf	BTICKS,W
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:46: FWORK = FWORK + 1
	banksel	FWORK
	incf	FWORK,F
;prog.bas:47: DWORK = FWORK
	movf	FWORK,W
	bcf	STATUS,RP0
	movwf	DWORK
;prog.bas:48: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:49: INTOFF
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
;prog.bas:50: DMARK = 77
	movlw	77
	bsf	STATUS,RP1
	movwf	DMARK
;prog.bas:51: FLAST = 5
	movlw	5
	bsf	STATUS,RP0
	movwf	FLAST
;prog.bas:52: BAFTER = DMARK + 1
	movlw	1
	bcf	STATUS,RP0
	addwf	DMARK,W
	banksel	BAFTER
	movwf	BAFTER
;prog.bas:53: DCHECK = DTICKS - BTICKS - BTICKS
	movf	BTICKS,W
	banksel	DTICKS
	subwf	DTICKS,W
	bsf	STATUS,RP0
	movwf	SysTemp1
	bcf	STATUS,RP1
	movf	BTICKS,W
	bsf	STATUS,RP1
	subwf	SysTemp1,W
	bcf	STATUS,RP0
	movwf	DCHECK
;prog.bas:54: DSAME = FWORK - DWORK
	movf	DWORK,W
	bsf	STATUS,RP0
	subwf	FWORK,W
	bcf	STATUS,RP0
	movwf	DSAME
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		

 END
