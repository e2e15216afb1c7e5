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
CHECK	equ	32
CHECK2	equ	33
V1	equ	34
V10	equ	35
V100	equ	36
V101	equ	37
V102	equ	38
V103	equ	39
V104	equ	40
V105	equ	41
V106	equ	42
V107	equ	43
V108	equ	44
V109	equ	45
V11	equ	46
V110	equ	47
V12	equ	48
V13	equ	49
V14	equ	50
V15	equ	51
V16	equ	52
V17	equ	53
V18	equ	54
V19	equ	55
V2	equ	56
V20	equ	57
V21	equ	58
V22	equ	59
V23	equ	60
V24	equ	61
V25	equ	62
V26	equ	63
V27	equ	64
V28	equ	65
V29	equ	66
V3	equ	67
V30	equ	68
V31	equ	69
V32	equ	70
V33	equ	71
V34	equ	72
V35	equ	73
V36	equ	74
V37	equ	75
V38	equ	76
V39	equ	77
V4	equ	78
V40	equ	79
V41	equ	80
V42	equ	81
V43	equ	82
V44	equ	83
V45	equ	84
V46	equ	85
V47	equ	86
V48	equ	87
V49	equ	88
V5	equ	89
V50	equ	90
V51	equ	91
V52	equ	92
V53	equ	93
V54	equ	94
V55	equ	95
V56	equ	96
V57	equ	97
V58	equ	98
V59	equ	99
V6	equ	100
V60	equ	101
V61	equ	102
V62	equ	103
V63	equ	104
V64	equ	105
V65	equ	106
V66	equ	107
V67	equ	108
V68	equ	109
V69	equ	110
V7	equ	111
V70	equ	112
V71	equ	113
V72	equ	114
V73	equ	115
V74	equ	116
V75	equ	117
V76	equ	118
V77	equ	119
V78	equ	120
V79	equ	121
V8	equ	122
V80	equ	123
V81	equ	124
V82	equ	125
V83	equ	126
V84	equ	127
V85	equ	160
V86	equ	161
V87	equ	162
V88	equ	163
V89	equ	164
V9	equ	165
V90	equ	166
V91	equ	167
V92	equ	168
V93	equ	169
V94	equ	170
V95	equ	171
V96	equ	172
V97	equ	173
V98	equ	174
V99	equ	175

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:15: V1 = 10
	movlw	10
	movwf	V1
;prog.bas:16: V2 = 17
	movlw	17
	movwf	V2
;prog.bas:17: V3 = 24
	movlw	24
	movwf	V3
;prog.bas:18: V4 = 31
	movlw	31
	movwf	V4
;prog.bas:19: V5 = 38
	movlw	38
	movwf	V5
;prog.bas:20: V6 = 45
	movlw	45
	movwf	V6
;prog.bas:21: V7 = 52
	movlw	52
	movwf	V7
;prog.bas:22: V8 = 59
	movlw	59
	movwf	V8
;prog.bas:23: V9 = 66
	movlw	66
	bsf	STATUS,RP0
	movwf	V9
;prog.bas:24: V10 = 73
	movlw	73
	bcf	STATUS,RP0
	movwf	V10
;prog.bas:25: V11 = 80
	movlw	80
	movwf	V11
;prog.bas:26: V12 = 87
	movlw	87
	movwf	V12
;prog.bas:27: V13 = 94
	movlw	94
	movwf	V13
;prog.bas:28: V14 = 101
	movlw	101
	movwf	V14
;prog.bas:29: V15 = 108
	movlw	108
	movwf	V15
;prog.bas:30: V16 = 115
	movlw	115
	movwf	V16
;prog.bas:31: V17 = 122
	movlw	122
	movwf	V17
;prog.bas:32: V18 = 129
	movlw	129
	movwf	V18
;prog.bas:33: V19 = 136
	movlw	136
	movwf	V19
;prog.bas:34: V20 = 143
	movlw	143
	movwf	V20
;prog.bas:35: V21 = 150
	movlw	150
	movwf	V21
;prog.bas:36: V22 = 157
	movlw	157
	movwf	V22
;prog.bas:37: V23 = 164
	movlw	164
	movwf	V23
;prog.bas:38: V24 = 171
	movlw	171
	movwf	V24
;prog.bas:39: V25 = 178
	movlw	178
	movwf	V25
;prog.bas:40: V26 = 185
	movlw	185
	movwf	V26
;prog.bas:41: V27 = 192
	movlw	192
	movwf	V27
;prog.bas:42: V28 = 199
	movlw	199
	movwf	V28
;prog.bas:43: V29 = 206
	movlw	206
	movwf	V29
;prog.bas:44: V30 = 213
	movlw	213
	movwf	V30
;prog.bas:45: V31 = 220
	movlw	220
	movwf	V31
;prog.bas:46: V32 = 227
	movlw	227
	movwf	V32
;prog.bas:47: V33 = 234
	movlw	234
	movwf	V33
;prog.bas:48: V34 = 241
	movlw	241
	movwf	V34
;prog.bas:49: V35 = 248
	movlw	248
	movwf	V35
;prog.bas:50: V36 = 255
	movlw	255
	movwf	V36
;prog.bas:51: V37 = 6
	movlw	6
	movwf	V37
;prog.bas:52: V38 = 13
	movlw	13
	movwf	V38
;prog.bas:53: V39 = 20
	movlw	20
	movwf	V39
;prog.bas:54: V40 = 27
	movlw	27
	movwf	V40
;prog.bas:55: V41 = 34
	movlw	34
	movwf	V41
;prog.bas:56: V42 = 41
	movlw	41
	movwf	V42
;prog.bas:57: V43 = 48
	movlw	48
	movwf	V43
;prog.bas:58: V44 = 55
	movlw	55
	movwf	V44
;prog.bas:59: V45 = 62
	movlw	62
	movwf	V45
;prog.bas:60: V46 = 69
	movlw	69
	movwf	V46
;prog.bas:61: V47 = 76
	movlw	76
	movwf	V47
;prog.bas:62: V48 = 83
	movlw	83
	movwf	V48
;prog.bas:63: V49 = 90
	movlw	90
	movwf	V49
;prog.bas:64: V50 = 97
	movlw	97
	movwf	V50
;prog.bas:65: V51 = 104
	movlw	104
	movwf	V51
;prog.bas:66: V52 = 111
	movlw	111
	movwf	V52
;prog.bas:67: V53 = 118
	movlw	118
	movwf	V53
;prog.bas:68: V54 = 125
	movlw	125
	movwf	V54
;prog.bas:69: V55 = 132
	movlw	132
	movwf	V55
;prog.bas:70: V56 = 139
	movlw	139
	movwf	V56
;prog.bas:71: V57 = 146
	movlw	146
	movwf	V57
;prog.bas:72: V58 = 153
	movlw	153
	movwf	V58
;prog.bas:73: V59 = 160
	movlw	160
	movwf	V59
;prog.bas:74: V60 = 167
	movlw	167
	movwf	V60
;prog.bas:75: V61 = 174
	movlw	174
	movwf	V61
;prog.bas:76: V62 = 181
	movlw	181
	movwf	V62
;prog.bas:77: V63 = 188
	movlw	188
	movwf	V63
;prog.bas:78: V64 = 195
	movlw	195
	movwf	V64
;prog.bas:79: V65 = 202
	movlw	202
	movwf	V65
;prog.bas:80: V66 = 209
	movlw	209
	movwf	V66
;prog.bas:81: V67 = 216
	movlw	216
	movwf	V67
;prog.bas:82: V68 = 223
	movlw	223
	movwf	V68
;prog.bas:83: V69 = 230
	movlw	230
	movwf	V69
;prog.bas:84: V70 = 237
	movlw	237
	movwf	V70
;prog.bas:85: V71 = 244
	movlw	244
	movwf	V71
;prog.bas:86: V72 = 251
	movlw	251
	movwf	V72
;prog.bas:87: V73 = 2
	movlw	2
	movwf	V73
;prog.bas:88: V74 = 9
	movlw	9
	movwf	V74
;prog.bas:89: V75 = 16
	movlw	16
	movwf	V75
;prog.bas:90: V76 = 23
	movlw	23
	movwf	V76
;prog.bas:91: V77 = 30
	movlw	30
	movwf	V77
;prog.bas:92: V78 = 37
	movlw	37
	movwf	V78
;prog.bas:93: V79 = 44
	movlw	44
	movwf	V79
;prog.bas:94: V80 = 51
	movlw	51
	movwf	V80
;prog.bas:95: V81 = 58
	movlw	58
	movwf	V81
;prog.bas:96: V82 = 65
	movlw	65
	movwf	V82
;prog.bas:97: V83 = 72
	movlw	72
	movwf	V83
;prog.bas:98: V84 = 79
	movlw	79
	movwf	V84
;prog.bas:99: V85 = 86
	movlw	86
	bsf	STATUS,RP0
	movwf	V85
;prog.bas:100: V86 = 93
	movlw	93
	movwf	V86
;prog.bas:101: V87 = 100
	movlw	100
	movwf	V87
;prog.bas:102: V88 = 107
	movlw	107
	movwf	V88
;prog.bas:103: V89 = 114
	movlw	114
	movwf	V89
;prog.bas:104: V90 = 121
	movlw	121
	movwf	V90
;prog.bas:105: V91 = 128
	movlw	128
	movwf	V91
;prog.bas:106: V92 = 135
	movlw	135
	movwf	V92
;prog.bas:107: V93 = 142
	movlw	142
	movwf	V93
;prog.bas:108: V94 = 149
	movlw	149
	movwf	V94
;prog.bas:109: V95 = 156
	movlw	156
	movwf	V95
;prog.bas:110: V96 = 163
	movlw	163
	movwf	V96
;prog.bas:111: V97 = 170
	movlw	170
	movwf	V97
;prog.bas:112: V98 = 177
	movlw	177
	movwf	V98
;prog.bas:113: V99 = 184
	movlw	184
	movwf	V99
;prog.bas:114: V100 = 191
	movlw	191
	bcf	STATUS,RP0
	movwf	V100
;prog.bas:115: V101 = 198
	movlw	198
	movwf	V101
;prog.bas:116: V102 = 205
	movlw	205
	movwf	V102
;prog.bas:117: V103 = 212
	movlw	212
	movwf	V103
;prog.bas:118: V104 = 219
	movlw	219
	movwf	V104
;prog.bas:119: V105 = 226
	movlw	226
	movwf	V105
;prog.bas:120: V106 = 233
	movlw	233
	movwf	V106
;prog.bas:121: V107 = 240
	movlw	240
	movwf	V107
;prog.bas:122: V108 = 247
	movlw	247
	movwf	V108
;prog.bas:123: V109 = 254
	movlw	254
	movwf	V109
;prog.bas:124: V110 = 5
	movlw	5
	movwf	V110
;prog.bas:125: CHECK = 0
	clrf	CHECK
;prog.bas:126: CHECK = CHECK + V1
	movf	V1,W
	addwf	CHECK,F
;prog.bas:127: CHECK = CHECK + V2
	movf	V2,W
	addwf	CHECK,F
;prog.bas:128: CHECK = CHECK + V3
	movf	V3,W
	addwf	CHECK,F
;prog.bas:129: CHECK = CHECK + V4
	movf	V4,W
	addwf	CHECK,F
;prog.bas:130: CHECK = CHECK + V5
	movf	V5,W
	addwf	CHECK,F
;prog.bas:131: CHECK = CHECK + V6
	movf	V6,W
	addwf	CHECK,F
;prog.bas:132: CHECK = CHECK + V7
	movf	V7,W
	addwf	CHECK,F
;prog.bas:133: CHECK = CHECK + V8
	movf	V8,W
	addwf	CHECK,F
;prog.bas:134: CHECK = CHECK + V9
	bsf	STATUS,RP0
	movf	V9,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:135: CHECK = CHECK + V10
	movf	V10,W
	addwf	CHECK,F
;prog.bas:136: CHECK = CHECK + V11
	movf	V11,W
	addwf	CHECK,F
;prog.bas:137: CHECK = CHECK + V12
	movf	V12,W
	addwf	CHECK,F
;prog.bas:138: CHECK = CHECK + V13
	movf	V13,W
	addwf	CHECK,F
;prog.bas:139: CHECK = CHECK + V14
	movf	V14,W
	addwf	CHECK,F
;prog.bas:140: CHECK = CHECK + V15
	movf	V15,W
	addwf	CHECK,F
;prog.bas:141: CHECK = CHECK + V16
	movf	V16,W
	addwf	CHECK,F
;prog.bas:142: CHECK = CHECK + V17
	movf	V17,W
	addwf	CHECK,F
;prog.bas:143: CHECK = CHECK + V18
	movf	V18,W
	addwf	CHECK,F
;prog.bas:144: CHECK = CHECK + V19
	movf	V19,W
	addwf	CHECK,F
;prog.bas:145: CHECK = CHECK + V20
	movf	V20,W
	addwf	CHECK,F
;prog.bas:146: CHECK = CHECK + V21
	movf	V21,W
	addwf	CHECK,F
;prog.bas:147: CHECK = CHECK + V22
	movf	V22,W
	addwf	CHECK,F
;prog.bas:148: CHECK = CHECK + V23
	movf	V23,W
	addwf	CHECK,F
;prog.bas:149: CHECK = CHECK + V24
	movf	V24,W
	addwf	CHECK,F
;prog.bas:150: CHECK = CHECK + V25
	movf	V25,W
	addwf	CHECK,F
;prog.bas:151: CHECK = CHECK + V26
	movf	V26,W
	addwf	CHECK,F
;prog.bas:152: CHECK = CHECK + V27
	movf	V27,W
	addwf	CHECK,F
;prog.bas:153: CHECK = CHECK + V28
	movf	V28,W
	addwf	CHECK,F
;prog.bas:154: CHECK = CHECK + V29
	movf	V29,W
	addwf	CHECK,F
;prog.bas:155: CHECK = CHECK + V30
	movf	V30,W
	addwf	CHECK,F
;prog.bas:156: CHECK = CHECK + V31
	movf	V31,W
	addwf	CHECK,F
;prog.bas:157: CHECK = CHECK + V32
	movf	V32,W
	addwf	CHECK,F
;prog.bas:158: CHECK = CHECK + V33
	movf	V33,W
	addwf	CHECK,F
;prog.bas:159: CHECK = CHECK + V34
	movf	V34,W
	addwf	CHECK,F
;prog.bas:160: CHECK = CHECK + V35
	movf	V35,W
	addwf	CHECK,F
;prog.bas:161: CHECK = CHECK + V36
	movf	V36,W
	addwf	CHECK,F
;prog.bas:162: CHECK = CHECK + V37
	movf	V37,W
	addwf	CHECK,F
;prog.bas:163: CHECK = CHECK + V38
	movf	V38,W
	addwf	CHECK,F
;prog.bas:164: CHECK = CHECK + V39
	movf	V39,W
	addwf	CHECK,F
;prog.bas:165: CHECK = CHECK + V40
	movf	V40,W
	addwf	CHECK,F
;prog.bas:166: CHECK = CHECK + V41
	movf	V41,W
	addwf	CHECK,F
;prog.bas:167: CHECK = CHECK + V42
	movf	V42,W
	addwf	CHECK,F
;prog.bas:168: CHECK = CHECK + V43
	movf	V43,W
	addwf	CHECK,F
;prog.bas:169: CHECK = CHECK + V44
	movf	V44,W
	addwf	CHECK,F
;prog.bas:170: CHECK = CHECK + V45
	movf	V45,W
	addwf	CHECK,F
;prog.bas:171: CHECK = CHECK + V46
	movf	V46,W
	addwf	CHECK,F
;prog.bas:172: CHECK = CHECK + V47
	movf	V47,W
	addwf	CHECK,F
;prog.bas:173: CHECK = CHECK + V48
	movf	V48,W
	addwf	CHECK,F
;prog.bas:174: CHECK = CHECK + V49
	movf	V49,W
	addwf	CHECK,F
;prog.bas:175: CHECK = CHECK + V50
	movf	V50,W
	addwf	CHECK,F
;prog.bas:176: CHECK = CHECK + V51
	movf	V51,W
	addwf	CHECK,F
;prog.bas:177: CHECK = CHECK + V52
	movf	V52,W
	addwf	CHECK,F
;prog.bas:178: CHECK = CHECK + V53
	movf	V53,W
	addwf	CHECK,F
;prog.bas:179: CHECK = CHECK + V54
	movf	V54,W
	addwf	CHECK,F
;prog.bas:180: CHECK = CHECK + V55
	movf	V55,W
	addwf	CHECK,F
;prog.bas:181: CHECK = CHECK + V56
	movf	V56,W
	addwf	CHECK,F
;prog.bas:182: CHECK = CHECK + V57
	movf	V57,W
	addwf	CHECK,F
;prog.bas:183: CHECK = CHECK + V58
	movf	V58,W
	addwf	CHECK,F
;prog.bas:184: CHECK = CHECK + V59
	movf	V59,W
	addwf	CHECK,F
;prog.bas:185: CHECK = CHECK + V60
	movf	V60,W
	addwf	CHECK,F
;prog.bas:186: CHECK = CHECK + V61
	movf	V61,W
	addwf	CHECK,F
;prog.bas:187: CHECK = CHECK + V62
	movf	V62,W
	addwf	CHECK,F
;prog.bas:188: CHECK = CHECK + V63
	movf	V63,W
	addwf	CHECK,F
;prog.bas:189: CHECK = CHECK + V64
	movf	V64,W
	addwf	CHECK,F
;prog.bas:190: CHECK = CHECK + V65
	movf	V65,W
	addwf	CHECK,F
;prog.bas:191: CHECK = CHECK + V66
	movf	V66,W
	addwf	CHECK,F
;prog.bas:192: CHECK = CHECK + V67
	movf	V67,W
	addwf	CHECK,F
;prog.bas:193: CHECK = CHECK + V68
	movf	V68,W
	addwf	CHECK,F
;prog.bas:194: CHECK = CHECK + V69
	movf	V69,W
	addwf	CHECK,F
;prog.bas:195: CHECK = CHECK + V70
	movf	V70,W
	addwf	CHECK,F
;prog.bas:196: CHECK = CHECK + V71
	movf	V71,W
	addwf	CHECK,F
;prog.bas:197: CHECK = CHECK + V72
	movf	V72,W
	addwf	CHECK,F
;prog.bas:198: CHECK = CHECK + V73
	movf	V73,W
	addwf	CHECK,F
;prog.bas:199: CHECK = CHECK + V74
	movf	V74,W
	addwf	CHECK,F
;prog.bas:200: CHECK = CHECK + V75
	movf	V75,W
	addwf	CHECK,F
;prog.bas:201: CHECK = CHECK + V76
	movf	V76,W
	addwf	CHECK,F
;prog.bas:202: CHECK = CHECK + V77
	movf	V77,W
	addwf	CHECK,F
;prog.bas:203: CHECK = CHECK + V78
	movf	V78,W
	addwf	CHECK,F
;prog.bas:204: CHECK = CHECK + V79
	movf	V79,W
	addwf	CHECK,F
;prog.bas:205: CHECK = CHECK + V80
	movf	V80,W
	addwf	CHECK,F
;prog.bas:206: CHECK = CHECK + V81
	movf	V81,W
	addwf	CHECK,F
;prog.bas:207: CHECK = CHECK + V82
	movf	V82,W
	addwf	CHECK,F
;prog.bas:208: CHECK = CHECK + V83
	movf	V83,W
	addwf	CHECK,F
;prog.bas:209: CHECK = CHECK + V84
	movf	V84,W
	addwf	CHECK,F
;prog.bas:210: CHECK = CHECK + V85
	bsf	STATUS,RP0
	movf	V85,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:211: CHECK = CHECK + V86
	bsf	STATUS,RP0
	movf	V86,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:212: CHECK = CHECK + V87
	bsf	STATUS,RP0
	movf	V87,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:213: CHECK = CHECK + V88
	bsf	STATUS,RP0
	movf	V88,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:214: CHECK = CHECK + V89
	bsf	STATUS,RP0
	movf	V89,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:215: CHECK = CHECK + V90
	bsf	STATUS,RP0
	movf	V90,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:216: CHECK = CHECK + V91
	bsf	STATUS,RP0
	movf	V91,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:217: CHECK = CHECK + V92
	bsf	STATUS,RP0
	movf	V92,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:218: CHECK = CHECK + V93
	bsf	STATUS,RP0
	movf	V93,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:219: CHECK = CHECK + V94
	bsf	STATUS,RP0
	movf	V94,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:220: CHECK = CHECK + V95
	bsf	STATUS,RP0
	movf	V95,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:221: CHECK = CHECK + V96
	bsf	STATUS,RP0
	movf	V96,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:222: CHECK = CHECK + V97
	bsf	STATUS,RP0
	movf	V97,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:223: CHECK = CHECK + V98
	bsf	STATUS,RP0
	movf	V98,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:224: CHECK = CHECK + V99
	bsf	STATUS,RP0
	movf	V99,W
	bcf	STATUS,RP0
	addwf	CHECK,F
;prog.bas:225: CHECK = CHECK + V100
	movf	V100,W
	addwf	CHECK,F
;prog.bas:226: CHECK = CHECK + V101
	movf	V101,W
	addwf	CHECK,F
;prog.bas:227: CHECK = CHECK + V102
	movf	V102,W
	addwf	CHECK,F
;prog.bas:228: CHECK = CHECK + V103
	movf	V103,W
	addwf	CHECK,F
;prog.bas:229: CHECK = CHECK + V104
	movf	V104,W
	addwf	CHECK,F
;prog.bas:230: CHECK = CHECK + V105
	movf	V105,W
	addwf	CHECK,F
;prog.bas:231: CHECK = CHECK + V106
	movf	V106,W
	addwf	CHECK,F
;prog.bas:232: CHECK = CHECK + V107
	movf	V107,W
	addwf	CHECK,F
;prog.bas:233: CHECK = CHECK + V108
	movf	V108,W
	addwf	CHECK,F
;prog.bas:234: CHECK = CHECK + V109
	movf	V109,W
	addwf	CHECK,F
;prog.bas:235: CHECK = CHECK + V110
	movf	V110,W
	addwf	CHECK,F
;prog.bas:237: CHECK2 = 0
	clrf	CHECK2
;prog.bas:238: CHECK2 = CHECK2 XOR V110
	movf	CHECK2,W
	xorwf	V110,W
	movwf	CHECK2
;prog.bas:239: CHECK2 = CHECK2 XOR V109
	xorwf	V109,W
	movwf	CHECK2
;prog.bas:240: CHECK2 = CHECK2 XOR V108
	xorwf	V108,W
	movwf	CHECK2
;prog.bas:241: CHECK2 = CHECK2 XOR V107
	xorwf	V107,W
	movwf	CHECK2
;prog.bas:242: CHECK2 = CHECK2 XOR V106
	xorwf	V106,W
	movwf	CHECK2
;prog.bas:243: CHECK2 = CHECK2 XOR V105
	xorwf	V105,W
	movwf	CHECK2
;prog.bas:244: CHECK2 = CHECK2 XOR V104
	xorwf	V104,W
	movwf	CHECK2
;prog.bas:245: CHECK2 = CHECK2 XOR V103
	xorwf	V103,W
	movwf	CHECK2
;prog.bas:246: CHECK2 = CHECK2 XOR V102
	xorwf	V102,W
	movwf	CHECK2
;prog.bas:247: CHECK2 = CHECK2 XOR V101
	xorwf	V101,W
	movwf	CHECK2
;prog.bas:248: CHECK2 = CHECK2 XOR V100
	xorwf	V100,W
	movwf	CHECK2
;prog.bas:249: CHECK2 = CHECK2 XOR V99
	bsf	STATUS,RP0
	xorwf	V99,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:250: CHECK2 = CHECK2 XOR V98
	bsf	STATUS,RP0
	xorwf	V98,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:251: CHECK2 = CHECK2 XOR V97
	bsf	STATUS,RP0
	xorwf	V97,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:252: CHECK2 = CHECK2 XOR V96
	bsf	STATUS,RP0
	xorwf	V96,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:253: CHECK2 = CHECK2 XOR V95
	bsf	STATUS,RP0
	xorwf	V95,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:254: CHECK2 = CHECK2 XOR V94
	bsf	STATUS,RP0
	xorwf	V94,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:255: CHECK2 = CHECK2 XOR V93
	bsf	STATUS,RP0
	xorwf	V93,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:256: CHECK2 = CHECK2 XOR V92
	bsf	STATUS,RP0
	xorwf	V92,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:257: CHECK2 = CHECK2 XOR V91
	bsf	STATUS,RP0
	xorwf	V91,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:258: CHECK2 = CHECK2 XOR V90
	bsf	STATUS,RP0
	xorwf	V90,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:259: CHECK2 = CHECK2 XOR V89
	bsf	STATUS,RP0
	xorwf	V89,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:260: CHECK2 = CHECK2 XOR V88
	bsf	STATUS,RP0
	xorwf	V88,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:261: CHECK2 = CHECK2 XOR V87
	bsf	STATUS,RP0
	xorwf	V87,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:262: CHECK2 = CHECK2 XOR V86
	bsf	STATUS,RP0
	xorwf	V86,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:263: CHECK2 = CHECK2 XOR V85
	bsf	STATUS,RP0
	xorwf	V85,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:264: CHECK2 = CHECK2 XOR V84
	xorwf	V84,W
	movwf	CHECK2
;prog.bas:265: CHECK2 = CHECK2 XOR V83
	xorwf	V83,W
	movwf	CHECK2
;prog.bas:266: CHECK2 = CHECK2 XOR V82
	xorwf	V82,W
	movwf	CHECK2
;prog.bas:267: CHECK2 = CHECK2 XOR V81
	xorwf	V81,W
	movwf	CHECK2
;prog.bas:268: CHECK2 = CHECK2 XOR V80
	xorwf	V80,W
	movwf	CHECK2
;prog.bas:269: CHECK2 = CHECK2 XOR V79
	xorwf	V79,W
	movwf	CHECK2
;prog.bas:270: CHECK2 = CHECK2 XOR V78
	xorwf	V78,W
	movwf	CHECK2
;prog.bas:271: CHECK2 = CHECK2 XOR V77
	xorwf	V77,W
	movwf	CHECK2
;prog.bas:272: CHECK2 = CHECK2 XOR V76
	xorwf	V76,W
	movwf	CHECK2
;prog.bas:273: CHECK2 = CHECK2 XOR V75
	xorwf	V75,W
	movwf	CHECK2
;prog.bas:274: CHECK2 = CHECK2 XOR V74
	xorwf	V74,W
	movwf	CHECK2
;prog.bas:275: CHECK2 = CHECK2 XOR V73
	xorwf	V73,W
	movwf	CHECK2
;prog.bas:276: CHECK2 = CHECK2 XOR V72
	xorwf	V72,W
	movwf	CHECK2
;prog.bas:277: CHECK2 = CHECK2 XOR V71
	xorwf	V71,W
	movwf	CHECK2
;prog.bas:278: CHECK2 = CHECK2 XOR V70
	xorwf	V70,W
	movwf	CHECK2
;prog.bas:279: CHECK2 = CHECK2 XOR V69
	xorwf	V69,W
	movwf	CHECK2
;prog.bas:280: CHECK2 = CHECK2 XOR V68
	xorwf	V68,W
	movwf	CHECK2
;prog.bas:281: CHECK2 = CHECK2 XOR V67
	xorwf	V67,W
	movwf	CHECK2
;prog.bas:282: CHECK2 = CHECK2 XOR V66
	xorwf	V66,W
	movwf	CHECK2
;prog.bas:283: CHECK2 = CHECK2 XOR V65
	xorwf	V65,W
	movwf	CHECK2
;prog.bas:284: CHECK2 = CHECK2 XOR V64
	xorwf	V64,W
	movwf	CHECK2
;prog.bas:285: CHECK2 = CHECK2 XOR V63
	xorwf	V63,W
	movwf	CHECK2
;prog.bas:286: CHECK2 = CHECK2 XOR V62
	xorwf	V62,W
	movwf	CHECK2
;prog.bas:287: CHECK2 = CHECK2 XOR V61
	xorwf	V61,W
	movwf	CHECK2
;prog.bas:288: CHECK2 = CHECK2 XOR V60
	xorwf	V60,W
	movwf	CHECK2
;prog.bas:289: CHECK2 = CHECK2 XOR V59
	xorwf	V59,W
	movwf	CHECK2
;prog.bas:290: CHECK2 = CHECK2 XOR V58
	xorwf	V58,W
	movwf	CHECK2
;prog.bas:291: CHECK2 = CHECK2 XOR V57
	xorwf	V57,W
	movwf	CHECK2
;prog.bas:292: CHECK2 = CHECK2 XOR V56
	xorwf	V56,W
	movwf	CHECK2
;prog.bas:293: CHECK2 = CHECK2 XOR V55
	xorwf	V55,W
	movwf	CHECK2
;prog.bas:294: CHECK2 = CHECK2 XOR V54
	xorwf	V54,W
	movwf	CHECK2
;prog.bas:295: CHECK2 = CHECK2 XOR V53
	xorwf	V53,W
	movwf	CHECK2
;prog.bas:296: CHECK2 = CHECK2 XOR V52
	xorwf	V52,W
	movwf	CHECK2
;prog.bas:297: CHECK2 = CHECK2 XOR V51
	xorwf	V51,W
	movwf	CHECK2
;prog.bas:298: CHECK2 = CHECK2 XOR V50
	xorwf	V50,W
	movwf	CHECK2
;prog.bas:299: CHECK2 = CHECK2 XOR V49
	xorwf	V49,W
	movwf	CHECK2
;prog.bas:300: CHECK2 = CHECK2 XOR V48
	xorwf	V48,W
	movwf	CHECK2
;prog.bas:301: CHECK2 = CHECK2 XOR V47
	xorwf	V47,W
	movwf	CHECK2
;prog.bas:302: CHECK2 = CHECK2 XOR V46
	xorwf	V46,W
	movwf	CHECK2
;prog.bas:303: CHECK2 = CHECK2 XOR V45
	xorwf	V45,W
	movwf	CHECK2
;prog.bas:304: CHECK2 = CHECK2 XOR V44
	xorwf	V44,W
	movwf	CHECK2
;prog.bas:305: CHECK2 = CHECK2 XOR V43
	xorwf	V43,W
	movwf	CHECK2
;prog.bas:306: CHECK2 = CHECK2 XOR V42
	xorwf	V42,W
	movwf	CHECK2
;prog.bas:307: CHECK2 = CHECK2 XOR V41
	xorwf	V41,W
	movwf	CHECK2
;prog.bas:308: CHECK2 = CHECK2 XOR V40
	xorwf	V40,W
	movwf	CHECK2
;prog.bas:309: CHECK2 = CHECK2 XOR V39
	xorwf	V39,W
	movwf	CHECK2
;prog.bas:310: CHECK2 = CHECK2 XOR V38
	xorwf	V38,W
	movwf	CHECK2
;prog.bas:311: CHECK2 = CHECK2 XOR V37
	xorwf	V37,W
	movwf	CHECK2
;prog.bas:312: CHECK2 = CHECK2 XOR V36
	xorwf	V36,W
	movwf	CHECK2
;prog.bas:313: CHECK2 = CHECK2 XOR V35
	xorwf	V35,W
	movwf	CHECK2
;prog.bas:314: CHECK2 = CHECK2 XOR V34
	xorwf	V34,W
	movwf	CHECK2
;prog.bas:315: CHECK2 = CHECK2 XOR V33
	xorwf	V33,W
	movwf	CHECK2
;prog.bas:316: CHECK2 = CHECK2 XOR V32
	xorwf	V32,W
	movwf	CHECK2
;prog.bas:317: CHECK2 = CHECK2 XOR V31
	xorwf	V31,W
	movwf	CHECK2
;prog.bas:318: CHECK2 = CHECK2 XOR V30
	xorwf	V30,W
	movwf	CHECK2
;prog.bas:319: CHECK2 = CHECK2 XOR V29
	xorwf	V29,W
	movwf	CHECK2
;prog.bas:320: CHECK2 = CHECK2 XOR V28
	xorwf	V28,W
	movwf	CHECK2
;prog.bas:321: CHECK2 = CHECK2 XOR V27
	xorwf	V27,W
	movwf	CHECK2
;prog.bas:322: CHECK2 = CHECK2 XOR V26
	xorwf	V26,W
	movwf	CHECK2
;prog.bas:323: CHECK2 = CHECK2 XOR V25
	xorwf	V25,W
	movwf	CHECK2
;prog.bas:324: CHECK2 = CHECK2 XOR V24
	xorwf	V24,W
	movwf	CHECK2
;prog.bas:325: CHECK2 = CHECK2 XOR V23
	xorwf	V23,W
	movwf	CHECK2
;prog.bas:326: CHECK2 = CHECK2 XOR V22
	xorwf	V22,W
	movwf	CHECK2
;prog.bas:327: CHECK2 = CHECK2 XOR V21
	xorwf	V21,W
	movwf	CHECK2
;prog.bas:328: CHECK2 = CHECK2 XOR V20
	xorwf	V20,W
	movwf	CHECK2
;prog.bas:329: CHECK2 = CHECK2 XOR V19
	xorwf	V19,W
	movwf	CHECK2
;prog.bas:330: CHECK2 = CHECK2 XOR V18
	xorwf	V18,W
	movwf	CHECK2
;prog.bas:331: CHECK2 = CHECK2 XOR V17
	xorwf	V17,W
	movwf	CHECK2
;prog.bas:332: CHECK2 = CHECK2 XOR V16
	xorwf	V16,W
	movwf	CHECK2
;prog.bas:333: CHECK2 = CHECK2 XOR V15
	xorwf	V15,W
	movwf	CHECK2
;prog.bas:334: CHECK2 = CHECK2 XOR V14
	xorwf	V14,W
	movwf	CHECK2
;prog.bas:335: CHECK2 = CHECK2 XOR V13
	xorwf	V13,W
	movwf	CHECK2
;prog.bas:336: CHECK2 = CHECK2 XOR V12
	xorwf	V12,W
	movwf	CHECK2
;prog.bas:337: CHECK2 = CHECK2 XOR V11
	xorwf	V11,W
	movwf	CHECK2
;prog.bas:338: CHECK2 = CHECK2 XOR V10
	xorwf	V10,W
	movwf	CHECK2
;prog.bas:339: CHECK2 = CHECK2 XOR V9
	bsf	STATUS,RP0
	xorwf	V9,W
	bcf	STATUS,RP0
	movwf	CHECK2
;prog.bas:340: CHECK2 = CHECK2 XOR V8
	xorwf	V8,W
	movwf	CHECK2
;prog.bas:341: CHECK2 = CHECK2 XOR V7
	xorwf	V7,W
	movwf	CHECK2
;prog.bas:342: CHECK2 = CHECK2 XOR V6
	xorwf	V6,W
	movwf	CHECK2
;prog.bas:343: CHECK2 = CHECK2 XOR V5
	xorwf	V5,W
	movwf	CHECK2
;prog.bas:344: CHECK2 = CHECK2 XOR V4
	xorwf	V4,W
	movwf	CHECK2
;prog.bas:345: CHECK2 = CHECK2 XOR V3
	xorwf	V3,W
	movwf	CHECK2
;prog.bas:346: CHECK2 = CHECK2 XOR V2
	xorwf	V2,W
	movwf	CHECK2
;prog.bas:347: CHECK2 = CHECK2 XOR V1
	xorwf	V1,W
	movwf	CHECK2
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
