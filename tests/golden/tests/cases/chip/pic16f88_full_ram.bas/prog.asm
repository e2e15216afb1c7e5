;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F88, r=DEC
#include <p16f88.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
R000	equ	32
R000_H	equ	33
R001	equ	34
R001_H	equ	35
R002	equ	36
R002_H	equ	37
R003	equ	38
R003_H	equ	39
R004	equ	40
R004_H	equ	41
R005	equ	42
R005_H	equ	43
R006	equ	44
R006_H	equ	45
R007	equ	46
R007_H	equ	47
R008	equ	48
R008_H	equ	49
R009	equ	50
R009_H	equ	51
R010	equ	52
R010_H	equ	53
R011	equ	54
R011_H	equ	55
R012	equ	56
R012_H	equ	57
R013	equ	58
R013_H	equ	59
R014	equ	60
R014_H	equ	61
R015	equ	62
R015_H	equ	63
R016	equ	64
R016_H	equ	65
R017	equ	66
R017_H	equ	67
R018	equ	68
R018_H	equ	69
R019	equ	70
R019_H	equ	71
R020	equ	72
R020_H	equ	73
R021	equ	74
R021_H	equ	75
R022	equ	76
R022_H	equ	77
R023	equ	78
R023_H	equ	79
R024	equ	80
R024_H	equ	81
R025	equ	82
R025_H	equ	83
R026	equ	84
R026_H	equ	85
R027	equ	86
R027_H	equ	87
R028	equ	88
R028_H	equ	89
R029	equ	90
R029_H	equ	91
R030	equ	92
R030_H	equ	93
R031	equ	94
R031_H	equ	95
R032	equ	96
R032_H	equ	97
R033	equ	98
R033_H	equ	99
R034	equ	100
R034_H	equ	101
R035	equ	102
R035_H	equ	103
R036	equ	104
R036_H	equ	105
R037	equ	106
R037_H	equ	107
R038	equ	108
R038_H	equ	109
R039	equ	110
R039_H	equ	111
R040	equ	112
R040_H	equ	113
R041	equ	114
R041_H	equ	115
R042	equ	116
R042_H	equ	117
R043	equ	118
R043_H	equ	119
R044	equ	120
R044_H	equ	121
R045	equ	122
R045_H	equ	123
R046	equ	124
R046_H	equ	125
R047	equ	126
R047_H	equ	127
R048	equ	160
R048_H	equ	161
R049	equ	162
R049_H	equ	163
R050	equ	164
R050_H	equ	165
R051	equ	166
R051_H	equ	167
R052	equ	168
R052_H	equ	169
R053	equ	170
R053_H	equ	171
R054	equ	172
R054_H	equ	173
R055	equ	174
R055_H	equ	175
R056	equ	176
R056_H	equ	177
R057	equ	178
R057_H	equ	179
R058	equ	180
R058_H	equ	181
R059	equ	182
R059_H	equ	183
R060	equ	184
R060_H	equ	185
R061	equ	186
R061_H	equ	187
R062	equ	188
R062_H	equ	189
R063	equ	190
R063_H	equ	191
R064	equ	192
R064_H	equ	193
R065	equ	194
R065_H	equ	195
R066	equ	196
R066_H	equ	197
R067	equ	198
R067_H	equ	199
R068	equ	200
R068_H	equ	201
R069	equ	202
R069_H	equ	203
R070	equ	204
R070_H	equ	205
R071	equ	206
R071_H	equ	207
R072	equ	208
R072_H	equ	209
R073	equ	210
R073_H	equ	211
R074	equ	212
R074_H	equ	213
R075	equ	214
R075_H	equ	215
R076	equ	216
R076_H	equ	217
R077	equ	218
R077_H	equ	219
R078	equ	220
R078_H	equ	221
R079	equ	222
R079_H	equ	223
R080	equ	224
R080_H	equ	225
R081	equ	226
R081_H	equ	227
R082	equ	228
R082_H	equ	229
R083	equ	230
R083_H	equ	231
R084	equ	232
R084_H	equ	233
R085	equ	234
R085_H	equ	235
R086	equ	236
R086_H	equ	237
R087	equ	238
R087_H	equ	239
R088	equ	288
R088_H	equ	289
R089	equ	290
R089_H	equ	291
R090	equ	292
R090_H	equ	293
R091	equ	294
R091_H	equ	295
R092	equ	296
R092_H	equ	297
R093	equ	298
R093_H	equ	299
R094	equ	300
R094_H	equ	301
R095	equ	302
R095_H	equ	303
R096	equ	304
R096_H	equ	305
R097	equ	306
R097_H	equ	307
R098	equ	308
R098_H	equ	309
R099	equ	310
R099_H	equ	311
R100	equ	312
R100_H	equ	313
R101	equ	314
R101_H	equ	315
R102	equ	316
R102_H	equ	317
R103	equ	318
R103_H	equ	319
R104	equ	320
R104_H	equ	321
R105	equ	322
R105_H	equ	323
R106	equ	324
R106_H	equ	325
R107	equ	326
R107_H	equ	327
R108	equ	328
R108_H	equ	329
R109	equ	330
R109_H	equ	331
R110	equ	332
R110_H	equ	333
R111	equ	334
R111_H	equ	335
R112	equ	336
R112_H	equ	337
R113	equ	338
R113_H	equ	339
R114	equ	340
R114_H	equ	341
R115	equ	342
R115_H	equ	343
R116	equ	344
R116_H	equ	345
R117	equ	346
R117_H	equ	347
R118	equ	348
R118_H	equ	349
R119	equ	350
R119_H	equ	351
R120	equ	352
R120_H	equ	353
R121	equ	354
R121_H	equ	355
R122	equ	356
R122_H	equ	357
R123	equ	358
R123_H	equ	359
R124	equ	360
R124_H	equ	361
R125	equ	362
R125_H	equ	363
R126	equ	364
R126_H	equ	365
R127	equ	366
R127_H	equ	367
R128	equ	416
R128_H	equ	417
R129	equ	418
R129_H	equ	419
R130	equ	420
R130_H	equ	421
R131	equ	422
R131_H	equ	423
R132	equ	424
R132_H	equ	425
R133	equ	426
R133_H	equ	427
R134	equ	428
R134_H	equ	429
R135	equ	430
R135_H	equ	431
R136	equ	432
R136_H	equ	433
R137	equ	434
R137_H	equ	435
R138	equ	436
R138_H	equ	437
R139	equ	438
R139_H	equ	439
R140	equ	440
R140_H	equ	441
R141	equ	442
R141_H	equ	443
R142	equ	444
R142_H	equ	445
R143	equ	446
R143_H	equ	447
R144	equ	448
R144_H	equ	449
R145	equ	450
R145_H	equ	451
R146	equ	452
R146_H	equ	453
R147	equ	454
R147_H	equ	455
R148	equ	456
R148_H	equ	457
R149	equ	458
R149_H	equ	459
R150	equ	460
R150_H	equ	461
R151	equ	462
R151_H	equ	463
R152	equ	464
R152_H	equ	465
R153	equ	466
R153_H	equ	467
R154	equ	468
R154_H	equ	469
R155	equ	470
R155_H	equ	471
R156	equ	472
R156_H	equ	473
R157	equ	474
R157_H	equ	475
R158	equ	476
R158_H	equ	477
R159	equ	478
R159_H	equ	479
R160	equ	480
R160_H	equ	481
R161	equ	482
R161_H	equ	483
R162	equ	484
R162_H	equ	485
R163	equ	486
R163_H	equ	487
R164	equ	488
R164_H	equ	489
R165	equ	490
R165_H	equ	491
R166	equ	492
R166_H	equ	493
R167	equ	494
R167_H	equ	495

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
	movlw	7
	banksel	CMCON
	movwf	CMCON
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
	movlw	11
	movwf	R000
	movlw	48
	movwf	R000_H
	movlw	85
	movwf	R001
	movlw	122
	movwf	R001_H
	movlw	159
	movwf	R002
	movlw	196
	movwf	R002_H
	movlw	233
	movwf	R003
	movlw	14
	movwf	R003_H
	movlw	51
	movwf	R004
	movlw	88
	movwf	R004_H
	movlw	125
	movwf	R005
	movlw	162
	movwf	R005_H
	movlw	199
	movwf	R006
	movlw	236
	movwf	R006_H
	movlw	17
	movwf	R007
	movlw	54
	movwf	R007_H
	movlw	91
	movwf	R008
	movlw	128
	movwf	R008_H
	movlw	165
	movwf	R009
	movlw	202
	movwf	R009_H
	movlw	239
	movwf	R010
	movlw	20
	movwf	R010_H
	movlw	57
	movwf	R011
	movlw	94
	movwf	R011_H
	movlw	131
	movwf	R012
	movlw	168
	movwf	R012_H
	movlw	205
	movwf	R013
	movlw	242
	movwf	R013_H
	movlw	23
	movwf	R014
	movlw	60
	movwf	R014_H
	movlw	97
	movwf	R015
	movlw	134
	movwf	R015_H
	movlw	171
	movwf	R016
	movlw	208
	movwf	R016_H
	movlw	245
	movwf	R017
	movlw	26
	movwf	R017_H
	movlw	63
	movwf	R018
	movlw	100
	movwf	R018_H
	movlw	137
	movwf	R019
	movlw	174
	movwf	R019_H
	movlw	211
	movwf	R020
	movlw	248
	movwf	R020_H
	movlw	29
	movwf	R021
	movlw	66
	movwf	R021_H
	movlw	103
	movwf	R022
	movlw	140
	movwf	R022_H
	movlw	177
	movwf	R023
	movlw	214
	movwf	R023_H
	movlw	251
	movwf	R024
	movlw	32
	movwf	R024_H
	movlw	69
	movwf	R025
	movlw	106
	movwf	R025_H
	movlw	143
	movwf	R026
	movlw	180
	movwf	R026_H
	movlw	217
	movwf	R027
	movlw	254
	movwf	R027_H
	movlw	35
	movwf	R028
	movlw	72
	movwf	R028_H
	movlw	109
	movwf	R029
	movlw	146
	movwf	R029_H
	movlw	183
	movwf	R030
	movlw	220
	movwf	R030_H
	movlw	1
	movwf	R031
	movlw	38
	movwf	R031_H
	movlw	75
	movwf	R032
	movlw	112
	movwf	R032_H
	movlw	149
	movwf	R033
	movlw	186
	movwf	R033_H
	movlw	223
	movwf	R034
	movlw	4
	movwf	R034_H
	movlw	41
	movwf	R035
	movlw	78
	movwf	R035_H
	movlw	115
	movwf	R036
	movlw	152
	movwf	R036_H
	movlw	189
	movwf	R037
	movlw	226
	movwf	R037_H
	movlw	7
	movwf	R038
	movlw	44
	movwf	R038_H
	movlw	81
	movwf	R039
	movlw	118
	movwf	R039_H
	movlw	155
	movwf	R040
	movlw	192
	movwf	R040_H
	movlw	229
	movwf	R041
	movlw	10
	movwf	R041_H
	movlw	47
	movwf	R042
	movlw	84
	movwf	R042_H
	movlw	121
	movwf	R043
	movlw	158
	movwf	R043_H
	movlw	195
	movwf	R044
	movlw	232
	movwf	R044_H
	movlw	13
	movwf	R045
	movlw	50
	movwf	R045_H
	movlw	87
	movwf	R046
	movlw	124
	movwf	R046_H
	movlw	161
	movwf	R047
	movlw	198
	movwf	R047_H
	movlw	235
	banksel	R048
	movwf	R048
	movlw	16
	movwf	R048_H
	movlw	53
	movwf	R049
	movlw	90
	movwf	R049_H
	movlw	127
	movwf	R050
	movlw	164
	movwf	R050_H
	movlw	201
	movwf	R051
	movlw	238
	movwf	R051_H
	movlw	19
	movwf	R052
	movlw	56
	movwf	R052_H
	movlw	93
	movwf	R053
	movlw	130
	movwf	R053_H
	movlw	167
	movwf	R054
	movlw	204
	movwf	R054_H
	movlw	241
	movwf	R055
	movlw	22
	movwf	R055_H
	movlw	59
	movwf	R056
	movlw	96
	movwf	R056_H
	movlw	133
	movwf	R057
	movlw	170
	movwf	R057_H
	movlw	207
	movwf	R058
	movlw	244
	movwf	R058_H
	movlw	25
	movwf	R059
	movlw	62
	movwf	R059_H
	movlw	99
	movwf	R060
	movlw	136
	movwf	R060_H
	movlw	173
	movwf	R061
	movlw	210
	movwf	R061_H
	movlw	247
	movwf	R062
	movlw	28
	movwf	R062_H
	movlw	65
	movwf	R063
	movlw	102
	movwf	R063_H
	movlw	139
	movwf	R064
	movlw	176
	movwf	R064_H
	movlw	213
	movwf	R065
	movlw	250
	movwf	R065_H
	movlw	31
	movwf	R066
	movlw	68
	movwf	R066_H
	movlw	105
	movwf	R067
	movlw	142
	movwf	R067_H
	movlw	179
	movwf	R068
	movlw	216
	movwf	R068_H
	movlw	253
	movwf	R069
	movlw	34
	movwf	R069_H
	movlw	71
	movwf	R070
	movlw	108
	movwf	R070_H
	movlw	145
	movwf	R071
	movlw	182
	movwf	R071_H
	movlw	219
	movwf	R072
	clrf	R072_H
	movlw	37
	movwf	R073
	movlw	74
	movwf	R073_H
	movlw	111
	movwf	R074
	movlw	148
	movwf	R074_H
	movlw	185
	movwf	R075
	movlw	222
	movwf	R075_H
	movlw	3
	movwf	R076
	movlw	40
	movwf	R076_H
	movlw	77
	movwf	R077
	movlw	114
	movwf	R077_H
	movlw	151
	movwf	R078
	movlw	188
	movwf	R078_H
	movlw	225
	movwf	R079
	movlw	6
	movwf	R079_H
	movlw	43
	movwf	R080
	movlw	80
	movwf	R080_H
	movlw	117
	movwf	R081
	movlw	154
	movwf	R081_H
	movlw	191
	movwf	R082
	movlw	228
	movwf	R082_H
	movlw	9
	movwf	R083
	movlw	46
	movwf	R083_H
	movlw	83
	movwf	R084
	movlw	120
	movwf	R084_H
	movlw	157
	movwf	R085
	movlw	194
	movwf	R085_H
	movlw	231
	movwf	R086
	movlw	12
	movwf	R086_H
	movlw	49
	movwf	R087
	movlw	86
	movwf	R087_H
	movlw	123
	banksel	R088
	movwf	R088
	movlw	160
	movwf	R088_H
	movlw	197
	movwf	R089
	movlw	234
	movwf	R089_H
	movlw	15
	movwf	R090
	movlw	52
	movwf	R090_H
	movlw	89
	movwf	R091
	movlw	126
	movwf	R091_H
	movlw	163
	movwf	R092
	movlw	200
	movwf	R092_H
	movlw	237
	movwf	R093
	movlw	18
	movwf	R093_H
	movlw	55
	movwf	R094
	movlw	92
	movwf	R094_H
	movlw	129
	movwf	R095
	movlw	166
	movwf	R095_H
	movlw	203
	movwf	R096
	movlw	240
	movwf	R096_H
	movlw	21
	movwf	R097
	movlw	58
	movwf	R097_H
	movlw	95
	movwf	R098
	movlw	132
	movwf	R098_H
	movlw	169
	movwf	R099
	movlw	206
	movwf	R099_H
	movlw	243
	movwf	R100
	movlw	24
	movwf	R100_H
	movlw	61
	movwf	R101
	movlw	98
	movwf	R101_H
	movlw	135
	movwf	R102
	movlw	172
	movwf	R102_H
	movlw	209
	movwf	R103
	movlw	246
	movwf	R103_H
	movlw	27
	movwf	R104
	movlw	64
	movwf	R104_H
	movlw	101
	movwf	R105
	movlw	138
	movwf	R105_H
	movlw	175
	movwf	R106
	movlw	212
	movwf	R106_H
	movlw	249
	movwf	R107
	movlw	30
	movwf	R107_H
	movlw	67
	movwf	R108
	movlw	104
	movwf	R108_H
	movlw	141
	movwf	R109
	movlw	178
	movwf	R109_H
	movlw	215
	movwf	R110
	movlw	252
	movwf	R110_H
	movlw	33
	movwf	R111
	movlw	70
	movwf	R111_H
	movlw	107
	movwf	R112
	movlw	144
	movwf	R112_H
	movlw	181
	movwf	R113
	movlw	218
	movwf	R113_H
	movlw	255
	movwf	R114
	movlw	36
	movwf	R114_H
	movlw	73
	movwf	R115
	movlw	110
	movwf	R115_H
	movlw	147
	movwf	R116
	movlw	184
	movwf	R116_H
	movlw	221
	movwf	R117
	movlw	2
	movwf	R117_H
	movlw	39
	movwf	R118
	movlw	76
	movwf	R118_H
	movlw	113
	movwf	R119
	movlw	150
	movwf	R119_H
	movlw	187
	movwf	R120
	movlw	224
	movwf	R120_H
	movlw	5
	movwf	R121
	movlw	42
	movwf	R121_H
	movlw	79
	movwf	R122
	movlw	116
	movwf	R122_H
	movlw	153
	movwf	R123
	movlw	190
	movwf	R123_H
	movlw	227
	movwf	R124
	movlw	8
	movwf	R124_H
	movlw	45
	movwf	R125
	movlw	82
	movwf	R125_H
	movlw	119
	movwf	R126
	movlw	156
	movwf	R126_H
	movlw	193
	movwf	R127
	movlw	230
	movwf	R127_H
	movlw	11
	banksel	R128
	movwf	R128
	movlw	48
	movwf	R128_H
	movlw	85
	movwf	R129
	movlw	122
	movwf	R129_H
	movlw	159
	movwf	R130
	movlw	196
	movwf	R130_H
	movlw	233
	movwf	R131
	movlw	14
	movwf	R131_H
	movlw	51
	movwf	R132
	movlw	88
	movwf	R132_H
	movlw	125
	movwf	R133
	movlw	162
	movwf	R133_H
	movlw	199
	movwf	R134
	movlw	236
	movwf	R134_H
	movlw	17
	movwf	R135
	movlw	54
	movwf	R135_H
	movlw	91
	movwf	R136
	movlw	128
	movwf	R136_H
	movlw	165
	movwf	R137
	movlw	202
	movwf	R137_H
	movlw	239
	movwf	R138
	movlw	20
	movwf	R138_H
	movlw	57
	movwf	R139
	movlw	94
	movwf	R139_H
	movlw	131
	movwf	R140
	movlw	168
	movwf	R140_H
	movlw	205
	movwf	R141
	movlw	242
	movwf	R141_H
	movlw	23
	movwf	R142
	movlw	60
	movwf	R142_H
	movlw	97
	movwf	R143
	movlw	134
	movwf	R143_H
	movlw	171
	movwf	R144
	movlw	208
	movwf	R144_H
	movlw	245
	movwf	R145
	movlw	26
	movwf	R145_H
	movlw	63
	movwf	R146
	movlw	100
	movwf	R146_H
	movlw	137
	movwf	R147
	movlw	174
	movwf	R147_H
	movlw	211
	movwf	R148
	movlw	248
	movwf	R148_H
	movlw	29
	movwf	R149
	movlw	66
	movwf	R149_H
	movlw	103
	movwf	R150
	movlw	140
	movwf	R150_H
	movlw	177
	movwf	R151
	movlw	214
	movwf	R151_H
	movlw	251
	movwf	R152
	movlw	32
	movwf	R152_H
	movlw	69
	movwf	R153
	movlw	106
	movwf	R153_H
	movlw	143
	movwf	R154
	movlw	180
	movwf	R154_H
	movlw	217
	movwf	R155
	movlw	254
	movwf	R155_H
	movlw	35
	movwf	R156
	movlw	72
	movwf	R156_H
	movlw	109
	movwf	R157
	movlw	146
	movwf	R157_H
	movlw	183
	movwf	R158
	movlw	220
	movwf	R158_H
	movlw	1
	movwf	R159
	movlw	38
	movwf	R159_H
	movlw	75
	movwf	R160
	movlw	112
	movwf	R160_H
	movlw	149
	movwf	R161
	movlw	186
	movwf	R161_H
	movlw	223
	movwf	R162
	movlw	4
	movwf	R162_H
	movlw	41
	movwf	R163
	movlw	78
	movwf	R163_H
	movlw	115
	movwf	R164
	movlw	152
	movwf	R164_H
	movlw	189
	movwf	R165
	movlw	226
	movwf	R165_H
	movlw	7
	movwf	R166
	movlw	44
	movwf	R166_H
	movlw	81
	movwf	R167
	movlw	118
	movwf	R167_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
