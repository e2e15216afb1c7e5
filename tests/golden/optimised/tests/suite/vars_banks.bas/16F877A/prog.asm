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
MIX	equ	32
SAME	equ	33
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
V111	equ	49
V112	equ	50
V113	equ	51
V114	equ	52
V115	equ	53
V116	equ	54
V117	equ	55
V118	equ	56
V119	equ	57
V12	equ	58
V120	equ	59
V121	equ	60
V122	equ	61
V123	equ	62
V124	equ	63
V125	equ	64
V126	equ	65
V127	equ	66
V128	equ	67
V129	equ	68
V13	equ	69
V130	equ	70
V131	equ	71
V132	equ	72
V133	equ	73
V134	equ	74
V135	equ	75
V136	equ	76
V137	equ	77
V138	equ	78
V139	equ	79
V14	equ	80
V140	equ	81
V141	equ	82
V142	equ	83
V143	equ	84
V144	equ	85
V145	equ	86
V146	equ	87
V147	equ	88
V148	equ	89
V149	equ	90
V15	equ	91
V150	equ	92
V151	equ	93
V152	equ	94
V153	equ	95
V154	equ	96
V155	equ	97
V156	equ	98
V157	equ	99
V158	equ	100
V159	equ	101
V16	equ	102
V160	equ	103
V161	equ	104
V162	equ	105
V163	equ	106
V164	equ	107
V165	equ	108
V166	equ	109
V167	equ	110
V168	equ	111
V169	equ	112
V17	equ	113
V170	equ	114
V171	equ	115
V172	equ	116
V173	equ	117
V174	equ	118
V175	equ	119
V176	equ	120
V177	equ	121
V178	equ	122
V179	equ	123
V18	equ	124
V180	equ	125
V181	equ	126
V182	equ	127
V183	equ	160
V184	equ	161
V185	equ	162
V186	equ	163
V187	equ	164
V188	equ	165
V189	equ	166
V19	equ	167
V190	equ	168
V191	equ	169
V192	equ	170
V193	equ	171
V194	equ	172
V195	equ	173
V196	equ	174
V197	equ	175
V198	equ	176
V199	equ	177
V2	equ	178
V20	equ	179
V200	equ	180
V21	equ	181
V22	equ	182
V23	equ	183
V24	equ	184
V25	equ	185
V26	equ	186
V27	equ	187
V28	equ	188
V29	equ	189
V3	equ	190
V30	equ	191
V31	equ	192
V32	equ	193
V33	equ	194
V34	equ	195
V35	equ	196
V36	equ	197
V37	equ	198
V38	equ	199
V39	equ	200
V4	equ	201
V40	equ	202
V41	equ	203
V42	equ	204
V43	equ	205
V44	equ	206
V45	equ	207
V46	equ	208
V47	equ	209
V48	equ	210
V49	equ	211
V5	equ	212
V50	equ	213
V51	equ	214
V52	equ	215
V53	equ	216
V54	equ	217
V55	equ	218
V56	equ	219
V57	equ	220
V58	equ	221
V59	equ	222
V6	equ	223
V60	equ	224
V61	equ	225
V62	equ	226
V63	equ	227
V64	equ	228
V65	equ	229
V66	equ	230
V67	equ	231
V68	equ	232
V69	equ	233
V7	equ	234
V70	equ	235
V71	equ	236
V72	equ	237
V73	equ	238
V74	equ	239
V75	equ	288
V76	equ	289
V77	equ	290
V78	equ	291
V79	equ	292
V8	equ	293
V80	equ	294
V81	equ	295
V82	equ	296
V83	equ	297
V84	equ	298
V85	equ	299
V86	equ	300
V87	equ	301
V88	equ	302
V89	equ	303
V9	equ	304
V90	equ	305
V91	equ	306
V92	equ	307
V93	equ	308
V94	equ	309
V95	equ	310
V96	equ	311
V97	equ	312
V98	equ	313
V99	equ	314

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:17: V1 = 20
	movlw	20
	movwf	V1
;prog.bas:18: V2 = 33
	movlw	33
	bsf	STATUS,RP0
	movwf	V2
;prog.bas:19: V3 = 46
	movlw	46
	movwf	V3
;prog.bas:20: V4 = 59
	movlw	59
	movwf	V4
;prog.bas:21: V5 = 72
	movlw	72
	movwf	V5
;prog.bas:22: V6 = 85
	movlw	85
	movwf	V6
;prog.bas:23: V7 = 98
	movlw	98
	movwf	V7
;prog.bas:24: V8 = 111
	movlw	111
	banksel	V8
	movwf	V8
;prog.bas:25: V9 = 124
	movlw	124
	movwf	V9
;prog.bas:26: V10 = 137
	movlw	137
	bcf	STATUS,RP1
	movwf	V10
;prog.bas:27: V11 = 150
	movlw	150
	movwf	V11
;prog.bas:28: V12 = 163
	movlw	163
	movwf	V12
;prog.bas:29: V13 = 176
	movlw	176
	movwf	V13
;prog.bas:30: V14 = 189
	movlw	189
	movwf	V14
;prog.bas:31: V15 = 202
	movlw	202
	movwf	V15
;prog.bas:32: V16 = 215
	movlw	215
	movwf	V16
;prog.bas:33: V17 = 228
	movlw	228
	movwf	V17
;prog.bas:34: V18 = 241
	movlw	241
	movwf	V18
;prog.bas:35: V19 = 254
	movlw	254
	bsf	STATUS,RP0
	movwf	V19
;prog.bas:36: V20 = 11
	movlw	11
	movwf	V20
;prog.bas:37: V21 = 24
	movlw	24
	movwf	V21
;prog.bas:38: V22 = 37
	movlw	37
	movwf	V22
;prog.bas:39: V23 = 50
	movlw	50
	movwf	V23
;prog.bas:40: V24 = 63
	movlw	63
	movwf	V24
;prog.bas:41: V25 = 76
	movlw	76
	movwf	V25
;prog.bas:42: V26 = 89
	movlw	89
	movwf	V26
;prog.bas:43: V27 = 102
	movlw	102
	movwf	V27
;prog.bas:44: V28 = 115
	movlw	115
	movwf	V28
;prog.bas:45: V29 = 128
	movlw	128
	movwf	V29
;prog.bas:46: V30 = 141
	movlw	141
	movwf	V30
;prog.bas:47: V31 = 154
	movlw	154
	movwf	V31
;prog.bas:48: V32 = 167
	movlw	167
	movwf	V32
;prog.bas:49: V33 = 180
	movlw	180
	movwf	V33
;prog.bas:50: V34 = 193
	movlw	193
	movwf	V34
;prog.bas:51: V35 = 206
	movlw	206
	movwf	V35
;prog.bas:52: V36 = 219
	movlw	219
	movwf	V36
;prog.bas:53: V37 = 232
	movlw	232
	movwf	V37
;prog.bas:54: V38 = 245
	movlw	245
	movwf	V38
;prog.bas:55: V39 = 2
	movlw	2
	movwf	V39
;prog.bas:56: V40 = 15
	movlw	15
	movwf	V40
;prog.bas:57: V41 = 28
	movlw	28
	movwf	V41
;prog.bas:58: V42 = 41
	movlw	41
	movwf	V42
;prog.bas:59: V43 = 54
	movlw	54
	movwf	V43
;prog.bas:60: V44 = 67
	movlw	67
	movwf	V44
;prog.bas:61: V45 = 80
	movlw	80
	movwf	V45
;prog.bas:62: V46 = 93
	movlw	93
	movwf	V46
;prog.bas:63: V47 = 106
	movlw	106
	movwf	V47
;prog.bas:64: V48 = 119
	movlw	119
	movwf	V48
;prog.bas:65: V49 = 132
	movlw	132
	movwf	V49
;prog.bas:66: V50 = 145
	movlw	145
	movwf	V50
;prog.bas:67: V51 = 158
	movlw	158
	movwf	V51
;prog.bas:68: V52 = 171
	movlw	171
	movwf	V52
;prog.bas:69: V53 = 184
	movlw	184
	movwf	V53
;prog.bas:70: V54 = 197
	movlw	197
	movwf	V54
;prog.bas:71: V55 = 210
	movlw	210
	movwf	V55
;prog.bas:72: V56 = 223
	movlw	223
	movwf	V56
;prog.bas:73: V57 = 236
	movlw	236
	movwf	V57
;prog.bas:74: V58 = 249
	movlw	249
	movwf	V58
;prog.bas:75: V59 = 6
	movlw	6
	movwf	V59
;prog.bas:76: V60 = 19
	movlw	19
	movwf	V60
;prog.bas:77: V61 = 32
	movlw	32
	movwf	V61
;prog.bas:78: V62 = 45
	movlw	45
	movwf	V62
;prog.bas:79: V63 = 58
	movlw	58
	movwf	V63
;prog.bas:80: V64 = 71
	movlw	71
	movwf	V64
;prog.bas:81: V65 = 84
	movlw	84
	movwf	V65
;prog.bas:82: V66 = 97
	movlw	97
	movwf	V66
;prog.bas:83: V67 = 110
	movlw	110
	movwf	V67
;prog.bas:84: V68 = 123
	movlw	123
	movwf	V68
;prog.bas:85: V69 = 136
	movlw	136
	movwf	V69
;prog.bas:86: V70 = 149
	movlw	149
	movwf	V70
;prog.bas:87: V71 = 162
	movlw	162
	movwf	V71
;prog.bas:88: V72 = 175
	movlw	175
	movwf	V72
;prog.bas:89: V73 = 188
	movlw	188
	movwf	V73
;prog.bas:90: V74 = 201
	movlw	201
	movwf	V74
;prog.bas:91: V75 = 214
	movlw	214
	banksel	V75
	movwf	V75
;prog.bas:92: V76 = 227
	movlw	227
	movwf	V76
;prog.bas:93: V77 = 240
	movlw	240
	movwf	V77
;prog.bas:94: V78 = 253
	movlw	253
	movwf	V78
;prog.bas:95: V79 = 10
	movlw	10
	movwf	V79
;prog.bas:96: V80 = 23
	movlw	23
	movwf	V80
;prog.bas:97: V81 = 36
	movlw	36
	movwf	V81
;prog.bas:98: V82 = 49
	movlw	49
	movwf	V82
;prog.bas:99: V83 = 62
	movlw	62
	movwf	V83
;prog.bas:100: V84 = 75
	movlw	75
	movwf	V84
;prog.bas:101: V85 = 88
	movlw	88
	movwf	V85
;prog.bas:102: V86 = 101
	movlw	101
	movwf	V86
;prog.bas:103: V87 = 114
	movlw	114
	movwf	V87
;prog.bas:104: V88 = 127
	movlw	127
	movwf	V88
;prog.bas:105: V89 = 140
	movlw	140
	movwf	V89
;prog.bas:106: V90 = 153
	movlw	153
	movwf	V90
;prog.bas:107: V91 = 166
	movlw	166
	movwf	V91
;prog.bas:108: V92 = 179
	movlw	179
	movwf	V92
;prog.bas:109: V93 = 192
	movlw	192
	movwf	V93
;prog.bas:110: V94 = 205
	movlw	205
	movwf	V94
;prog.bas:111: V95 = 218
	movlw	218
	movwf	V95
;prog.bas:112: V96 = 231
	movlw	231
	movwf	V96
;prog.bas:113: V97 = 244
	movlw	244
	movwf	V97
;prog.bas:114: V98 = 1
	movlw	1
	movwf	V98
;prog.bas:115: V99 = 14
	movlw	14
	movwf	V99
;prog.bas:116: V100 = 27
	movlw	27
	bcf	STATUS,RP1
	movwf	V100
;prog.bas:117: V101 = 40
	movlw	40
	movwf	V101
;prog.bas:118: V102 = 53
	movlw	53
	movwf	V102
;prog.bas:119: V103 = 66
	movlw	66
	movwf	V103
;prog.bas:120: V104 = 79
	movlw	79
	movwf	V104
;prog.bas:121: V105 = 92
	movlw	92
	movwf	V105
;prog.bas:122: V106 = 105
	movlw	105
	movwf	V106
;prog.bas:123: V107 = 118
	movlw	118
	movwf	V107
;prog.bas:124: V108 = 131
	movlw	131
	movwf	V108
;prog.bas:125: V109 = 144
	movlw	144
	movwf	V109
;prog.bas:126: V110 = 157
	movlw	157
	movwf	V110
;prog.bas:127: V111 = 170
	movlw	170
	movwf	V111
;prog.bas:128: V112 = 183
	movlw	183
	movwf	V112
;prog.bas:129: V113 = 196
	movlw	196
	movwf	V113
;prog.bas:130: V114 = 209
	movlw	209
	movwf	V114
;prog.bas:131: V115 = 222
	movlw	222
	movwf	V115
;prog.bas:132: V116 = 235
	movlw	235
	movwf	V116
;prog.bas:133: V117 = 248
	movlw	248
	movwf	V117
;prog.bas:134: V118 = 5
	movlw	5
	movwf	V118
;prog.bas:135: V119 = 18
	movlw	18
	movwf	V119
;prog.bas:136: V120 = 31
	movlw	31
	movwf	V120
;prog.bas:137: V121 = 44
	movlw	44
	movwf	V121
;prog.bas:138: V122 = 57
	movlw	57
	movwf	V122
;prog.bas:139: V123 = 70
	movlw	70
	movwf	V123
;prog.bas:140: V124 = 83
	movlw	83
	movwf	V124
;prog.bas:141: V125 = 96
	movlw	96
	movwf	V125
;prog.bas:142: V126 = 109
	movlw	109
	movwf	V126
;prog.bas:143: V127 = 122
	movlw	122
	movwf	V127
;prog.bas:144: V128 = 135
	movlw	135
	movwf	V128
;prog.bas:145: V129 = 148
	movlw	148
	movwf	V129
;prog.bas:146: V130 = 161
	movlw	161
	movwf	V130
;prog.bas:147: V131 = 174
	movlw	174
	movwf	V131
;prog.bas:148: V132 = 187
	movlw	187
	movwf	V132
;prog.bas:149: V133 = 200
	movlw	200
	movwf	V133
;prog.bas:150: V134 = 213
	movlw	213
	movwf	V134
;prog.bas:151: V135 = 226
	movlw	226
	movwf	V135
;prog.bas:152: V136 = 239
	movlw	239
	movwf	V136
;prog.bas:153: V137 = 252
	movlw	252
	movwf	V137
;prog.bas:154: V138 = 9
	movlw	9
	movwf	V138
;prog.bas:155: V139 = 22
	movlw	22
	movwf	V139
;prog.bas:156: V140 = 35
	movlw	35
	movwf	V140
;prog.bas:157: V141 = 48
	movlw	48
	movwf	V141
;prog.bas:158: V142 = 61
	movlw	61
	movwf	V142
;prog.bas:159: V143 = 74
	movlw	74
	movwf	V143
;prog.bas:160: V144 = 87
	movlw	87
	movwf	V144
;prog.bas:161: V145 = 100
	movlw	100
	movwf	V145
;prog.bas:162: V146 = 113
	movlw	113
	movwf	V146
;prog.bas:163: V147 = 126
	movlw	126
	movwf	V147
;prog.bas:164: V148 = 139
	movlw	139
	movwf	V148
;prog.bas:165: V149 = 152
	movlw	152
	movwf	V149
;prog.bas:166: V150 = 165
	movlw	165
	movwf	V150
;prog.bas:167: V151 = 178
	movlw	178
	movwf	V151
;prog.bas:168: V152 = 191
	movlw	191
	movwf	V152
;prog.bas:169: V153 = 204
	movlw	204
	movwf	V153
;prog.bas:170: V154 = 217
	movlw	217
	movwf	V154
;prog.bas:171: V155 = 230
	movlw	230
	movwf	V155
;prog.bas:172: V156 = 243
	movlw	243
	movwf	V156
;prog.bas:173: V157 = 0
	clrf	V157
;prog.bas:174: V158 = 13
	movlw	13
	movwf	V158
;prog.bas:175: V159 = 26
	movlw	26
	movwf	V159
;prog.bas:176: V160 = 39
	movlw	39
	movwf	V160
;prog.bas:177: V161 = 52
	movlw	52
	movwf	V161
;prog.bas:178: V162 = 65
	movlw	65
	movwf	V162
;prog.bas:179: V163 = 78
	movlw	78
	movwf	V163
;prog.bas:180: V164 = 91
	movlw	91
	movwf	V164
;prog.bas:181: V165 = 104
	movlw	104
	movwf	V165
;prog.bas:182: V166 = 117
	movlw	117
	movwf	V166
;prog.bas:183: V167 = 130
	movlw	130
	movwf	V167
;prog.bas:184: V168 = 143
	movlw	143
	movwf	V168
;prog.bas:185: V169 = 156
	movlw	156
	movwf	V169
;prog.bas:186: V170 = 169
	movlw	169
	movwf	V170
;prog.bas:187: V171 = 182
	movlw	182
	movwf	V171
;prog.bas:188: V172 = 195
	movlw	195
	movwf	V172
;prog.bas:189: V173 = 208
	movlw	208
	movwf	V173
;prog.bas:190: V174 = 221
	movlw	221
	movwf	V174
;prog.bas:191: V175 = 234
	movlw	234
	movwf	V175
;prog.bas:192: V176 = 247
	movlw	247
	movwf	V176
;prog.bas:193: V177 = 4
	movlw	4
	movwf	V177
;prog.bas:194: V178 = 17
	movlw	17
	movwf	V178
;prog.bas:195: V179 = 30
	movlw	30
	movwf	V179
;prog.bas:196: V180 = 43
	movlw	43
	movwf	V180
;prog.bas:197: V181 = 56
	movlw	56
	movwf	V181
;prog.bas:198: V182 = 69
	movlw	69
	movwf	V182
;prog.bas:199: V183 = 82
	movlw	82
	bsf	STATUS,RP0
	movwf	V183
;prog.bas:200: V184 = 95
	movlw	95
	movwf	V184
;prog.bas:201: V185 = 108
	movlw	108
	movwf	V185
;prog.bas:202: V186 = 121
	movlw	121
	movwf	V186
;prog.bas:203: V187 = 134
	movlw	134
	movwf	V187
;prog.bas:204: V188 = 147
	movlw	147
	movwf	V188
;prog.bas:205: V189 = 160
	movlw	160
	movwf	V189
;prog.bas:206: V190 = 173
	movlw	173
	movwf	V190
;prog.bas:207: V191 = 186
	movlw	186
	movwf	V191
;prog.bas:208: V192 = 199
	movlw	199
	movwf	V192
;prog.bas:209: V193 = 212
	movlw	212
	movwf	V193
;prog.bas:210: V194 = 225
	movlw	225
	movwf	V194
;prog.bas:211: V195 = 238
	movlw	238
	movwf	V195
;prog.bas:212: V196 = 251
	movlw	251
	movwf	V196
;prog.bas:213: V197 = 8
	movlw	8
	movwf	V197
;prog.bas:214: V198 = 21
	movlw	21
	movwf	V198
;prog.bas:215: V199 = 34
	movlw	34
	movwf	V199
;prog.bas:216: V200 = 47
	movlw	47
	movwf	V200
;prog.bas:217: MIX = V1 + V200 + V99
	bcf	STATUS,RP0
	addwf	V1,W
	movwf	SysTemp1
	bsf	STATUS,RP1
	movf	V99,W
	bcf	STATUS,RP1
	addwf	SysTemp1,W
	movwf	MIX
;prog.bas:218: SAME = 0
	clrf	SAME
;prog.bas:219: IF V1 = 20 THEN SAME = SAME + 1
	movlw	20
	subwf	V1,W
	btfsc	STATUS, Z
	incf	SAME,F
;prog.bas:220: IF V99 = 14 THEN SAME = SAME + 1
	movlw	14
	bsf	STATUS,RP1
	subwf	V99,W
	bcf	STATUS,RP1
	btfsc	STATUS, Z
	incf	SAME,F
;prog.bas:221: IF V200 = 47 THEN SAME = SAME + 1
	movlw	47
	bsf	STATUS,RP0
	subwf	V200,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	incf	SAME,F
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
