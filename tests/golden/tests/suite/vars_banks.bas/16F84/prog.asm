;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
MIX	equ	12
SAME	equ	13
SysTemp1	equ	14
V1	equ	15
V10	equ	16
V100	equ	17
V101	equ	18
V102	equ	19
V103	equ	20
V104	equ	21
V105	equ	22
V106	equ	23
V107	equ	24
V108	equ	25
V109	equ	26
V11	equ	27
V110	equ	28
V111	equ	29
V112	equ	30
V113	equ	31
V114	equ	32
V115	equ	33
V116	equ	34
V117	equ	35
V118	equ	36
V119	equ	37
V12	equ	38
V120	equ	39
V121	equ	40
V122	equ	41
V123	equ	42
V124	equ	43
V125	equ	44
V126	equ	45
V127	equ	46
V128	equ	47
V129	equ	48
V13	equ	49
V130	equ	50
V131	equ	51
V132	equ	52
V133	equ	53
V134	equ	54
V135	equ	55
V136	equ	56
V137	equ	57
V138	equ	58
V139	equ	59
V14	equ	60
V140	equ	61
V141	equ	62
V142	equ	63
V143	equ	64
V144	equ	65
V145	equ	66
V146	equ	67
V147	equ	68
V148	equ	69
V149	equ	70
V15	equ	71
V150	equ	72
V151	equ	73
V152	equ	74
V153	equ	75
V154	equ	76
V155	equ	77
V156	equ	78
V157	equ	79
V158	equ	0
V159	equ	0
V16	equ	0
V160	equ	0
V161	equ	0
V162	equ	0
V163	equ	0
V164	equ	0
V165	equ	0
V166	equ	0
V167	equ	0
V168	equ	0
V169	equ	0
V17	equ	0
V170	equ	0
V171	equ	0
V172	equ	0
V173	equ	0
V174	equ	0
V175	equ	0
V176	equ	0
V177	equ	0
V178	equ	0
V179	equ	0
V18	equ	0
V180	equ	0
V181	equ	0
V182	equ	0
V183	equ	0
V184	equ	0
V185	equ	0
V186	equ	0
V187	equ	0
V188	equ	0
V189	equ	0
V19	equ	0
V190	equ	0
V191	equ	0
V192	equ	0
V193	equ	0
V194	equ	0
V195	equ	0
V196	equ	0
V197	equ	0
V198	equ	0
V199	equ	0
V2	equ	0
V20	equ	0
V200	equ	0
V21	equ	0
V22	equ	0
V23	equ	0
V24	equ	0
V25	equ	0
V26	equ	0
V27	equ	0
V28	equ	0
V29	equ	0
V3	equ	0
V30	equ	0
V31	equ	0
V32	equ	0
V33	equ	0
V34	equ	0
V35	equ	0
V36	equ	0
V37	equ	0
V38	equ	0
V39	equ	0
V4	equ	0
V40	equ	0
V41	equ	0
V42	equ	0
V43	equ	0
V44	equ	0
V45	equ	0
V46	equ	0
V47	equ	0
V48	equ	0
V49	equ	0
V5	equ	0
V50	equ	0
V51	equ	0
V52	equ	0
V53	equ	0
V54	equ	0
V55	equ	0
V56	equ	0
V57	equ	0
V58	equ	0
V59	equ	0
V6	equ	0
V60	equ	0
V61	equ	0
V62	equ	0
V63	equ	0
V64	equ	0
V65	equ	0
V66	equ	0
V67	equ	0
V68	equ	0
V69	equ	0
V7	equ	0
V70	equ	0
V71	equ	0
V72	equ	0
V73	equ	0
V74	equ	0
V75	equ	0
V76	equ	0
V77	equ	0
V78	equ	0
V79	equ	0
V8	equ	0
V80	equ	0
V81	equ	0
V82	equ	0
V83	equ	0
V84	equ	0
V85	equ	0
V86	equ	0
V87	equ	0
V88	equ	0
V89	equ	0
V9	equ	0
V90	equ	0
V91	equ	0
V92	equ	0
V93	equ	0
V94	equ	0
V95	equ	0
V96	equ	0
V97	equ	0
V98	equ	0
V99	equ	0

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

;********************************************************************************

;Start of the main program
;prog.bas:8: V1 = 20
	movlw	20
	movwf	V1
;prog.bas:9: V2 = 33
	movlw	33
	movwf	V2
;prog.bas:10: V3 = 46
	movlw	46
	movwf	V3
;prog.bas:11: V4 = 59
	movlw	59
	movwf	V4
;prog.bas:12: V5 = 72
	movlw	72
	movwf	V5
;prog.bas:13: V6 = 85
	movlw	85
	movwf	V6
;prog.bas:14: V7 = 98
	movlw	98
	movwf	V7
;prog.bas:15: V8 = 111
	movlw	111
	movwf	V8
;prog.bas:16: V9 = 124
	movlw	124
	movwf	V9
;prog.bas:17: V10 = 137
	movlw	137
	movwf	V10
;prog.bas:18: V11 = 150
	movlw	150
	movwf	V11
;prog.bas:19: V12 = 163
	movlw	163
	movwf	V12
;prog.bas:20: V13 = 176
	movlw	176
	movwf	V13
;prog.bas:21: V14 = 189
	movlw	189
	movwf	V14
;prog.bas:22: V15 = 202
	movlw	202
	movwf	V15
;prog.bas:23: V16 = 215
	movlw	215
	movwf	V16
;prog.bas:24: V17 = 228
	movlw	228
	movwf	V17
;prog.bas:25: V18 = 241
	movlw	241
	movwf	V18
;prog.bas:26: V19 = 254
	movlw	254
	movwf	V19
;prog.bas:27: V20 = 11
	movlw	11
	movwf	V20
;prog.bas:28: V21 = 24
	movlw	24
	movwf	V21
;prog.bas:29: V22 = 37
	movlw	37
	movwf	V22
;prog.bas:30: V23 = 50
	movlw	50
	movwf	V23
;prog.bas:31: V24 = 63
	movlw	63
	movwf	V24
;prog.bas:32: V25 = 76
	movlw	76
	movwf	V25
;prog.bas:33: V26 = 89
	movlw	89
	movwf	V26
;prog.bas:34: V27 = 102
	movlw	102
	movwf	V27
;prog.bas:35: V28 = 115
	movlw	115
	movwf	V28
;prog.bas:36: V29 = 128
	movlw	128
	movwf	V29
;prog.bas:37: V30 = 141
	movlw	141
	movwf	V30
;prog.bas:38: V31 = 154
	movlw	154
	movwf	V31
;prog.bas:39: V32 = 167
	movlw	167
	movwf	V32
;prog.bas:40: V33 = 180
	movlw	180
	movwf	V33
;prog.bas:41: V34 = 193
	movlw	193
	movwf	V34
;prog.bas:42: V35 = 206
	movlw	206
	movwf	V35
;prog.bas:43: V36 = 219
	movlw	219
	movwf	V36
;prog.bas:44: V37 = 232
	movlw	232
	movwf	V37
;prog.bas:45: V38 = 245
	movlw	245
	movwf	V38
;prog.bas:46: V39 = 2
	movlw	2
	movwf	V39
;prog.bas:47: V40 = 15
	movlw	15
	movwf	V40
;prog.bas:48: V41 = 28
	movlw	28
	movwf	V41
;prog.bas:49: V42 = 41
	movlw	41
	movwf	V42
;prog.bas:50: V43 = 54
	movlw	54
	movwf	V43
;prog.bas:51: V44 = 67
	movlw	67
	movwf	V44
;prog.bas:52: V45 = 80
	movlw	80
	movwf	V45
;prog.bas:53: V46 = 93
	movlw	93
	movwf	V46
;prog.bas:54: V47 = 106
	movlw	106
	movwf	V47
;prog.bas:55: V48 = 119
	movlw	119
	movwf	V48
;prog.bas:56: V49 = 132
	movlw	132
	movwf	V49
;prog.bas:57: V50 = 145
	movlw	145
	movwf	V50
;prog.bas:58: V51 = 158
	movlw	158
	movwf	V51
;prog.bas:59: V52 = 171
	movlw	171
	movwf	V52
;prog.bas:60: V53 = 184
	movlw	184
	movwf	V53
;prog.bas:61: V54 = 197
	movlw	197
	movwf	V54
;prog.bas:62: V55 = 210
	movlw	210
	movwf	V55
;prog.bas:63: V56 = 223
	movlw	223
	movwf	V56
;prog.bas:64: V57 = 236
	movlw	236
	movwf	V57
;prog.bas:65: V58 = 249
	movlw	249
	movwf	V58
;prog.bas:66: V59 = 6
	movlw	6
	movwf	V59
;prog.bas:67: V60 = 19
	movlw	19
	movwf	V60
;prog.bas:68: V61 = 32
	movlw	32
	movwf	V61
;prog.bas:69: V62 = 45
	movlw	45
	movwf	V62
;prog.bas:70: V63 = 58
	movlw	58
	movwf	V63
;prog.bas:71: V64 = 71
	movlw	71
	movwf	V64
;prog.bas:72: V65 = 84
	movlw	84
	movwf	V65
;prog.bas:73: V66 = 97
	movlw	97
	movwf	V66
;prog.bas:74: V67 = 110
	movlw	110
	movwf	V67
;prog.bas:75: V68 = 123
	movlw	123
	movwf	V68
;prog.bas:76: V69 = 136
	movlw	136
	movwf	V69
;prog.bas:77: V70 = 149
	movlw	149
	movwf	V70
;prog.bas:78: V71 = 162
	movlw	162
	movwf	V71
;prog.bas:79: V72 = 175
	movlw	175
	movwf	V72
;prog.bas:80: V73 = 188
	movlw	188
	movwf	V73
;prog.bas:81: V74 = 201
	movlw	201
	movwf	V74
;prog.bas:82: V75 = 214
	movlw	214
	movwf	V75
;prog.bas:83: V76 = 227
	movlw	227
	movwf	V76
;prog.bas:84: V77 = 240
	movlw	240
	movwf	V77
;prog.bas:85: V78 = 253
	movlw	253
	movwf	V78
;prog.bas:86: V79 = 10
	movlw	10
	movwf	V79
;prog.bas:87: V80 = 23
	movlw	23
	movwf	V80
;prog.bas:88: V81 = 36
	movlw	36
	movwf	V81
;prog.bas:89: V82 = 49
	movlw	49
	movwf	V82
;prog.bas:90: V83 = 62
	movlw	62
	movwf	V83
;prog.bas:91: V84 = 75
	movlw	75
	movwf	V84
;prog.bas:92: V85 = 88
	movlw	88
	movwf	V85
;prog.bas:93: V86 = 101
	movlw	101
	movwf	V86
;prog.bas:94: V87 = 114
	movlw	114
	movwf	V87
;prog.bas:95: V88 = 127
	movlw	127
	movwf	V88
;prog.bas:96: V89 = 140
	movlw	140
	movwf	V89
;prog.bas:97: V90 = 153
	movlw	153
	movwf	V90
;prog.bas:98: V91 = 166
	movlw	166
	movwf	V91
;prog.bas:99: V92 = 179
	movlw	179
	movwf	V92
;prog.bas:100: V93 = 192
	movlw	192
	movwf	V93
;prog.bas:101: V94 = 205
	movlw	205
	movwf	V94
;prog.bas:102: V95 = 218
	movlw	218
	movwf	V95
;prog.bas:103: V96 = 231
	movlw	231
	movwf	V96
;prog.bas:104: V97 = 244
	movlw	244
	movwf	V97
;prog.bas:105: V98 = 1
	movlw	1
	movwf	V98
;prog.bas:106: V99 = 14
	movlw	14
	movwf	V99
;prog.bas:107: V100 = 27
	movlw	27
	movwf	V100
;prog.bas:108: V101 = 40
	movlw	40
	movwf	V101
;prog.bas:109: V102 = 53
	movlw	53
	movwf	V102
;prog.bas:110: V103 = 66
	movlw	66
	movwf	V103
;prog.bas:111: V104 = 79
	movlw	79
	movwf	V104
;prog.bas:112: V105 = 92
	movlw	92
	movwf	V105
;prog.bas:113: V106 = 105
	movlw	105
	movwf	V106
;prog.bas:114: V107 = 118
	movlw	118
	movwf	V107
;prog.bas:115: V108 = 131
	movlw	131
	movwf	V108
;prog.bas:116: V109 = 144
	movlw	144
	movwf	V109
;prog.bas:117: V110 = 157
	movlw	157
	movwf	V110
;prog.bas:118: V111 = 170
	movlw	170
	movwf	V111
;prog.bas:119: V112 = 183
	movlw	183
	movwf	V112
;prog.bas:120: V113 = 196
	movlw	196
	movwf	V113
;prog.bas:121: V114 = 209
	movlw	209
	movwf	V114
;prog.bas:122: V115 = 222
	movlw	222
	movwf	V115
;prog.bas:123: V116 = 235
	movlw	235
	movwf	V116
;prog.bas:124: V117 = 248
	movlw	248
	movwf	V117
;prog.bas:125: V118 = 5
	movlw	5
	movwf	V118
;prog.bas:126: V119 = 18
	movlw	18
	movwf	V119
;prog.bas:127: V120 = 31
	movlw	31
	movwf	V120
;prog.bas:128: V121 = 44
	movlw	44
	movwf	V121
;prog.bas:129: V122 = 57
	movlw	57
	movwf	V122
;prog.bas:130: V123 = 70
	movlw	70
	movwf	V123
;prog.bas:131: V124 = 83
	movlw	83
	movwf	V124
;prog.bas:132: V125 = 96
	movlw	96
	movwf	V125
;prog.bas:133: V126 = 109
	movlw	109
	movwf	V126
;prog.bas:134: V127 = 122
	movlw	122
	movwf	V127
;prog.bas:135: V128 = 135
	movlw	135
	movwf	V128
;prog.bas:136: V129 = 148
	movlw	148
	movwf	V129
;prog.bas:137: V130 = 161
	movlw	161
	movwf	V130
;prog.bas:138: V131 = 174
	movlw	174
	movwf	V131
;prog.bas:139: V132 = 187
	movlw	187
	movwf	V132
;prog.bas:140: V133 = 200
	movlw	200
	movwf	V133
;prog.bas:141: V134 = 213
	movlw	213
	movwf	V134
;prog.bas:142: V135 = 226
	movlw	226
	movwf	V135
;prog.bas:143: V136 = 239
	movlw	239
	movwf	V136
;prog.bas:144: V137 = 252
	movlw	252
	movwf	V137
;prog.bas:145: V138 = 9
	movlw	9
	movwf	V138
;prog.bas:146: V139 = 22
	movlw	22
	movwf	V139
;prog.bas:147: V140 = 35
	movlw	35
	movwf	V140
;prog.bas:148: V141 = 48
	movlw	48
	movwf	V141
;prog.bas:149: V142 = 61
	movlw	61
	movwf	V142
;prog.bas:150: V143 = 74
	movlw	74
	movwf	V143
;prog.bas:151: V144 = 87
	movlw	87
	movwf	V144
;prog.bas:152: V145 = 100
	movlw	100
	movwf	V145
;prog.bas:153: V146 = 113
	movlw	113
	movwf	V146
;prog.bas:154: V147 = 126
	movlw	126
	movwf	V147
;prog.bas:155: V148 = 139
	movlw	139
	movwf	V148
;prog.bas:156: V149 = 152
	movlw	152
	movwf	V149
;prog.bas:157: V150 = 165
	movlw	165
	movwf	V150
;prog.bas:158: V151 = 178
	movlw	178
	movwf	V151
;prog.bas:159: V152 = 191
	movlw	191
	movwf	V152
;prog.bas:160: V153 = 204
	movlw	204
	movwf	V153
;prog.bas:161: V154 = 217
	movlw	217
	movwf	V154
;prog.bas:162: V155 = 230
	movlw	230
	movwf	V155
;prog.bas:163: V156 = 243
	movlw	243
	movwf	V156
;prog.bas:164: V157 = 0
	clrf	V157
;prog.bas:165: V158 = 13
	movlw	13
	movwf	V158
;prog.bas:166: V159 = 26
	movlw	26
	movwf	V159
;prog.bas:167: V160 = 39
	movlw	39
	movwf	V160
;prog.bas:168: V161 = 52
	movlw	52
	movwf	V161
;prog.bas:169: V162 = 65
	movlw	65
	movwf	V162
;prog.bas:170: V163 = 78
	movlw	78
	movwf	V163
;prog.bas:171: V164 = 91
	movlw	91
	movwf	V164
;prog.bas:172: V165 = 104
	movlw	104
	movwf	V165
;prog.bas:173: V166 = 117
	movlw	117
	movwf	V166
;prog.bas:174: V167 = 130
	movlw	130
	movwf	V167
;prog.bas:175: V168 = 143
	movlw	143
	movwf	V168
;prog.bas:176: V169 = 156
	movlw	156
	movwf	V169
;prog.bas:177: V170 = 169
	movlw	169
	movwf	V170
;prog.bas:178: V171 = 182
	movlw	182
	movwf	V171
;prog.bas:179: V172 = 195
	movlw	195
	movwf	V172
;prog.bas:180: V173 = 208
	movlw	208
	movwf	V173
;prog.bas:181: V174 = 221
	movlw	221
	movwf	V174
;prog.bas:182: V175 = 234
	movlw	234
	movwf	V175
;prog.bas:183: V176 = 247
	movlw	247
	movwf	V176
;prog.bas:184: V177 = 4
	movlw	4
	movwf	V177
;prog.bas:185: V178 = 17
	movlw	17
	movwf	V178
;prog.bas:186: V179 = 30
	movlw	30
	movwf	V179
;prog.bas:187: V180 = 43
	movlw	43
	movwf	V180
;prog.bas:188: V181 = 56
	movlw	56
	movwf	V181
;prog.bas:189: V182 = 69
	movlw	69
	movwf	V182
;prog.bas:190: V183 = 82
	movlw	82
	movwf	V183
;prog.bas:191: V184 = 95
	movlw	95
	movwf	V184
;prog.bas:192: V185 = 108
	movlw	108
	movwf	V185
;prog.bas:193: V186 = 121
	movlw	121
	movwf	V186
;prog.bas:194: V187 = 134
	movlw	134
	movwf	V187
;prog.bas:195: V188 = 147
	movlw	147
	movwf	V188
;prog.bas:196: V189 = 160
	movlw	160
	movwf	V189
;prog.bas:197: V190 = 173
	movlw	173
	movwf	V190
;prog.bas:198: V191 = 186
	movlw	186
	movwf	V191
;prog.bas:199: V192 = 199
	movlw	199
	movwf	V192
;prog.bas:200: V193 = 212
	movlw	212
	movwf	V193
;prog.bas:201: V194 = 225
	movlw	225
	movwf	V194
;prog.bas:202: V195 = 238
	movlw	238
	movwf	V195
;prog.bas:203: V196 = 251
	movlw	251
	movwf	V196
;prog.bas:204: V197 = 8
	movlw	8
	movwf	V197
;prog.bas:205: V198 = 21
	movlw	21
	movwf	V198
;prog.bas:206: V199 = 34
	movlw	34
	movwf	V199
;prog.bas:207: V200 = 47
	movlw	47
	movwf	V200
;prog.bas:208: MIX = V1 + V200 + V99
	movf	V200,W
	addwf	V1,W
	movwf	SysTemp1
	movf	V99,W
	addwf	SysTemp1,W
	movwf	MIX
;prog.bas:209: SAME = 0
	clrf	SAME
;prog.bas:210: IF V1 = 20 THEN SAME = SAME + 1
	movlw	20
	subwf	V1,W
	btfsc	STATUS, Z
	incf	SAME,F
;prog.bas:211: IF V99 = 14 THEN SAME = SAME + 1
	movlw	14
	subwf	V99,W
	btfsc	STATUS, Z
	incf	SAME,F
;prog.bas:212: IF V200 = 47 THEN SAME = SAME + 1
	movlw	47
	subwf	V200,W
	btfsc	STATUS, Z
	incf	SAME,F
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
