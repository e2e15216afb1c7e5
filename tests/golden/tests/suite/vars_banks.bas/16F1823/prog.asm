;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
MIX	equ	32
SAME	equ	33
SysTemp1	equ	34
SysTemp2	equ	35
V1	equ	36
V10	equ	37
V100	equ	38
V101	equ	39
V102	equ	40
V103	equ	41
V104	equ	42
V105	equ	43
V106	equ	44
V107	equ	45
V108	equ	46
V109	equ	47
V11	equ	48
V110	equ	49
V111	equ	50
V112	equ	51
V113	equ	52
V114	equ	53
V115	equ	54
V116	equ	55
V117	equ	56
V118	equ	57
V119	equ	58
V12	equ	59
V120	equ	60
V121	equ	61
V122	equ	62
V123	equ	63
V124	equ	64
V125	equ	65
V126	equ	66
V127	equ	67
V128	equ	68
V129	equ	69
V13	equ	70
V130	equ	71
V131	equ	72
V132	equ	73
V133	equ	74
V134	equ	75
V135	equ	76
V136	equ	77
V137	equ	78
V138	equ	79
V139	equ	80
V14	equ	81
V140	equ	82
V141	equ	83
V142	equ	84
V143	equ	85
V144	equ	86
V145	equ	87
V146	equ	88
V147	equ	89
V148	equ	90
V149	equ	91
V15	equ	92
V150	equ	93
V151	equ	94
V152	equ	95
V153	equ	96
V154	equ	97
V155	equ	98
V156	equ	99
V157	equ	100
V158	equ	101
V159	equ	102
V16	equ	103
V160	equ	104
V161	equ	105
V162	equ	106
V163	equ	107
V164	equ	108
V165	equ	109
V166	equ	110
V167	equ	111
V168	equ	112
V169	equ	113
V17	equ	114
V170	equ	115
V171	equ	116
V172	equ	117
V173	equ	118
V174	equ	119
V175	equ	120
V176	equ	121
V177	equ	122
V178	equ	123
V179	equ	124
V18	equ	125
V180	equ	126
V181	equ	127
V182	equ	160
V183	equ	161
V184	equ	162
V185	equ	163
V186	equ	164
V187	equ	165
V188	equ	166
V189	equ	167
V19	equ	168
V190	equ	169
V191	equ	170
V192	equ	171
V193	equ	172
V194	equ	173
V195	equ	174
V196	equ	175
V197	equ	176
V198	equ	177
V199	equ	178
V2	equ	179
V20	equ	180
V200	equ	181
V21	equ	182
V22	equ	183
V23	equ	184
V24	equ	185
V25	equ	186
V26	equ	187
V27	equ	188
V28	equ	189
V29	equ	190
V3	equ	191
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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
	movlw	20
	movwf	V1
	movlw	33
	banksel	V2
	movwf	V2
	movlw	46
	movwf	V3
	movlw	59
	banksel	V4
	movwf	V4
	movlw	72
	movwf	V5
	movlw	85
	movwf	V6
	movlw	98
	movwf	V7
	movlw	111
	movwf	V8
	movlw	124
	movwf	V9
	movlw	137
	movwf	V10
	movlw	150
	movwf	V11
	movlw	163
	movwf	V12
	movlw	176
	movwf	V13
	movlw	189
	movwf	V14
	movlw	202
	movwf	V15
	movlw	215
	movwf	V16
	movlw	228
	movwf	V17
	movlw	241
	movwf	V18
	movlw	254
	banksel	V19
	movwf	V19
	movlw	11
	movwf	V20
	movlw	24
	movwf	V21
	movlw	37
	movwf	V22
	movlw	50
	movwf	V23
	movlw	63
	movwf	V24
	movlw	76
	movwf	V25
	movlw	89
	movwf	V26
	movlw	102
	movwf	V27
	movlw	115
	movwf	V28
	movlw	128
	movwf	V29
	movlw	141
	banksel	V30
	movwf	V30
	movlw	154
	movwf	V31
	movlw	167
	movwf	V32
	movlw	180
	movwf	V33
	movlw	193
	movwf	V34
	movlw	206
	movwf	V35
	movlw	219
	movwf	V36
	movlw	232
	movwf	V37
	movlw	245
	movwf	V38
	movlw	2
	movwf	V39
	movlw	15
	movwf	V40
	movlw	28
	movwf	V41
	movlw	41
	movwf	V42
	movlw	54
	movwf	V43
	movlw	67
	movwf	V44
	movlw	80
	movwf	V45
	movlw	93
	movwf	V46
	movlw	106
	movwf	V47
	movlw	119
	movwf	V48
	movlw	132
	movwf	V49
	movlw	145
	movwf	V50
	movlw	158
	movwf	V51
	movlw	171
	movwf	V52
	movlw	184
	movwf	V53
	movlw	197
	movwf	V54
	movlw	210
	movwf	V55
	movlw	223
	movwf	V56
	movlw	236
	movwf	V57
	movlw	249
	movwf	V58
	movlw	6
	movwf	V59
	movlw	19
	movwf	V60
	movlw	32
	movwf	V61
	movlw	45
	movwf	V62
	movlw	58
	movwf	V63
	movlw	71
	movwf	V64
	movlw	84
	movwf	V65
	movlw	97
	movwf	V66
	movlw	110
	movwf	V67
	movlw	123
	movwf	V68
	movlw	136
	movwf	V69
	movlw	149
	movwf	V70
	movlw	162
	movwf	V71
	movlw	175
	movwf	V72
	movlw	188
	movwf	V73
	movlw	201
	movwf	V74
	movlw	214
	movwf	V75
	movlw	227
	movwf	V76
	movlw	240
	movwf	V77
	movlw	253
	movwf	V78
	movlw	10
	movwf	V79
	movlw	23
	movwf	V80
	movlw	36
	movwf	V81
	movlw	49
	movwf	V82
	movlw	62
	movwf	V83
	movlw	75
	movwf	V84
	movlw	88
	movwf	V85
	movlw	101
	movwf	V86
	movlw	114
	movwf	V87
	movlw	127
	movwf	V88
	movlw	140
	movwf	V89
	movlw	153
	movwf	V90
	movlw	166
	movwf	V91
	movlw	179
	movwf	V92
	movlw	192
	movwf	V93
	movlw	205
	movwf	V94
	movlw	218
	movwf	V95
	movlw	231
	movwf	V96
	movlw	244
	movwf	V97
	movlw	1
	movwf	V98
	movlw	14
	movwf	V99
	movlw	27
	movwf	V100
	movlw	40
	movwf	V101
	movlw	53
	movwf	V102
	movlw	66
	movwf	V103
	movlw	79
	movwf	V104
	movlw	92
	movwf	V105
	movlw	105
	movwf	V106
	movlw	118
	movwf	V107
	movlw	131
	movwf	V108
	movlw	144
	movwf	V109
	movlw	157
	movwf	V110
	movlw	170
	movwf	V111
	movlw	183
	movwf	V112
	movlw	196
	movwf	V113
	movlw	209
	movwf	V114
	movlw	222
	movwf	V115
	movlw	235
	movwf	V116
	movlw	248
	movwf	V117
	movlw	5
	movwf	V118
	movlw	18
	movwf	V119
	movlw	31
	movwf	V120
	movlw	44
	movwf	V121
	movlw	57
	movwf	V122
	movlw	70
	movwf	V123
	movlw	83
	movwf	V124
	movlw	96
	movwf	V125
	movlw	109
	movwf	V126
	movlw	122
	movwf	V127
	movlw	135
	movwf	V128
	movlw	148
	movwf	V129
	movlw	161
	movwf	V130
	movlw	174
	movwf	V131
	movlw	187
	movwf	V132
	movlw	200
	movwf	V133
	movlw	213
	movwf	V134
	movlw	226
	movwf	V135
	movlw	239
	movwf	V136
	movlw	252
	movwf	V137
	movlw	9
	movwf	V138
	movlw	22
	movwf	V139
	movlw	35
	movwf	V140
	movlw	48
	movwf	V141
	movlw	61
	movwf	V142
	movlw	74
	movwf	V143
	movlw	87
	movwf	V144
	movlw	100
	movwf	V145
	movlw	113
	movwf	V146
	movlw	126
	movwf	V147
	movlw	139
	movwf	V148
	movlw	152
	movwf	V149
	movlw	165
	movwf	V150
	movlw	178
	movwf	V151
	movlw	191
	movwf	V152
	movlw	204
	movwf	V153
	movlw	217
	movwf	V154
	movlw	230
	movwf	V155
	movlw	243
	movwf	V156
	clrf	V157
	movlw	13
	movwf	V158
	movlw	26
	movwf	V159
	movlw	39
	movwf	V160
	movlw	52
	movwf	V161
	movlw	65
	movwf	V162
	movlw	78
	movwf	V163
	movlw	91
	movwf	V164
	movlw	104
	movwf	V165
	movlw	117
	movwf	V166
	movlw	130
	movwf	V167
	movlw	143
	movwf	V168
	movlw	156
	movwf	V169
	movlw	169
	movwf	V170
	movlw	182
	movwf	V171
	movlw	195
	movwf	V172
	movlw	208
	movwf	V173
	movlw	221
	movwf	V174
	movlw	234
	movwf	V175
	movlw	247
	movwf	V176
	movlw	4
	movwf	V177
	movlw	17
	movwf	V178
	movlw	30
	movwf	V179
	movlw	43
	movwf	V180
	movlw	56
	movwf	V181
	movlw	69
	banksel	V182
	movwf	V182
	movlw	82
	movwf	V183
	movlw	95
	movwf	V184
	movlw	108
	movwf	V185
	movlw	121
	movwf	V186
	movlw	134
	movwf	V187
	movlw	147
	movwf	V188
	movlw	160
	movwf	V189
	movlw	173
	movwf	V190
	movlw	186
	movwf	V191
	movlw	199
	movwf	V192
	movlw	212
	movwf	V193
	movlw	225
	movwf	V194
	movlw	238
	movwf	V195
	movlw	251
	movwf	V196
	movlw	8
	movwf	V197
	movlw	21
	movwf	V198
	movlw	34
	movwf	V199
	movlw	47
	movwf	V200
	movf	V200,W
	banksel	V1
	addwf	V1,W
	movwf	SysTemp1
	movf	V99,W
	addwf	SysTemp1,W
	movwf	MIX
	clrf	SAME
	movlw	20
	subwf	V1,W
	btfsc	STATUS, Z
	incf	SAME,F
	movlw	14
	subwf	V99,W
	btfsc	STATUS, Z
	incf	SAME,F
	movlw	47
	banksel	V200
	subwf	V200,W
	btfss	STATUS, Z
	goto	ENDIF3
	banksel	SAME
	incf	SAME,F
ENDIF3		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
