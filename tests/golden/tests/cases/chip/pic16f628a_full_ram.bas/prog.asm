;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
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
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:340: R000 = 11
	movlw	11
	movwf	R000
;prog.bas:341: R000_H = 48
	movlw	48
	movwf	R000_H
;prog.bas:342: R001 = 85
	movlw	85
	movwf	R001
;prog.bas:343: R001_H = 122
	movlw	122
	movwf	R001_H
;prog.bas:344: R002 = 159
	movlw	159
	movwf	R002
;prog.bas:345: R002_H = 196
	movlw	196
	movwf	R002_H
;prog.bas:346: R003 = 233
	movlw	233
	movwf	R003
;prog.bas:347: R003_H = 14
	movlw	14
	movwf	R003_H
;prog.bas:348: R004 = 51
	movlw	51
	movwf	R004
;prog.bas:349: R004_H = 88
	movlw	88
	movwf	R004_H
;prog.bas:350: R005 = 125
	movlw	125
	movwf	R005
;prog.bas:351: R005_H = 162
	movlw	162
	movwf	R005_H
;prog.bas:352: R006 = 199
	movlw	199
	movwf	R006
;prog.bas:353: R006_H = 236
	movlw	236
	movwf	R006_H
;prog.bas:354: R007 = 17
	movlw	17
	movwf	R007
;prog.bas:355: R007_H = 54
	movlw	54
	movwf	R007_H
;prog.bas:356: R008 = 91
	movlw	91
	movwf	R008
;prog.bas:357: R008_H = 128
	movlw	128
	movwf	R008_H
;prog.bas:358: R009 = 165
	movlw	165
	movwf	R009
;prog.bas:359: R009_H = 202
	movlw	202
	movwf	R009_H
;prog.bas:360: R010 = 239
	movlw	239
	movwf	R010
;prog.bas:361: R010_H = 20
	movlw	20
	movwf	R010_H
;prog.bas:362: R011 = 57
	movlw	57
	movwf	R011
;prog.bas:363: R011_H = 94
	movlw	94
	movwf	R011_H
;prog.bas:364: R012 = 131
	movlw	131
	movwf	R012
;prog.bas:365: R012_H = 168
	movlw	168
	movwf	R012_H
;prog.bas:366: R013 = 205
	movlw	205
	movwf	R013
;prog.bas:367: R013_H = 242
	movlw	242
	movwf	R013_H
;prog.bas:368: R014 = 23
	movlw	23
	movwf	R014
;prog.bas:369: R014_H = 60
	movlw	60
	movwf	R014_H
;prog.bas:370: R015 = 97
	movlw	97
	movwf	R015
;prog.bas:371: R015_H = 134
	movlw	134
	movwf	R015_H
;prog.bas:372: R016 = 171
	movlw	171
	movwf	R016
;prog.bas:373: R016_H = 208
	movlw	208
	movwf	R016_H
;prog.bas:374: R017 = 245
	movlw	245
	movwf	R017
;prog.bas:375: R017_H = 26
	movlw	26
	movwf	R017_H
;prog.bas:376: R018 = 63
	movlw	63
	movwf	R018
;prog.bas:377: R018_H = 100
	movlw	100
	movwf	R018_H
;prog.bas:378: R019 = 137
	movlw	137
	movwf	R019
;prog.bas:379: R019_H = 174
	movlw	174
	movwf	R019_H
;prog.bas:380: R020 = 211
	movlw	211
	movwf	R020
;prog.bas:381: R020_H = 248
	movlw	248
	movwf	R020_H
;prog.bas:382: R021 = 29
	movlw	29
	movwf	R021
;prog.bas:383: R021_H = 66
	movlw	66
	movwf	R021_H
;prog.bas:384: R022 = 103
	movlw	103
	movwf	R022
;prog.bas:385: R022_H = 140
	movlw	140
	movwf	R022_H
;prog.bas:386: R023 = 177
	movlw	177
	movwf	R023
;prog.bas:387: R023_H = 214
	movlw	214
	movwf	R023_H
;prog.bas:388: R024 = 251
	movlw	251
	movwf	R024
;prog.bas:389: R024_H = 32
	movlw	32
	movwf	R024_H
;prog.bas:390: R025 = 69
	movlw	69
	movwf	R025
;prog.bas:391: R025_H = 106
	movlw	106
	movwf	R025_H
;prog.bas:392: R026 = 143
	movlw	143
	movwf	R026
;prog.bas:393: R026_H = 180
	movlw	180
	movwf	R026_H
;prog.bas:394: R027 = 217
	movlw	217
	movwf	R027
;prog.bas:395: R027_H = 254
	movlw	254
	movwf	R027_H
;prog.bas:396: R028 = 35
	movlw	35
	movwf	R028
;prog.bas:397: R028_H = 72
	movlw	72
	movwf	R028_H
;prog.bas:398: R029 = 109
	movlw	109
	movwf	R029
;prog.bas:399: R029_H = 146
	movlw	146
	movwf	R029_H
;prog.bas:400: R030 = 183
	movlw	183
	movwf	R030
;prog.bas:401: R030_H = 220
	movlw	220
	movwf	R030_H
;prog.bas:402: R031 = 1
	movlw	1
	movwf	R031
;prog.bas:403: R031_H = 38
	movlw	38
	movwf	R031_H
;prog.bas:404: R032 = 75
	movlw	75
	movwf	R032
;prog.bas:405: R032_H = 112
	movlw	112
	movwf	R032_H
;prog.bas:406: R033 = 149
	movlw	149
	movwf	R033
;prog.bas:407: R033_H = 186
	movlw	186
	movwf	R033_H
;prog.bas:408: R034 = 223
	movlw	223
	movwf	R034
;prog.bas:409: R034_H = 4
	movlw	4
	movwf	R034_H
;prog.bas:410: R035 = 41
	movlw	41
	movwf	R035
;prog.bas:411: R035_H = 78
	movlw	78
	movwf	R035_H
;prog.bas:412: R036 = 115
	movlw	115
	movwf	R036
;prog.bas:413: R036_H = 152
	movlw	152
	movwf	R036_H
;prog.bas:414: R037 = 189
	movlw	189
	movwf	R037
;prog.bas:415: R037_H = 226
	movlw	226
	movwf	R037_H
;prog.bas:416: R038 = 7
	movlw	7
	movwf	R038
;prog.bas:417: R038_H = 44
	movlw	44
	movwf	R038_H
;prog.bas:418: R039 = 81
	movlw	81
	movwf	R039
;prog.bas:419: R039_H = 118
	movlw	118
	movwf	R039_H
;prog.bas:420: R040 = 155
	movlw	155
	movwf	R040
;prog.bas:421: R040_H = 192
	movlw	192
	movwf	R040_H
;prog.bas:422: R041 = 229
	movlw	229
	movwf	R041
;prog.bas:423: R041_H = 10
	movlw	10
	movwf	R041_H
;prog.bas:424: R042 = 47
	movlw	47
	movwf	R042
;prog.bas:425: R042_H = 84
	movlw	84
	movwf	R042_H
;prog.bas:426: R043 = 121
	movlw	121
	movwf	R043
;prog.bas:427: R043_H = 158
	movlw	158
	movwf	R043_H
;prog.bas:428: R044 = 195
	movlw	195
	movwf	R044
;prog.bas:429: R044_H = 232
	movlw	232
	movwf	R044_H
;prog.bas:430: R045 = 13
	movlw	13
	movwf	R045
;prog.bas:431: R045_H = 50
	movlw	50
	movwf	R045_H
;prog.bas:432: R046 = 87
	movlw	87
	movwf	R046
;prog.bas:433: R046_H = 124
	movlw	124
	movwf	R046_H
;prog.bas:434: R047 = 161
	movlw	161
	movwf	R047
;prog.bas:435: R047_H = 198
	movlw	198
	movwf	R047_H
;prog.bas:436: R048 = 235
	movlw	235
	banksel	R048
	movwf	R048
;prog.bas:437: R048_H = 16
	movlw	16
	movwf	R048_H
;prog.bas:438: R049 = 53
	movlw	53
	movwf	R049
;prog.bas:439: R049_H = 90
	movlw	90
	movwf	R049_H
;prog.bas:440: R050 = 127
	movlw	127
	movwf	R050
;prog.bas:441: R050_H = 164
	movlw	164
	movwf	R050_H
;prog.bas:442: R051 = 201
	movlw	201
	movwf	R051
;prog.bas:443: R051_H = 238
	movlw	238
	movwf	R051_H
;prog.bas:444: R052 = 19
	movlw	19
	movwf	R052
;prog.bas:445: R052_H = 56
	movlw	56
	movwf	R052_H
;prog.bas:446: R053 = 93
	movlw	93
	movwf	R053
;prog.bas:447: R053_H = 130
	movlw	130
	movwf	R053_H
;prog.bas:448: R054 = 167
	movlw	167
	movwf	R054
;prog.bas:449: R054_H = 204
	movlw	204
	movwf	R054_H
;prog.bas:450: R055 = 241
	movlw	241
	movwf	R055
;prog.bas:451: R055_H = 22
	movlw	22
	movwf	R055_H
;prog.bas:452: R056 = 59
	movlw	59
	movwf	R056
;prog.bas:453: R056_H = 96
	movlw	96
	movwf	R056_H
;prog.bas:454: R057 = 133
	movlw	133
	movwf	R057
;prog.bas:455: R057_H = 170
	movlw	170
	movwf	R057_H
;prog.bas:456: R058 = 207
	movlw	207
	movwf	R058
;prog.bas:457: R058_H = 244
	movlw	244
	movwf	R058_H
;prog.bas:458: R059 = 25
	movlw	25
	movwf	R059
;prog.bas:459: R059_H = 62
	movlw	62
	movwf	R059_H
;prog.bas:460: R060 = 99
	movlw	99
	movwf	R060
;prog.bas:461: R060_H = 136
	movlw	136
	movwf	R060_H
;prog.bas:462: R061 = 173
	movlw	173
	movwf	R061
;prog.bas:463: R061_H = 210
	movlw	210
	movwf	R061_H
;prog.bas:464: R062 = 247
	movlw	247
	movwf	R062
;prog.bas:465: R062_H = 28
	movlw	28
	movwf	R062_H
;prog.bas:466: R063 = 65
	movlw	65
	movwf	R063
;prog.bas:467: R063_H = 102
	movlw	102
	movwf	R063_H
;prog.bas:468: R064 = 139
	movlw	139
	movwf	R064
;prog.bas:469: R064_H = 176
	movlw	176
	movwf	R064_H
;prog.bas:470: R065 = 213
	movlw	213
	movwf	R065
;prog.bas:471: R065_H = 250
	movlw	250
	movwf	R065_H
;prog.bas:472: R066 = 31
	movlw	31
	movwf	R066
;prog.bas:473: R066_H = 68
	movlw	68
	movwf	R066_H
;prog.bas:474: R067 = 105
	movlw	105
	movwf	R067
;prog.bas:475: R067_H = 142
	movlw	142
	movwf	R067_H
;prog.bas:476: R068 = 179
	movlw	179
	movwf	R068
;prog.bas:477: R068_H = 216
	movlw	216
	movwf	R068_H
;prog.bas:478: R069 = 253
	movlw	253
	movwf	R069
;prog.bas:479: R069_H = 34
	movlw	34
	movwf	R069_H
;prog.bas:480: R070 = 71
	movlw	71
	movwf	R070
;prog.bas:481: R070_H = 108
	movlw	108
	movwf	R070_H
;prog.bas:482: R071 = 145
	movlw	145
	movwf	R071
;prog.bas:483: R071_H = 182
	movlw	182
	movwf	R071_H
;prog.bas:484: R072 = 219
	movlw	219
	movwf	R072
;prog.bas:485: R072_H = 0
	clrf	R072_H
;prog.bas:486: R073 = 37
	movlw	37
	movwf	R073
;prog.bas:487: R073_H = 74
	movlw	74
	movwf	R073_H
;prog.bas:488: R074 = 111
	movlw	111
	movwf	R074
;prog.bas:489: R074_H = 148
	movlw	148
	movwf	R074_H
;prog.bas:490: R075 = 185
	movlw	185
	movwf	R075
;prog.bas:491: R075_H = 222
	movlw	222
	movwf	R075_H
;prog.bas:492: R076 = 3
	movlw	3
	movwf	R076
;prog.bas:493: R076_H = 40
	movlw	40
	movwf	R076_H
;prog.bas:494: R077 = 77
	movlw	77
	movwf	R077
;prog.bas:495: R077_H = 114
	movlw	114
	movwf	R077_H
;prog.bas:496: R078 = 151
	movlw	151
	movwf	R078
;prog.bas:497: R078_H = 188
	movlw	188
	movwf	R078_H
;prog.bas:498: R079 = 225
	movlw	225
	movwf	R079
;prog.bas:499: R079_H = 6
	movlw	6
	movwf	R079_H
;prog.bas:500: R080 = 43
	movlw	43
	movwf	R080
;prog.bas:501: R080_H = 80
	movlw	80
	movwf	R080_H
;prog.bas:502: R081 = 117
	movlw	117
	movwf	R081
;prog.bas:503: R081_H = 154
	movlw	154
	movwf	R081_H
;prog.bas:504: R082 = 191
	movlw	191
	movwf	R082
;prog.bas:505: R082_H = 228
	movlw	228
	movwf	R082_H
;prog.bas:506: R083 = 9
	movlw	9
	movwf	R083
;prog.bas:507: R083_H = 46
	movlw	46
	movwf	R083_H
;prog.bas:508: R084 = 83
	movlw	83
	movwf	R084
;prog.bas:509: R084_H = 120
	movlw	120
	movwf	R084_H
;prog.bas:510: R085 = 157
	movlw	157
	movwf	R085
;prog.bas:511: R085_H = 194
	movlw	194
	movwf	R085_H
;prog.bas:512: R086 = 231
	movlw	231
	movwf	R086
;prog.bas:513: R086_H = 12
	movlw	12
	movwf	R086_H
;prog.bas:514: R087 = 49
	movlw	49
	movwf	R087
;prog.bas:515: R087_H = 86
	movlw	86
	movwf	R087_H
;prog.bas:516: R088 = 123
	movlw	123
	banksel	R088
	movwf	R088
;prog.bas:517: R088_H = 160
	movlw	160
	movwf	R088_H
;prog.bas:518: R089 = 197
	movlw	197
	movwf	R089
;prog.bas:519: R089_H = 234
	movlw	234
	movwf	R089_H
;prog.bas:520: R090 = 15
	movlw	15
	movwf	R090
;prog.bas:521: R090_H = 52
	movlw	52
	movwf	R090_H
;prog.bas:522: R091 = 89
	movlw	89
	movwf	R091
;prog.bas:523: R091_H = 126
	movlw	126
	movwf	R091_H
;prog.bas:524: R092 = 163
	movlw	163
	movwf	R092
;prog.bas:525: R092_H = 200
	movlw	200
	movwf	R092_H
;prog.bas:526: R093 = 237
	movlw	237
	movwf	R093
;prog.bas:527: R093_H = 18
	movlw	18
	movwf	R093_H
;prog.bas:528: R094 = 55
	movlw	55
	movwf	R094
;prog.bas:529: R094_H = 92
	movlw	92
	movwf	R094_H
;prog.bas:530: R095 = 129
	movlw	129
	movwf	R095
;prog.bas:531: R095_H = 166
	movlw	166
	movwf	R095_H
;prog.bas:532: R096 = 203
	movlw	203
	movwf	R096
;prog.bas:533: R096_H = 240
	movlw	240
	movwf	R096_H
;prog.bas:534: R097 = 21
	movlw	21
	movwf	R097
;prog.bas:535: R097_H = 58
	movlw	58
	movwf	R097_H
;prog.bas:536: R098 = 95
	movlw	95
	movwf	R098
;prog.bas:537: R098_H = 132
	movlw	132
	movwf	R098_H
;prog.bas:538: R099 = 169
	movlw	169
	movwf	R099
;prog.bas:539: R099_H = 206
	movlw	206
	movwf	R099_H
;prog.bas:540: R100 = 243
	movlw	243
	movwf	R100
;prog.bas:541: R100_H = 24
	movlw	24
	movwf	R100_H
;prog.bas:542: R101 = 61
	movlw	61
	movwf	R101
;prog.bas:543: R101_H = 98
	movlw	98
	movwf	R101_H
;prog.bas:544: R102 = 135
	movlw	135
	movwf	R102
;prog.bas:545: R102_H = 172
	movlw	172
	movwf	R102_H
;prog.bas:546: R103 = 209
	movlw	209
	movwf	R103
;prog.bas:547: R103_H = 246
	movlw	246
	movwf	R103_H
;prog.bas:548: R104 = 27
	movlw	27
	movwf	R104
;prog.bas:549: R104_H = 64
	movlw	64
	movwf	R104_H
;prog.bas:550: R105 = 101
	movlw	101
	movwf	R105
;prog.bas:551: R105_H = 138
	movlw	138
	movwf	R105_H
;prog.bas:552: R106 = 175
	movlw	175
	movwf	R106
;prog.bas:553: R106_H = 212
	movlw	212
	movwf	R106_H
;prog.bas:554: R107 = 249
	movlw	249
	movwf	R107
;prog.bas:555: R107_H = 30
	movlw	30
	movwf	R107_H
;prog.bas:556: R108 = 67
	movlw	67
	movwf	R108
;prog.bas:557: R108_H = 104
	movlw	104
	movwf	R108_H
;prog.bas:558: R109 = 141
	movlw	141
	movwf	R109
;prog.bas:559: R109_H = 178
	movlw	178
	movwf	R109_H
;prog.bas:560: R110 = 215
	movlw	215
	movwf	R110
;prog.bas:561: R110_H = 252
	movlw	252
	movwf	R110_H
;prog.bas:562: R111 = 33
	movlw	33
	movwf	R111
;prog.bas:563: R111_H = 70
	movlw	70
	movwf	R111_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
