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
;prog.bas:509: R000 = 11
	movlw	11
	movwf	R000
;prog.bas:510: R000_H = 48
	movlw	48
	movwf	R000_H
;prog.bas:511: R001 = 85
	movlw	85
	movwf	R001
;prog.bas:512: R001_H = 122
	movlw	122
	movwf	R001_H
;prog.bas:513: R002 = 159
	movlw	159
	movwf	R002
;prog.bas:514: R002_H = 196
	movlw	196
	movwf	R002_H
;prog.bas:515: R003 = 233
	movlw	233
	movwf	R003
;prog.bas:516: R003_H = 14
	movlw	14
	movwf	R003_H
;prog.bas:517: R004 = 51
	movlw	51
	movwf	R004
;prog.bas:518: R004_H = 88
	movlw	88
	movwf	R004_H
;prog.bas:519: R005 = 125
	movlw	125
	movwf	R005
;prog.bas:520: R005_H = 162
	movlw	162
	movwf	R005_H
;prog.bas:521: R006 = 199
	movlw	199
	movwf	R006
;prog.bas:522: R006_H = 236
	movlw	236
	movwf	R006_H
;prog.bas:523: R007 = 17
	movlw	17
	movwf	R007
;prog.bas:524: R007_H = 54
	movlw	54
	movwf	R007_H
;prog.bas:525: R008 = 91
	movlw	91
	movwf	R008
;prog.bas:526: R008_H = 128
	movlw	128
	movwf	R008_H
;prog.bas:527: R009 = 165
	movlw	165
	movwf	R009
;prog.bas:528: R009_H = 202
	movlw	202
	movwf	R009_H
;prog.bas:529: R010 = 239
	movlw	239
	movwf	R010
;prog.bas:530: R010_H = 20
	movlw	20
	movwf	R010_H
;prog.bas:531: R011 = 57
	movlw	57
	movwf	R011
;prog.bas:532: R011_H = 94
	movlw	94
	movwf	R011_H
;prog.bas:533: R012 = 131
	movlw	131
	movwf	R012
;prog.bas:534: R012_H = 168
	movlw	168
	movwf	R012_H
;prog.bas:535: R013 = 205
	movlw	205
	movwf	R013
;prog.bas:536: R013_H = 242
	movlw	242
	movwf	R013_H
;prog.bas:537: R014 = 23
	movlw	23
	movwf	R014
;prog.bas:538: R014_H = 60
	movlw	60
	movwf	R014_H
;prog.bas:539: R015 = 97
	movlw	97
	movwf	R015
;prog.bas:540: R015_H = 134
	movlw	134
	movwf	R015_H
;prog.bas:541: R016 = 171
	movlw	171
	movwf	R016
;prog.bas:542: R016_H = 208
	movlw	208
	movwf	R016_H
;prog.bas:543: R017 = 245
	movlw	245
	movwf	R017
;prog.bas:544: R017_H = 26
	movlw	26
	movwf	R017_H
;prog.bas:545: R018 = 63
	movlw	63
	movwf	R018
;prog.bas:546: R018_H = 100
	movlw	100
	movwf	R018_H
;prog.bas:547: R019 = 137
	movlw	137
	movwf	R019
;prog.bas:548: R019_H = 174
	movlw	174
	movwf	R019_H
;prog.bas:549: R020 = 211
	movlw	211
	movwf	R020
;prog.bas:550: R020_H = 248
	movlw	248
	movwf	R020_H
;prog.bas:551: R021 = 29
	movlw	29
	movwf	R021
;prog.bas:552: R021_H = 66
	movlw	66
	movwf	R021_H
;prog.bas:553: R022 = 103
	movlw	103
	movwf	R022
;prog.bas:554: R022_H = 140
	movlw	140
	movwf	R022_H
;prog.bas:555: R023 = 177
	movlw	177
	movwf	R023
;prog.bas:556: R023_H = 214
	movlw	214
	movwf	R023_H
;prog.bas:557: R024 = 251
	movlw	251
	movwf	R024
;prog.bas:558: R024_H = 32
	movlw	32
	movwf	R024_H
;prog.bas:559: R025 = 69
	movlw	69
	movwf	R025
;prog.bas:560: R025_H = 106
	movlw	106
	movwf	R025_H
;prog.bas:561: R026 = 143
	movlw	143
	movwf	R026
;prog.bas:562: R026_H = 180
	movlw	180
	movwf	R026_H
;prog.bas:563: R027 = 217
	movlw	217
	movwf	R027
;prog.bas:564: R027_H = 254
	movlw	254
	movwf	R027_H
;prog.bas:565: R028 = 35
	movlw	35
	movwf	R028
;prog.bas:566: R028_H = 72
	movlw	72
	movwf	R028_H
;prog.bas:567: R029 = 109
	movlw	109
	movwf	R029
;prog.bas:568: R029_H = 146
	movlw	146
	movwf	R029_H
;prog.bas:569: R030 = 183
	movlw	183
	movwf	R030
;prog.bas:570: R030_H = 220
	movlw	220
	movwf	R030_H
;prog.bas:571: R031 = 1
	movlw	1
	movwf	R031
;prog.bas:572: R031_H = 38
	movlw	38
	movwf	R031_H
;prog.bas:573: R032 = 75
	movlw	75
	movwf	R032
;prog.bas:574: R032_H = 112
	movlw	112
	movwf	R032_H
;prog.bas:575: R033 = 149
	movlw	149
	movwf	R033
;prog.bas:576: R033_H = 186
	movlw	186
	movwf	R033_H
;prog.bas:577: R034 = 223
	movlw	223
	movwf	R034
;prog.bas:578: R034_H = 4
	movlw	4
	movwf	R034_H
;prog.bas:579: R035 = 41
	movlw	41
	movwf	R035
;prog.bas:580: R035_H = 78
	movlw	78
	movwf	R035_H
;prog.bas:581: R036 = 115
	movlw	115
	movwf	R036
;prog.bas:582: R036_H = 152
	movlw	152
	movwf	R036_H
;prog.bas:583: R037 = 189
	movlw	189
	movwf	R037
;prog.bas:584: R037_H = 226
	movlw	226
	movwf	R037_H
;prog.bas:585: R038 = 7
	movlw	7
	movwf	R038
;prog.bas:586: R038_H = 44
	movlw	44
	movwf	R038_H
;prog.bas:587: R039 = 81
	movlw	81
	movwf	R039
;prog.bas:588: R039_H = 118
	movlw	118
	movwf	R039_H
;prog.bas:589: R040 = 155
	movlw	155
	movwf	R040
;prog.bas:590: R040_H = 192
	movlw	192
	movwf	R040_H
;prog.bas:591: R041 = 229
	movlw	229
	movwf	R041
;prog.bas:592: R041_H = 10
	movlw	10
	movwf	R041_H
;prog.bas:593: R042 = 47
	movlw	47
	movwf	R042
;prog.bas:594: R042_H = 84
	movlw	84
	movwf	R042_H
;prog.bas:595: R043 = 121
	movlw	121
	movwf	R043
;prog.bas:596: R043_H = 158
	movlw	158
	movwf	R043_H
;prog.bas:597: R044 = 195
	movlw	195
	movwf	R044
;prog.bas:598: R044_H = 232
	movlw	232
	movwf	R044_H
;prog.bas:599: R045 = 13
	movlw	13
	movwf	R045
;prog.bas:600: R045_H = 50
	movlw	50
	movwf	R045_H
;prog.bas:601: R046 = 87
	movlw	87
	movwf	R046
;prog.bas:602: R046_H = 124
	movlw	124
	movwf	R046_H
;prog.bas:603: R047 = 161
	movlw	161
	movwf	R047
;prog.bas:604: R047_H = 198
	movlw	198
	movwf	R047_H
;prog.bas:605: R048 = 235
	movlw	235
	banksel	R048
	movwf	R048
;prog.bas:606: R048_H = 16
	movlw	16
	movwf	R048_H
;prog.bas:607: R049 = 53
	movlw	53
	movwf	R049
;prog.bas:608: R049_H = 90
	movlw	90
	movwf	R049_H
;prog.bas:609: R050 = 127
	movlw	127
	movwf	R050
;prog.bas:610: R050_H = 164
	movlw	164
	movwf	R050_H
;prog.bas:611: R051 = 201
	movlw	201
	movwf	R051
;prog.bas:612: R051_H = 238
	movlw	238
	movwf	R051_H
;prog.bas:613: R052 = 19
	movlw	19
	movwf	R052
;prog.bas:614: R052_H = 56
	movlw	56
	movwf	R052_H
;prog.bas:615: R053 = 93
	movlw	93
	movwf	R053
;prog.bas:616: R053_H = 130
	movlw	130
	movwf	R053_H
;prog.bas:617: R054 = 167
	movlw	167
	movwf	R054
;prog.bas:618: R054_H = 204
	movlw	204
	movwf	R054_H
;prog.bas:619: R055 = 241
	movlw	241
	movwf	R055
;prog.bas:620: R055_H = 22
	movlw	22
	movwf	R055_H
;prog.bas:621: R056 = 59
	movlw	59
	movwf	R056
;prog.bas:622: R056_H = 96
	movlw	96
	movwf	R056_H
;prog.bas:623: R057 = 133
	movlw	133
	movwf	R057
;prog.bas:624: R057_H = 170
	movlw	170
	movwf	R057_H
;prog.bas:625: R058 = 207
	movlw	207
	movwf	R058
;prog.bas:626: R058_H = 244
	movlw	244
	movwf	R058_H
;prog.bas:627: R059 = 25
	movlw	25
	movwf	R059
;prog.bas:628: R059_H = 62
	movlw	62
	movwf	R059_H
;prog.bas:629: R060 = 99
	movlw	99
	movwf	R060
;prog.bas:630: R060_H = 136
	movlw	136
	movwf	R060_H
;prog.bas:631: R061 = 173
	movlw	173
	movwf	R061
;prog.bas:632: R061_H = 210
	movlw	210
	movwf	R061_H
;prog.bas:633: R062 = 247
	movlw	247
	movwf	R062
;prog.bas:634: R062_H = 28
	movlw	28
	movwf	R062_H
;prog.bas:635: R063 = 65
	movlw	65
	movwf	R063
;prog.bas:636: R063_H = 102
	movlw	102
	movwf	R063_H
;prog.bas:637: R064 = 139
	movlw	139
	movwf	R064
;prog.bas:638: R064_H = 176
	movlw	176
	movwf	R064_H
;prog.bas:639: R065 = 213
	movlw	213
	movwf	R065
;prog.bas:640: R065_H = 250
	movlw	250
	movwf	R065_H
;prog.bas:641: R066 = 31
	movlw	31
	movwf	R066
;prog.bas:642: R066_H = 68
	movlw	68
	movwf	R066_H
;prog.bas:643: R067 = 105
	movlw	105
	movwf	R067
;prog.bas:644: R067_H = 142
	movlw	142
	movwf	R067_H
;prog.bas:645: R068 = 179
	movlw	179
	movwf	R068
;prog.bas:646: R068_H = 216
	movlw	216
	movwf	R068_H
;prog.bas:647: R069 = 253
	movlw	253
	movwf	R069
;prog.bas:648: R069_H = 34
	movlw	34
	movwf	R069_H
;prog.bas:649: R070 = 71
	movlw	71
	movwf	R070
;prog.bas:650: R070_H = 108
	movlw	108
	movwf	R070_H
;prog.bas:651: R071 = 145
	movlw	145
	movwf	R071
;prog.bas:652: R071_H = 182
	movlw	182
	movwf	R071_H
;prog.bas:653: R072 = 219
	movlw	219
	movwf	R072
;prog.bas:654: R072_H = 0
	clrf	R072_H
;prog.bas:655: R073 = 37
	movlw	37
	movwf	R073
;prog.bas:656: R073_H = 74
	movlw	74
	movwf	R073_H
;prog.bas:657: R074 = 111
	movlw	111
	movwf	R074
;prog.bas:658: R074_H = 148
	movlw	148
	movwf	R074_H
;prog.bas:659: R075 = 185
	movlw	185
	movwf	R075
;prog.bas:660: R075_H = 222
	movlw	222
	movwf	R075_H
;prog.bas:661: R076 = 3
	movlw	3
	movwf	R076
;prog.bas:662: R076_H = 40
	movlw	40
	movwf	R076_H
;prog.bas:663: R077 = 77
	movlw	77
	movwf	R077
;prog.bas:664: R077_H = 114
	movlw	114
	movwf	R077_H
;prog.bas:665: R078 = 151
	movlw	151
	movwf	R078
;prog.bas:666: R078_H = 188
	movlw	188
	movwf	R078_H
;prog.bas:667: R079 = 225
	movlw	225
	movwf	R079
;prog.bas:668: R079_H = 6
	movlw	6
	movwf	R079_H
;prog.bas:669: R080 = 43
	movlw	43
	movwf	R080
;prog.bas:670: R080_H = 80
	movlw	80
	movwf	R080_H
;prog.bas:671: R081 = 117
	movlw	117
	movwf	R081
;prog.bas:672: R081_H = 154
	movlw	154
	movwf	R081_H
;prog.bas:673: R082 = 191
	movlw	191
	movwf	R082
;prog.bas:674: R082_H = 228
	movlw	228
	movwf	R082_H
;prog.bas:675: R083 = 9
	movlw	9
	movwf	R083
;prog.bas:676: R083_H = 46
	movlw	46
	movwf	R083_H
;prog.bas:677: R084 = 83
	movlw	83
	movwf	R084
;prog.bas:678: R084_H = 120
	movlw	120
	movwf	R084_H
;prog.bas:679: R085 = 157
	movlw	157
	movwf	R085
;prog.bas:680: R085_H = 194
	movlw	194
	movwf	R085_H
;prog.bas:681: R086 = 231
	movlw	231
	movwf	R086
;prog.bas:682: R086_H = 12
	movlw	12
	movwf	R086_H
;prog.bas:683: R087 = 49
	movlw	49
	movwf	R087
;prog.bas:684: R087_H = 86
	movlw	86
	movwf	R087_H
;prog.bas:685: R088 = 123
	movlw	123
	banksel	R088
	movwf	R088
;prog.bas:686: R088_H = 160
	movlw	160
	movwf	R088_H
;prog.bas:687: R089 = 197
	movlw	197
	movwf	R089
;prog.bas:688: R089_H = 234
	movlw	234
	movwf	R089_H
;prog.bas:689: R090 = 15
	movlw	15
	movwf	R090
;prog.bas:690: R090_H = 52
	movlw	52
	movwf	R090_H
;prog.bas:691: R091 = 89
	movlw	89
	movwf	R091
;prog.bas:692: R091_H = 126
	movlw	126
	movwf	R091_H
;prog.bas:693: R092 = 163
	movlw	163
	movwf	R092
;prog.bas:694: R092_H = 200
	movlw	200
	movwf	R092_H
;prog.bas:695: R093 = 237
	movlw	237
	movwf	R093
;prog.bas:696: R093_H = 18
	movlw	18
	movwf	R093_H
;prog.bas:697: R094 = 55
	movlw	55
	movwf	R094
;prog.bas:698: R094_H = 92
	movlw	92
	movwf	R094_H
;prog.bas:699: R095 = 129
	movlw	129
	movwf	R095
;prog.bas:700: R095_H = 166
	movlw	166
	movwf	R095_H
;prog.bas:701: R096 = 203
	movlw	203
	movwf	R096
;prog.bas:702: R096_H = 240
	movlw	240
	movwf	R096_H
;prog.bas:703: R097 = 21
	movlw	21
	movwf	R097
;prog.bas:704: R097_H = 58
	movlw	58
	movwf	R097_H
;prog.bas:705: R098 = 95
	movlw	95
	movwf	R098
;prog.bas:706: R098_H = 132
	movlw	132
	movwf	R098_H
;prog.bas:707: R099 = 169
	movlw	169
	movwf	R099
;prog.bas:708: R099_H = 206
	movlw	206
	movwf	R099_H
;prog.bas:709: R100 = 243
	movlw	243
	movwf	R100
;prog.bas:710: R100_H = 24
	movlw	24
	movwf	R100_H
;prog.bas:711: R101 = 61
	movlw	61
	movwf	R101
;prog.bas:712: R101_H = 98
	movlw	98
	movwf	R101_H
;prog.bas:713: R102 = 135
	movlw	135
	movwf	R102
;prog.bas:714: R102_H = 172
	movlw	172
	movwf	R102_H
;prog.bas:715: R103 = 209
	movlw	209
	movwf	R103
;prog.bas:716: R103_H = 246
	movlw	246
	movwf	R103_H
;prog.bas:717: R104 = 27
	movlw	27
	movwf	R104
;prog.bas:718: R104_H = 64
	movlw	64
	movwf	R104_H
;prog.bas:719: R105 = 101
	movlw	101
	movwf	R105
;prog.bas:720: R105_H = 138
	movlw	138
	movwf	R105_H
;prog.bas:721: R106 = 175
	movlw	175
	movwf	R106
;prog.bas:722: R106_H = 212
	movlw	212
	movwf	R106_H
;prog.bas:723: R107 = 249
	movlw	249
	movwf	R107
;prog.bas:724: R107_H = 30
	movlw	30
	movwf	R107_H
;prog.bas:725: R108 = 67
	movlw	67
	movwf	R108
;prog.bas:726: R108_H = 104
	movlw	104
	movwf	R108_H
;prog.bas:727: R109 = 141
	movlw	141
	movwf	R109
;prog.bas:728: R109_H = 178
	movlw	178
	movwf	R109_H
;prog.bas:729: R110 = 215
	movlw	215
	movwf	R110
;prog.bas:730: R110_H = 252
	movlw	252
	movwf	R110_H
;prog.bas:731: R111 = 33
	movlw	33
	movwf	R111
;prog.bas:732: R111_H = 70
	movlw	70
	movwf	R111_H
;prog.bas:733: R112 = 107
	movlw	107
	movwf	R112
;prog.bas:734: R112_H = 144
	movlw	144
	movwf	R112_H
;prog.bas:735: R113 = 181
	movlw	181
	movwf	R113
;prog.bas:736: R113_H = 218
	movlw	218
	movwf	R113_H
;prog.bas:737: R114 = 255
	movlw	255
	movwf	R114
;prog.bas:738: R114_H = 36
	movlw	36
	movwf	R114_H
;prog.bas:739: R115 = 73
	movlw	73
	movwf	R115
;prog.bas:740: R115_H = 110
	movlw	110
	movwf	R115_H
;prog.bas:741: R116 = 147
	movlw	147
	movwf	R116
;prog.bas:742: R116_H = 184
	movlw	184
	movwf	R116_H
;prog.bas:743: R117 = 221
	movlw	221
	movwf	R117
;prog.bas:744: R117_H = 2
	movlw	2
	movwf	R117_H
;prog.bas:745: R118 = 39
	movlw	39
	movwf	R118
;prog.bas:746: R118_H = 76
	movlw	76
	movwf	R118_H
;prog.bas:747: R119 = 113
	movlw	113
	movwf	R119
;prog.bas:748: R119_H = 150
	movlw	150
	movwf	R119_H
;prog.bas:749: R120 = 187
	movlw	187
	movwf	R120
;prog.bas:750: R120_H = 224
	movlw	224
	movwf	R120_H
;prog.bas:751: R121 = 5
	movlw	5
	movwf	R121
;prog.bas:752: R121_H = 42
	movlw	42
	movwf	R121_H
;prog.bas:753: R122 = 79
	movlw	79
	movwf	R122
;prog.bas:754: R122_H = 116
	movlw	116
	movwf	R122_H
;prog.bas:755: R123 = 153
	movlw	153
	movwf	R123
;prog.bas:756: R123_H = 190
	movlw	190
	movwf	R123_H
;prog.bas:757: R124 = 227
	movlw	227
	movwf	R124
;prog.bas:758: R124_H = 8
	movlw	8
	movwf	R124_H
;prog.bas:759: R125 = 45
	movlw	45
	movwf	R125
;prog.bas:760: R125_H = 82
	movlw	82
	movwf	R125_H
;prog.bas:761: R126 = 119
	movlw	119
	movwf	R126
;prog.bas:762: R126_H = 156
	movlw	156
	movwf	R126_H
;prog.bas:763: R127 = 193
	movlw	193
	movwf	R127
;prog.bas:764: R127_H = 230
	movlw	230
	movwf	R127_H
;prog.bas:765: R128 = 11
	movlw	11
	banksel	R128
	movwf	R128
;prog.bas:766: R128_H = 48
	movlw	48
	movwf	R128_H
;prog.bas:767: R129 = 85
	movlw	85
	movwf	R129
;prog.bas:768: R129_H = 122
	movlw	122
	movwf	R129_H
;prog.bas:769: R130 = 159
	movlw	159
	movwf	R130
;prog.bas:770: R130_H = 196
	movlw	196
	movwf	R130_H
;prog.bas:771: R131 = 233
	movlw	233
	movwf	R131
;prog.bas:772: R131_H = 14
	movlw	14
	movwf	R131_H
;prog.bas:773: R132 = 51
	movlw	51
	movwf	R132
;prog.bas:774: R132_H = 88
	movlw	88
	movwf	R132_H
;prog.bas:775: R133 = 125
	movlw	125
	movwf	R133
;prog.bas:776: R133_H = 162
	movlw	162
	movwf	R133_H
;prog.bas:777: R134 = 199
	movlw	199
	movwf	R134
;prog.bas:778: R134_H = 236
	movlw	236
	movwf	R134_H
;prog.bas:779: R135 = 17
	movlw	17
	movwf	R135
;prog.bas:780: R135_H = 54
	movlw	54
	movwf	R135_H
;prog.bas:781: R136 = 91
	movlw	91
	movwf	R136
;prog.bas:782: R136_H = 128
	movlw	128
	movwf	R136_H
;prog.bas:783: R137 = 165
	movlw	165
	movwf	R137
;prog.bas:784: R137_H = 202
	movlw	202
	movwf	R137_H
;prog.bas:785: R138 = 239
	movlw	239
	movwf	R138
;prog.bas:786: R138_H = 20
	movlw	20
	movwf	R138_H
;prog.bas:787: R139 = 57
	movlw	57
	movwf	R139
;prog.bas:788: R139_H = 94
	movlw	94
	movwf	R139_H
;prog.bas:789: R140 = 131
	movlw	131
	movwf	R140
;prog.bas:790: R140_H = 168
	movlw	168
	movwf	R140_H
;prog.bas:791: R141 = 205
	movlw	205
	movwf	R141
;prog.bas:792: R141_H = 242
	movlw	242
	movwf	R141_H
;prog.bas:793: R142 = 23
	movlw	23
	movwf	R142
;prog.bas:794: R142_H = 60
	movlw	60
	movwf	R142_H
;prog.bas:795: R143 = 97
	movlw	97
	movwf	R143
;prog.bas:796: R143_H = 134
	movlw	134
	movwf	R143_H
;prog.bas:797: R144 = 171
	movlw	171
	movwf	R144
;prog.bas:798: R144_H = 208
	movlw	208
	movwf	R144_H
;prog.bas:799: R145 = 245
	movlw	245
	movwf	R145
;prog.bas:800: R145_H = 26
	movlw	26
	movwf	R145_H
;prog.bas:801: R146 = 63
	movlw	63
	movwf	R146
;prog.bas:802: R146_H = 100
	movlw	100
	movwf	R146_H
;prog.bas:803: R147 = 137
	movlw	137
	movwf	R147
;prog.bas:804: R147_H = 174
	movlw	174
	movwf	R147_H
;prog.bas:805: R148 = 211
	movlw	211
	movwf	R148
;prog.bas:806: R148_H = 248
	movlw	248
	movwf	R148_H
;prog.bas:807: R149 = 29
	movlw	29
	movwf	R149
;prog.bas:808: R149_H = 66
	movlw	66
	movwf	R149_H
;prog.bas:809: R150 = 103
	movlw	103
	movwf	R150
;prog.bas:810: R150_H = 140
	movlw	140
	movwf	R150_H
;prog.bas:811: R151 = 177
	movlw	177
	movwf	R151
;prog.bas:812: R151_H = 214
	movlw	214
	movwf	R151_H
;prog.bas:813: R152 = 251
	movlw	251
	movwf	R152
;prog.bas:814: R152_H = 32
	movlw	32
	movwf	R152_H
;prog.bas:815: R153 = 69
	movlw	69
	movwf	R153
;prog.bas:816: R153_H = 106
	movlw	106
	movwf	R153_H
;prog.bas:817: R154 = 143
	movlw	143
	movwf	R154
;prog.bas:818: R154_H = 180
	movlw	180
	movwf	R154_H
;prog.bas:819: R155 = 217
	movlw	217
	movwf	R155
;prog.bas:820: R155_H = 254
	movlw	254
	movwf	R155_H
;prog.bas:821: R156 = 35
	movlw	35
	movwf	R156
;prog.bas:822: R156_H = 72
	movlw	72
	movwf	R156_H
;prog.bas:823: R157 = 109
	movlw	109
	movwf	R157
;prog.bas:824: R157_H = 146
	movlw	146
	movwf	R157_H
;prog.bas:825: R158 = 183
	movlw	183
	movwf	R158
;prog.bas:826: R158_H = 220
	movlw	220
	movwf	R158_H
;prog.bas:827: R159 = 1
	movlw	1
	movwf	R159
;prog.bas:828: R159_H = 38
	movlw	38
	movwf	R159_H
;prog.bas:829: R160 = 75
	movlw	75
	movwf	R160
;prog.bas:830: R160_H = 112
	movlw	112
	movwf	R160_H
;prog.bas:831: R161 = 149
	movlw	149
	movwf	R161
;prog.bas:832: R161_H = 186
	movlw	186
	movwf	R161_H
;prog.bas:833: R162 = 223
	movlw	223
	movwf	R162
;prog.bas:834: R162_H = 4
	movlw	4
	movwf	R162_H
;prog.bas:835: R163 = 41
	movlw	41
	movwf	R163
;prog.bas:836: R163_H = 78
	movlw	78
	movwf	R163_H
;prog.bas:837: R164 = 115
	movlw	115
	movwf	R164
;prog.bas:838: R164_H = 152
	movlw	152
	movwf	R164_H
;prog.bas:839: R165 = 189
	movlw	189
	movwf	R165
;prog.bas:840: R165_H = 226
	movlw	226
	movwf	R165_H
;prog.bas:841: R166 = 7
	movlw	7
	movwf	R166
;prog.bas:842: R166_H = 44
	movlw	44
	movwf	R166_H
;prog.bas:843: R167 = 81
	movlw	81
	movwf	R167
;prog.bas:844: R167_H = 118
	movlw	118
	movwf	R167_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
