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
CHECK	equ	32
CHECK2	equ	33
SysTemp1	equ	34
V1	equ	35
V10	equ	36
V100	equ	37
V101	equ	38
V102	equ	39
V103	equ	40
V104	equ	41
V105	equ	42
V106	equ	43
V107	equ	44
V108	equ	45
V109	equ	46
V11	equ	47
V110	equ	48
V12	equ	49
V13	equ	50
V14	equ	51
V15	equ	52
V16	equ	53
V17	equ	54
V18	equ	55
V19	equ	56
V2	equ	57
V20	equ	58
V21	equ	59
V22	equ	60
V23	equ	61
V24	equ	62
V25	equ	63
V26	equ	64
V27	equ	65
V28	equ	66
V29	equ	67
V3	equ	68
V30	equ	69
V31	equ	70
V32	equ	71
V33	equ	72
V34	equ	73
V35	equ	74
V36	equ	75
V37	equ	76
V38	equ	77
V39	equ	78
V4	equ	79
V40	equ	80
V41	equ	81
V42	equ	82
V43	equ	83
V44	equ	84
V45	equ	85
V46	equ	86
V47	equ	87
V48	equ	88
V49	equ	89
V5	equ	90
V50	equ	91
V51	equ	92
V52	equ	93
V53	equ	94
V54	equ	95
V55	equ	96
V56	equ	97
V57	equ	98
V58	equ	99
V59	equ	100
V6	equ	101
V60	equ	102
V61	equ	103
V62	equ	104
V63	equ	105
V64	equ	106
V65	equ	107
V66	equ	108
V67	equ	109
V68	equ	110
V69	equ	111
V7	equ	112
V70	equ	113
V71	equ	114
V72	equ	115
V73	equ	116
V74	equ	117
V75	equ	118
V76	equ	119
V77	equ	120
V78	equ	121
V79	equ	122
V8	equ	123
V80	equ	124
V81	equ	125
V82	equ	126
V83	equ	127
V84	equ	160
V85	equ	161
V86	equ	162
V87	equ	163
V88	equ	164
V89	equ	165
V9	equ	166
V90	equ	167
V91	equ	168
V92	equ	169
V93	equ	170
V94	equ	171
V95	equ	172
V96	equ	173
V97	equ	174
V98	equ	175
V99	equ	176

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
	movlw	10
	movwf	V1
	movlw	17
	movwf	V2
	movlw	24
	movwf	V3
	movlw	31
	movwf	V4
	movlw	38
	movwf	V5
	movlw	45
	movwf	V6
	movlw	52
	movwf	V7
	movlw	59
	movwf	V8
	movlw	66
	banksel	V9
	movwf	V9
	movlw	73
	banksel	V10
	movwf	V10
	movlw	80
	movwf	V11
	movlw	87
	movwf	V12
	movlw	94
	movwf	V13
	movlw	101
	movwf	V14
	movlw	108
	movwf	V15
	movlw	115
	movwf	V16
	movlw	122
	movwf	V17
	movlw	129
	movwf	V18
	movlw	136
	movwf	V19
	movlw	143
	movwf	V20
	movlw	150
	movwf	V21
	movlw	157
	movwf	V22
	movlw	164
	movwf	V23
	movlw	171
	movwf	V24
	movlw	178
	movwf	V25
	movlw	185
	movwf	V26
	movlw	192
	movwf	V27
	movlw	199
	movwf	V28
	movlw	206
	movwf	V29
	movlw	213
	movwf	V30
	movlw	220
	movwf	V31
	movlw	227
	movwf	V32
	movlw	234
	movwf	V33
	movlw	241
	movwf	V34
	movlw	248
	movwf	V35
	movlw	255
	movwf	V36
	movlw	6
	movwf	V37
	movlw	13
	movwf	V38
	movlw	20
	movwf	V39
	movlw	27
	movwf	V40
	movlw	34
	movwf	V41
	movlw	41
	movwf	V42
	movlw	48
	movwf	V43
	movlw	55
	movwf	V44
	movlw	62
	movwf	V45
	movlw	69
	movwf	V46
	movlw	76
	movwf	V47
	movlw	83
	movwf	V48
	movlw	90
	movwf	V49
	movlw	97
	movwf	V50
	movlw	104
	movwf	V51
	movlw	111
	movwf	V52
	movlw	118
	movwf	V53
	movlw	125
	movwf	V54
	movlw	132
	movwf	V55
	movlw	139
	movwf	V56
	movlw	146
	movwf	V57
	movlw	153
	movwf	V58
	movlw	160
	movwf	V59
	movlw	167
	movwf	V60
	movlw	174
	movwf	V61
	movlw	181
	movwf	V62
	movlw	188
	movwf	V63
	movlw	195
	movwf	V64
	movlw	202
	movwf	V65
	movlw	209
	movwf	V66
	movlw	216
	movwf	V67
	movlw	223
	movwf	V68
	movlw	230
	movwf	V69
	movlw	237
	movwf	V70
	movlw	244
	movwf	V71
	movlw	251
	movwf	V72
	movlw	2
	movwf	V73
	movlw	9
	movwf	V74
	movlw	16
	movwf	V75
	movlw	23
	movwf	V76
	movlw	30
	movwf	V77
	movlw	37
	movwf	V78
	movlw	44
	movwf	V79
	movlw	51
	movwf	V80
	movlw	58
	movwf	V81
	movlw	65
	movwf	V82
	movlw	72
	movwf	V83
	movlw	79
	banksel	V84
	movwf	V84
	movlw	86
	movwf	V85
	movlw	93
	movwf	V86
	movlw	100
	movwf	V87
	movlw	107
	movwf	V88
	movlw	114
	movwf	V89
	movlw	121
	movwf	V90
	movlw	128
	movwf	V91
	movlw	135
	movwf	V92
	movlw	142
	movwf	V93
	movlw	149
	movwf	V94
	movlw	156
	movwf	V95
	movlw	163
	movwf	V96
	movlw	170
	movwf	V97
	movlw	177
	movwf	V98
	movlw	184
	movwf	V99
	movlw	191
	banksel	V100
	movwf	V100
	movlw	198
	movwf	V101
	movlw	205
	movwf	V102
	movlw	212
	movwf	V103
	movlw	219
	movwf	V104
	movlw	226
	movwf	V105
	movlw	233
	movwf	V106
	movlw	240
	movwf	V107
	movlw	247
	movwf	V108
	movlw	254
	movwf	V109
	movlw	5
	movwf	V110
	clrf	CHECK
	movf	V1,W
	addwf	CHECK,F
	movf	V2,W
	addwf	CHECK,F
	movf	V3,W
	addwf	CHECK,F
	movf	V4,W
	addwf	CHECK,F
	movf	V5,W
	addwf	CHECK,F
	movf	V6,W
	addwf	CHECK,F
	movf	V7,W
	addwf	CHECK,F
	movf	V8,W
	addwf	CHECK,F
	banksel	V9
	movf	V9,W
	banksel	CHECK
	addwf	CHECK,F
	movf	V10,W
	addwf	CHECK,F
	movf	V11,W
	addwf	CHECK,F
	movf	V12,W
	addwf	CHECK,F
	movf	V13,W
	addwf	CHECK,F
	movf	V14,W
	addwf	CHECK,F
	movf	V15,W
	addwf	CHECK,F
	movf	V16,W
	addwf	CHECK,F
	movf	V17,W
	addwf	CHECK,F
	movf	V18,W
	addwf	CHECK,F
	movf	V19,W
	addwf	CHECK,F
	movf	V20,W
	addwf	CHECK,F
	movf	V21,W
	addwf	CHECK,F
	movf	V22,W
	addwf	CHECK,F
	movf	V23,W
	addwf	CHECK,F
	movf	V24,W
	addwf	CHECK,F
	movf	V25,W
	addwf	CHECK,F
	movf	V26,W
	addwf	CHECK,F
	movf	V27,W
	addwf	CHECK,F
	movf	V28,W
	addwf	CHECK,F
	movf	V29,W
	addwf	CHECK,F
	movf	V30,W
	addwf	CHECK,F
	movf	V31,W
	addwf	CHECK,F
	movf	V32,W
	addwf	CHECK,F
	movf	V33,W
	addwf	CHECK,F
	movf	V34,W
	addwf	CHECK,F
	movf	V35,W
	addwf	CHECK,F
	movf	V36,W
	addwf	CHECK,F
	movf	V37,W
	addwf	CHECK,F
	movf	V38,W
	addwf	CHECK,F
	movf	V39,W
	addwf	CHECK,F
	movf	V40,W
	addwf	CHECK,F
	movf	V41,W
	addwf	CHECK,F
	movf	V42,W
	addwf	CHECK,F
	movf	V43,W
	addwf	CHECK,F
	movf	V44,W
	addwf	CHECK,F
	movf	V45,W
	addwf	CHECK,F
	movf	V46,W
	addwf	CHECK,F
	movf	V47,W
	addwf	CHECK,F
	movf	V48,W
	addwf	CHECK,F
	movf	V49,W
	addwf	CHECK,F
	movf	V50,W
	addwf	CHECK,F
	movf	V51,W
	addwf	CHECK,F
	movf	V52,W
	addwf	CHECK,F
	movf	V53,W
	addwf	CHECK,F
	movf	V54,W
	addwf	CHECK,F
	movf	V55,W
	addwf	CHECK,F
	movf	V56,W
	addwf	CHECK,F
	movf	V57,W
	addwf	CHECK,F
	movf	V58,W
	addwf	CHECK,F
	movf	V59,W
	addwf	CHECK,F
	movf	V60,W
	addwf	CHECK,F
	movf	V61,W
	addwf	CHECK,F
	movf	V62,W
	addwf	CHECK,F
	movf	V63,W
	addwf	CHECK,F
	movf	V64,W
	addwf	CHECK,F
	movf	V65,W
	addwf	CHECK,F
	movf	V66,W
	addwf	CHECK,F
	movf	V67,W
	addwf	CHECK,F
	movf	V68,W
	addwf	CHECK,F
	movf	V69,W
	addwf	CHECK,F
	movf	V70,W
	addwf	CHECK,F
	movf	V71,W
	addwf	CHECK,F
	movf	V72,W
	addwf	CHECK,F
	movf	V73,W
	addwf	CHECK,F
	movf	V74,W
	addwf	CHECK,F
	movf	V75,W
	addwf	CHECK,F
	movf	V76,W
	addwf	CHECK,F
	movf	V77,W
	addwf	CHECK,F
	movf	V78,W
	addwf	CHECK,F
	movf	V79,W
	addwf	CHECK,F
	movf	V80,W
	addwf	CHECK,F
	movf	V81,W
	addwf	CHECK,F
	movf	V82,W
	addwf	CHECK,F
	movf	V83,W
	addwf	CHECK,F
	banksel	V84
	movf	V84,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V85
	movf	V85,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V86
	movf	V86,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V87
	movf	V87,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V88
	movf	V88,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V89
	movf	V89,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V90
	movf	V90,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V91
	movf	V91,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V92
	movf	V92,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V93
	movf	V93,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V94
	movf	V94,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V95
	movf	V95,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V96
	movf	V96,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V97
	movf	V97,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V98
	movf	V98,W
	banksel	CHECK
	addwf	CHECK,F
	banksel	V99
	movf	V99,W
	banksel	CHECK
	addwf	CHECK,F
	movf	V100,W
	addwf	CHECK,F
	movf	V101,W
	addwf	CHECK,F
	movf	V102,W
	addwf	CHECK,F
	movf	V103,W
	addwf	CHECK,F
	movf	V104,W
	addwf	CHECK,F
	movf	V105,W
	addwf	CHECK,F
	movf	V106,W
	addwf	CHECK,F
	movf	V107,W
	addwf	CHECK,F
	movf	V108,W
	addwf	CHECK,F
	movf	V109,W
	addwf	CHECK,F
	movf	V110,W
	addwf	CHECK,F
	clrf	CHECK2
	movf	CHECK2,W
	xorwf	V110,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V109,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V108,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V107,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V106,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V105,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V104,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V103,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V102,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V101,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V100,W
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V99
	xorwf	V99,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V98
	xorwf	V98,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V97
	xorwf	V97,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V96
	xorwf	V96,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V95
	xorwf	V95,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V94
	xorwf	V94,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V93
	xorwf	V93,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V92
	xorwf	V92,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V91
	xorwf	V91,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V90
	xorwf	V90,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V89
	xorwf	V89,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V88
	xorwf	V88,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V87
	xorwf	V87,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V86
	xorwf	V86,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V85
	xorwf	V85,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V84
	xorwf	V84,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V83,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V82,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V81,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V80,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V79,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V78,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V77,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V76,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V75,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V74,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V73,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V72,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V71,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V70,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V69,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V68,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V67,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V66,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V65,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V64,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V63,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V62,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V61,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V60,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V59,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V58,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V57,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V56,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V55,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V54,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V53,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V52,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V51,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V50,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V49,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V48,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V47,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V46,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V45,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V44,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V43,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V42,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V41,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V40,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V39,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V38,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V37,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V36,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V35,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V34,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V33,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V32,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V31,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V30,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V29,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V28,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V27,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V26,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V25,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V24,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V23,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V22,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V21,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V20,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V19,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V18,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V17,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V16,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V15,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V14,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V13,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V12,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V11,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V10,W
	movwf	CHECK2
	movf	CHECK2,W
	banksel	V9
	xorwf	V9,W
	banksel	CHECK2
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V8,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V7,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V6,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V5,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V4,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V3,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V2,W
	movwf	CHECK2
	movf	CHECK2,W
	xorwf	V1,W
	movwf	CHECK2
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
