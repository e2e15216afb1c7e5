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
A	equ	32
B?	equ	33
C?	equ	34
CNT	equ	35
CNTA	equ	36
CNTO	equ	127
DI	equ	160
DJ	equ	161
DK	equ	162
DL	equ	163
DM	equ	164
DOA	equ	165
DOB	equ	166
DOC	equ	167
DOD	equ	168
DOD_H	equ	169
ENDI	equ	170
ENDJ	equ	171
ENDK	equ	172
ENDL	equ	173
ENDM?	equ	174
FL	equ	175
FORA	equ	176
FORB	equ	177
FORC	equ	178
FORD	equ	179
FORE	equ	180
FORF	equ	181
I	equ	182
J	equ	183
K	equ	184
N0	equ	185
R?	equ	186
RB1?	equ	187
RB2?	equ	188
RB3?	equ	189
RB4?	equ	190
RB5?	equ	191
RB6?	equ	192
RB7?	equ	193
RB8	equ	194
RB9	equ	195
RC1?	equ	196
RC2?	equ	197
RC3?	equ	198
RC4?	equ	199
RC5?	equ	200
RC6?	equ	201
RC7?	equ	202
RG1	equ	203
RG2	equ	204
RG3	equ	205
RG4	equ	206
RG5	equ	207
RG6	equ	208
RG7	equ	209
RG8	equ	210
RK1	equ	211
RK2	equ	212
RK3	equ	213
RK4	equ	214
RK5	equ	215
RK6	equ	216
RK7	equ	217
RL1	equ	218
RL2	equ	219
RL3	equ	220
RL4	equ	221
RL5	equ	222
RL6	equ	223
RL7	equ	224
RL8	equ	225
RM1	equ	226
RM2	equ	227
RM3	equ	228
RM4	equ	229
RM5	equ	230
RM6	equ	231
RP1?	equ	232
RP2	equ	233
RP3	equ	234
RP4	equ	235
RP5	equ	236
RP6	equ	237
RP7	equ	238
RP8	equ	239
RP9	equ	288
RW1	equ	289
RW10	equ	290
RW11	equ	291
RW2	equ	292
RW3	equ	293
RW4	equ	294
RW5	equ	295
RW6	equ	296
RW7	equ	297
RW8	equ	298
RW9	equ	299
SUMD	equ	300
SYSCALCTEMPA	equ	301
SYSCALCTEMPA_H	equ	302
SYSCALCTEMPB	equ	303
SYSCALCTEMPB_H	equ	304
SYSCALCTEMPX	equ	305
SYSCALCTEMPX_H	equ	306
SysTemp1	equ	307
SysTemp1_H	equ	308
V1	equ	309
V2	equ	310
W1	equ	311
W1_H	equ	312
W2	equ	313
W2_H	equ	314
WA	equ	315
WA_H	equ	316
WB	equ	317
WB_H	equ	318
WC	equ	319
WC_H	equ	320
WD	equ	321
WD_H	equ	322
WE	equ	323
WE_H	equ	324
WI	equ	325
WI_H	equ	326

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:196: A = 5: B = 5: CMPB: RB1 = R
	movlw	5
	movwf	A
	movwf	B?
	call	CMPB
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RB1?
;prog.bas:197: A = 5: B = 6: CMPB: RB2 = R
	movlw	5
	bcf	STATUS,RP0
	movwf	A
	movlw	6
	movwf	B?
	call	CMPB
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RB2?
;prog.bas:198: A = 6: B = 5: CMPB: RB3 = R
	movlw	6
	bcf	STATUS,RP0
	movwf	A
	movlw	5
	movwf	B?
	call	CMPB
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RB3?
;prog.bas:199: A = 0: B = 0: CMPB: RB4 = R
	bcf	STATUS,RP0
	clrf	A
	clrf	B?
	call	CMPB
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RB4?
;prog.bas:200: A = 0: B = 255: CMPB: RB5 = R
	bcf	STATUS,RP0
	clrf	A
	movlw	255
	movwf	B?
	call	CMPB
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RB5?
;prog.bas:201: A = 255: B = 0: CMPB: RB6 = R
	movlw	255
	bcf	STATUS,RP0
	movwf	A
	clrf	B?
	call	CMPB
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RB6?
;prog.bas:202: A = 255: B = 255: CMPB: RB7 = R
	movlw	255
	bcf	STATUS,RP0
	movwf	A
	movwf	B?
	call	CMPB
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RB7?
;prog.bas:203: A = 254: B = 255: CMPB: RB8 = R
	movlw	254
	bcf	STATUS,RP0
	movwf	A
	movlw	255
	movwf	B?
	call	CMPB
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RB8
;prog.bas:204: A = 0: B = 1: CMPB: RB9 = R
	bcf	STATUS,RP0
	clrf	A
	movlw	1
	movwf	B?
	call	CMPB
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RB9
;prog.bas:205: W1 = 1000: W2 = 1000: CMPW: RW1 = R
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	232
	movwf	W1
	movlw	3
	movwf	W2_H
	movlw	232
	movwf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW1
	movwf	RW1
;prog.bas:206: W1 = 1000: W2 = 999: CMPW: RW2 = R
	movlw	3
	movwf	W1_H
	movlw	232
	movwf	W1
	movlw	3
	movwf	W2_H
	movlw	231
	movwf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW2
	movwf	RW2
;prog.bas:207: W1 = 999: W2 = 1000: CMPW: RW3 = R
	movlw	3
	movwf	W1_H
	movlw	231
	movwf	W1
	movlw	3
	movwf	W2_H
	movlw	232
	movwf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW3
	movwf	RW3
;prog.bas:208: W1 = 0: W2 = 65535: CMPW: RW4 = R
	clrf	W1_H
	clrf	W1
	movlw	255
	movwf	W2_H
	movwf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW4
	movwf	RW4
;prog.bas:209: W1 = 65535: W2 = 0: CMPW: RW5 = R
	movlw	255
	movwf	W1_H
	movwf	W1
	clrf	W2_H
	clrf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW5
	movwf	RW5
;prog.bas:210: W1 = 65535: W2 = 65535: CMPW: RW6 = R
	movlw	255
	movwf	W1_H
	movwf	W1
	movwf	W2_H
	movwf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW6
	movwf	RW6
;prog.bas:211: W1 = 4660: W2 = 4916: CMPW: RW7 = R
	movlw	18
	movwf	W1_H
	movlw	52
	movwf	W1
	movlw	19
	movwf	W2_H
	movlw	52
	movwf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW7
	movwf	RW7
;prog.bas:212: W1 = 4660: W2 = 4661: CMPW: RW8 = R
	movlw	18
	movwf	W1_H
	movlw	52
	movwf	W1
	movlw	18
	movwf	W2_H
	movlw	53
	movwf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW8
	movwf	RW8
;prog.bas:213: W1 = 4863: W2 = 4864: CMPW: RW9 = R
	movlw	18
	movwf	W1_H
	movlw	255
	movwf	W1
	movlw	19
	movwf	W2_H
	clrf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW9
	movwf	RW9
;prog.bas:214: W1 = 0: W2 = 0: CMPW: RW10 = R
	clrf	W1_H
	clrf	W1
	clrf	W2_H
	clrf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW10
	movwf	RW10
;prog.bas:215: W1 = 256: W2 = 255: CMPW: RW11 = R
	movlw	1
	movwf	W1_H
	clrf	W1
	clrf	W2_H
	movlw	255
	movwf	W2
	bcf	STATUS,RP1
	call	CMPW
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RW11
	movwf	RW11
;prog.bas:216: A = 5: W1 = 5: CMPM: RM1 = R
	movlw	5
	bcf	STATUS,RP1
	movwf	A
	bsf	STATUS,RP1
	clrf	W1_H
	movwf	W1
	bcf	STATUS,RP1
	call	CMPM
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RM1
;prog.bas:217: A = 5: W1 = 261: CMPM: RM2 = R
	movlw	5
	bcf	STATUS,RP0
	movwf	A
	movlw	1
	bsf	STATUS,RP1
	movwf	W1_H
	movlw	5
	movwf	W1
	bcf	STATUS,RP1
	call	CMPM
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RM2
;prog.bas:218: A = 255: W1 = 256: CMPM: RM3 = R
	movlw	255
	bcf	STATUS,RP0
	movwf	A
	movlw	1
	bsf	STATUS,RP1
	movwf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	CMPM
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RM3
;prog.bas:219: A = 0: W1 = 0: CMPM: RM4 = R
	bcf	STATUS,RP0
	clrf	A
	bsf	STATUS,RP1
	clrf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	CMPM
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RM4
;prog.bas:220: A = 200: W1 = 100: CMPM: RM5 = R
	movlw	200
	bcf	STATUS,RP0
	movwf	A
	bsf	STATUS,RP1
	clrf	W1_H
	movlw	100
	movwf	W1
	bcf	STATUS,RP1
	call	CMPM
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RM5
;prog.bas:221: A = 0: W1 = 256: CMPM: RM6 = R
	bcf	STATUS,RP0
	clrf	A
	movlw	1
	bsf	STATUS,RP1
	movwf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	CMPM
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RM6
;prog.bas:222: A = 0: CMPBK: RK1 = R
	bcf	STATUS,RP0
	clrf	A
	call	CMPBK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RK1
;prog.bas:223: A = 1: CMPBK: RK2 = R
	movlw	1
	bcf	STATUS,RP0
	movwf	A
	call	CMPBK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RK2
;prog.bas:224: A = 99: CMPBK: RK3 = R
	movlw	99
	bcf	STATUS,RP0
	movwf	A
	call	CMPBK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RK3
;prog.bas:225: A = 100: CMPBK: RK4 = R
	movlw	100
	bcf	STATUS,RP0
	movwf	A
	call	CMPBK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RK4
;prog.bas:226: A = 101: CMPBK: RK5 = R
	movlw	101
	bcf	STATUS,RP0
	movwf	A
	call	CMPBK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RK5
;prog.bas:227: A = 254: CMPBK: RK6 = R
	movlw	254
	bcf	STATUS,RP0
	movwf	A
	call	CMPBK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RK6
;prog.bas:228: A = 255: CMPBK: RK7 = R
	movlw	255
	bcf	STATUS,RP0
	movwf	A
	call	CMPBK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RK7
;prog.bas:229: W1 = 0: CMPWK: RL1 = R
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	CMPWK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RL1
;prog.bas:230: W1 = 255: CMPWK: RL2 = R
	banksel	W1_H
	clrf	W1_H
	movlw	255
	movwf	W1
	bcf	STATUS,RP1
	call	CMPWK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RL2
;prog.bas:231: W1 = 256: CMPWK: RL3 = R
	movlw	1
	banksel	W1_H
	movwf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	CMPWK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RL3
;prog.bas:232: W1 = 999: CMPWK: RL4 = R
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	231
	movwf	W1
	bcf	STATUS,RP1
	call	CMPWK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RL4
;prog.bas:233: W1 = 1000: CMPWK: RL5 = R
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	232
	movwf	W1
	bcf	STATUS,RP1
	call	CMPWK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RL5
;prog.bas:234: W1 = 1001: CMPWK: RL6 = R
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	233
	movwf	W1
	bcf	STATUS,RP1
	call	CMPWK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RL6
;prog.bas:235: W1 = 65534: CMPWK: RL7 = R
	movlw	255
	banksel	W1_H
	movwf	W1_H
	movlw	254
	movwf	W1
	bcf	STATUS,RP1
	call	CMPWK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RL7
;prog.bas:236: W1 = 65535: CMPWK: RL8 = R
	movlw	255
	banksel	W1_H
	movwf	W1_H
	movwf	W1
	bcf	STATUS,RP1
	call	CMPWK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RL8
;prog.bas:237: A = 1: B = 2: C = 3: FL = 0: W1 = 0: LOGIC: RG1 = R
	movlw	1
	bcf	STATUS,RP0
	movwf	A
	movlw	2
	movwf	B?
	movlw	3
	movwf	C?
	bsf	STATUS,RP0
	clrf	FL
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	bsf	PCLATH,3
	call	LOGIC
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RG1
;prog.bas:238: A = 1: B = 2: C = 9: FL = 1: W1 = 1000: LOGIC: RG2 = R
	movlw	1
	bcf	STATUS,RP0
	movwf	A
	movlw	2
	movwf	B?
	movlw	9
	movwf	C?
	movlw	1
	bsf	STATUS,RP0
	movwf	FL
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	232
	movwf	W1
	bcf	STATUS,RP1
	call	LOGIC
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RG2
;prog.bas:239: A = 1: B = 5: C = 3: FL = 8: W1 = 1001: LOGIC: RG3 = R
	movlw	1
	bcf	STATUS,RP0
	movwf	A
	movlw	5
	movwf	B?
	movlw	3
	movwf	C?
	movlw	8
	bsf	STATUS,RP0
	movwf	FL
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	233
	movwf	W1
	bcf	STATUS,RP1
	call	LOGIC
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RG3
;prog.bas:240: A = 0: B = 0: C = 0: FL = 0: W1 = 0: LOGIC: RG4 = R
	bcf	STATUS,RP0
	clrf	A
	clrf	B?
	clrf	C?
	bsf	STATUS,RP0
	clrf	FL
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	LOGIC
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RG4
;prog.bas:241: A = 3: B = 3: C = 4: FL = 9: W1 = 512: LOGIC: RG5 = R
	movlw	3
	bcf	STATUS,RP0
	movwf	A
	movwf	B?
	movlw	4
	movwf	C?
	movlw	9
	bsf	STATUS,RP0
	movwf	FL
	movlw	2
	banksel	W1_H
	movwf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	LOGIC
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RG5
;prog.bas:242: A = 2: B = 7: C = 1: FL = 1: W1 = 513: LOGIC: RG6 = R
	movlw	2
	bcf	STATUS,RP0
	movwf	A
	movlw	7
	movwf	B?
	movlw	1
	movwf	C?
	bsf	STATUS,RP0
	movwf	FL
	movlw	2
	banksel	W1_H
	movwf	W1_H
	movlw	1
	movwf	W1
	bcf	STATUS,RP1
	call	LOGIC
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RG6
;prog.bas:243: A = 1: B = 3: C = 5: FL = 0: W1 = 1: LOGIC: RG7 = R
	movlw	1
	bcf	STATUS,RP0
	movwf	A
	movlw	3
	movwf	B?
	movlw	5
	movwf	C?
	bsf	STATUS,RP0
	clrf	FL
	banksel	W1_H
	clrf	W1_H
	movlw	1
	movwf	W1
	bcf	STATUS,RP1
	call	LOGIC
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RG7
;prog.bas:244: A = 0: B = 9: C = 9: FL = 8: W1 = 65535: LOGIC: RG8 = R
	bcf	STATUS,RP0
	clrf	A
	movlw	9
	movwf	B?
	movwf	C?
	movlw	8
	bsf	STATUS,RP0
	movwf	FL
	movlw	255
	banksel	W1_H
	movwf	W1_H
	movwf	W1
	bcf	STATUS,RP1
	call	LOGIC
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RG8
;prog.bas:245: A = 5: B = 0: W1 = 0: CHAIN: RC1 = R
	movlw	5
	bcf	STATUS,RP0
	movwf	A
	clrf	B?
	bsf	STATUS,RP1
	clrf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	bcf	PCLATH,3
	call	CHAIN
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RC1?
;prog.bas:246: A = 50: B = 0: W1 = 0: CHAIN: RC2 = R
	movlw	50
	bcf	STATUS,RP0
	movwf	A
	clrf	B?
	bsf	STATUS,RP1
	clrf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	CHAIN
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RC2?
;prog.bas:247: A = 50: B = 1: W1 = 0: CHAIN: RC3 = R
	movlw	50
	bcf	STATUS,RP0
	movwf	A
	movlw	1
	movwf	B?
	bsf	STATUS,RP1
	clrf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	CHAIN
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RC3?
;prog.bas:248: A = 50: B = 1: W1 = 1000: CHAIN: RC4 = R
	movlw	50
	bcf	STATUS,RP0
	movwf	A
	movlw	1
	movwf	B?
	movlw	3
	bsf	STATUS,RP1
	movwf	W1_H
	movlw	232
	movwf	W1
	bcf	STATUS,RP1
	call	CHAIN
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RC4?
;prog.bas:249: A = 255: B = 1: W1 = 0: CHAIN: RC5 = R
	movlw	255
	bcf	STATUS,RP0
	movwf	A
	movlw	1
	movwf	B?
	bsf	STATUS,RP1
	clrf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	CHAIN
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RC5?
;prog.bas:250: A = 200: B = 1: W1 = 999: CHAIN: RC6 = R
	movlw	200
	bcf	STATUS,RP0
	movwf	A
	movlw	1
	movwf	B?
	movlw	3
	bsf	STATUS,RP1
	movwf	W1_H
	movlw	231
	movwf	W1
	bcf	STATUS,RP1
	call	CHAIN
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RC6?
;prog.bas:251: A = 10: B = 0: W1 = 1000: CHAIN: RC7 = R
	movlw	10
	bcf	STATUS,RP0
	movwf	A
	clrf	B?
	movlw	3
	bsf	STATUS,RP1
	movwf	W1_H
	movlw	232
	movwf	W1
	bcf	STATUS,RP1
	call	CHAIN
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RC7?
;prog.bas:252: W1 = 0: PICK: RP1 = R
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	bsf	PCLATH,3
	call	PICK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RP1?
;prog.bas:253: W1 = 1: PICK: RP2 = R
	banksel	W1_H
	clrf	W1_H
	movlw	1
	movwf	W1
	bcf	STATUS,RP1
	call	PICK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RP2
;prog.bas:254: W1 = 255: PICK: RP3 = R
	banksel	W1_H
	clrf	W1_H
	movlw	255
	movwf	W1
	bcf	STATUS,RP1
	call	PICK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RP3
;prog.bas:255: W1 = 256: PICK: RP4 = R
	movlw	1
	banksel	W1_H
	movwf	W1_H
	clrf	W1
	bcf	STATUS,RP1
	call	PICK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RP4
;prog.bas:256: W1 = 257: PICK: RP5 = R
	movlw	1
	banksel	W1_H
	movwf	W1_H
	movwf	W1
	bcf	STATUS,RP1
	call	PICK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RP5
;prog.bas:257: W1 = 1000: PICK: RP6 = R
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	232
	movwf	W1
	bcf	STATUS,RP1
	call	PICK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RP6
;prog.bas:258: W1 = 59999: PICK: RP7 = R
	movlw	234
	banksel	W1_H
	movwf	W1_H
	movlw	95
	movwf	W1
	bcf	STATUS,RP1
	call	PICK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RP7
;prog.bas:259: W1 = 60000: PICK: RP8 = R
	movlw	234
	banksel	W1_H
	movwf	W1_H
	movlw	96
	movwf	W1
	bcf	STATUS,RP1
	call	PICK
	bsf	STATUS,RP0
	movf	R?,W
	movwf	RP8
;prog.bas:260: W1 = 65535: PICK: RP9 = R
	movlw	255
	banksel	W1_H
	movwf	W1_H
	movwf	W1
	bcf	STATUS,RP1
	call	PICK
	bsf	STATUS,RP0
	movf	R?,W
	banksel	RP9
	movwf	RP9
;prog.bas:262: I = 0: W1 = 1000
	banksel	I
	clrf	I
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	232
	movwf	W1
;prog.bas:263: DO WHILE I < 20 AND W1 <> 0
	bcf	PCLATH,3
SysDoLoop_S1		
	movlw	20
	banksel	I
	subwf	I,W
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	SysDoLoop_E1
	bsf	STATUS,RP1
	movf	W1,W
	iorwf	W1_H,W
	bcf	STATUS,RP1
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:264: I = I + 1
	bsf	STATUS,RP0
	incf	I,F
;prog.bas:265: W1 = W1 - 100
	movlw	100
	banksel	W1
	subwf	W1,W
	movwf	SysTemp1
	movlw	0
	btfss	STATUS,C
	movlw	1
	subwf	W1_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	W1
	movf	SysTemp1_H,W
	movwf	W1_H
;prog.bas:266: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:267: DOA = I
	bsf	STATUS,RP0
	movf	I,W
	movwf	DOA
;prog.bas:268: J = 0: W2 = 300
	clrf	J
	movlw	1
	banksel	W2_H
	movwf	W2_H
	movlw	44
	movwf	W2
;prog.bas:269: DO
SysDoLoop_S2		
;prog.bas:270: J = J + 1
	banksel	J
	incf	J,F
;prog.bas:271: LOOP UNTIL J >= 250 OR J = W2
	movlw	250
	subwf	J,W
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	SysCondSysDoLoop_S2_1
	bsf	STATUS,RP1
	movf	W2_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysDoLoop_S2
	bsf	STATUS,RP1
	movf	W2,W
	banksel	J
	subwf	J,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysDoLoop_S2
SysCondSysDoLoop_S2_1		
SysDoLoop_E2		
;prog.bas:272: DOB = J
	bsf	STATUS,RP0
	movf	J,W
	movwf	DOB
;prog.bas:273: K = 0
	clrf	K
;prog.bas:274: DO UNTIL NOT K < 7 OR K = 200
SysDoLoop_S3		
	movlw	7
	subwf	K,W
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	SysDoLoop_E3
	movlw	200
	bsf	STATUS,RP0
	subwf	K,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysDoLoop_E3
;prog.bas:275: K = K + 1
	bsf	STATUS,RP0
	incf	K,F
;prog.bas:276: LOOP
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:277: DOC = K
	bsf	STATUS,RP0
	movf	K,W
	movwf	DOC
;prog.bas:278: W2 = 0
	banksel	W2_H
	clrf	W2_H
	clrf	W2
;prog.bas:279: DO
SysDoLoop_S4		
;prog.bas:280: W2 = W2 + 37
	movlw	37
	bsf	STATUS,RP1
	addwf	W2,W
	movwf	SysTemp1
	movf	W2_H,W
	btfsc	STATUS,C
	incf	W2_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	W2
	movf	SysTemp1_H,W
	movwf	W2_H
;prog.bas:281: LOOP WHILE W2 < 1000 AND W2 <> 370
	movlw	3
	subwf	W2_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondSysDoLoop_S4_2
	movlw	232
	bsf	STATUS,RP1
	subwf	W2,W
SysCondSysDoLoop_S4_2		
	bcf	STATUS,RP1
	btfsc	STATUS, C
	goto	SysCondSysDoLoop_S4_1
	bsf	STATUS,RP1
	decf	W2_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysDoLoop_S4
	movlw	114
	bsf	STATUS,RP1
	subwf	W2,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysDoLoop_S4
SysCondSysDoLoop_S4_1		
SysDoLoop_E4		
;prog.bas:282: DOD = W2
	bsf	STATUS,RP1
	movf	W2,W
	banksel	DOD
	movwf	DOD
	banksel	W2_H
	movf	W2_H,W
	banksel	DOD_H
	movwf	DOD_H
;prog.bas:284: CNT = 0
	bcf	STATUS,RP0
	clrf	CNT
;prog.bas:285: FOR WI = 250 TO 260
	movlw	249
	bsf	STATUS,RP1
	movwf	WI
	clrf	WI_H
SysForLoop1		
	bsf	STATUS,RP1
	incf	WI,F
	btfsc	STATUS,Z
	incf	WI_H,F
;prog.bas:286: CNT = CNT + 1
	bcf	STATUS,RP1
	incf	CNT,F
;prog.bas:287: NEXT
	movlw	1
	bsf	STATUS,RP1
	subwf	WI_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF1_1
	movlw	4
	bsf	STATUS,RP1
	subwf	WI,W
SysCondENDIF1_1		
	bcf	STATUS,RP1
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:288: FORA = CNT
	movf	CNT,W
	bsf	STATUS,RP0
	movwf	FORA
;prog.bas:289: CNT = 0
	bcf	STATUS,RP0
	clrf	CNT
;prog.bas:290: FOR I = 10 TO 0 STEP -1
	movlw	11
	bsf	STATUS,RP0
	movwf	I
SysForLoop2		
	bsf	STATUS,RP0
	decf	I,F
;prog.bas:291: CNT = CNT + 1
	bcf	STATUS,RP0
	incf	CNT,F
;prog.bas:292: NEXT
	bsf	STATUS,RP0
	movf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysForLoop2
;prog.bas:293: FORB = CNT
	movf	CNT,W
	bsf	STATUS,RP0
	movwf	FORB
;prog.bas:296: SUMD = 0
	banksel	SUMD
	clrf	SUMD
;prog.bas:297: FOR DI = 10 TO 1 STEP -1
	movlw	10
	banksel	DI
	movwf	DI
SysForLoop3		
;prog.bas:298: SUMD = SUMD + DI
	movf	DI,W
	banksel	SUMD
	addwf	SUMD,F
;prog.bas:299: NEXT
	banksel	DI
	decfsz	DI,F
	goto	SysForLoop3
	incf	DI,F
;prog.bas:300: ENDI = DI
	movf	DI,W
	movwf	ENDI
;prog.bas:301: CNT = 0
	bcf	STATUS,RP0
	clrf	CNT
;prog.bas:302: FOR DJ = 255 TO 1 STEP -1
	movlw	255
	bsf	STATUS,RP0
	movwf	DJ
SysForLoop4		
;prog.bas:303: CNT = CNT + 1
	bcf	STATUS,RP0
	incf	CNT,F
;prog.bas:304: NEXT
	bsf	STATUS,RP0
	decfsz	DJ,F
	goto	SysForLoop4
	incf	DJ,F
;prog.bas:305: FORC = CNT: ENDJ = DJ
	bcf	STATUS,RP0
	movf	CNT,W
	bsf	STATUS,RP0
	movwf	FORC
	movf	DJ,W
	movwf	ENDJ
;prog.bas:306: CNT = 0
	bcf	STATUS,RP0
	clrf	CNT
;prog.bas:307: FOR DK = 1 TO 1 STEP -1
	movlw	1
	bsf	STATUS,RP0
	movwf	DK
SysForLoop5		
;prog.bas:308: CNT = CNT + 1
	bcf	STATUS,RP0
	incf	CNT,F
;prog.bas:309: NEXT
	bsf	STATUS,RP0
	decfsz	DK,F
	goto	SysForLoop5
	incf	DK,F
;prog.bas:310: FORD = CNT: ENDK = DK
	bcf	STATUS,RP0
	movf	CNT,W
	bsf	STATUS,RP0
	movwf	FORD
	movf	DK,W
	movwf	ENDK
;prog.bas:312: CNT = 0
	bcf	STATUS,RP0
	clrf	CNT
;prog.bas:313: FOR DL = 9 TO 1 STEP -1
	movlw	10
	bsf	STATUS,RP0
	movwf	DL
SysForLoop6		
	bsf	STATUS,RP0
	decf	DL,F
;prog.bas:314: CNT = CNT + 1
	bcf	STATUS,RP0
	incf	CNT,F
;prog.bas:315: IF DL = 5 THEN DL = 2
	movlw	5
	bsf	STATUS,RP0
	subwf	DL,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	2
	bsf	STATUS,RP0
	movwf	DL
ENDIF3		
;prog.bas:316: NEXT
	bsf	STATUS,RP0
	movf	DL,W
	sublw	1
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop6
;prog.bas:317: FORE = CNT: ENDL = DL
	movf	CNT,W
	bsf	STATUS,RP0
	movwf	FORE
	movf	DL,W
	movwf	ENDL
;prog.bas:318: N0 = 0: CNT = 0
	clrf	N0
	bcf	STATUS,RP0
	clrf	CNT
;prog.bas:319: FOR DM = N0 TO 1 STEP -1
	movlw	1
	bsf	STATUS,RP0
	addwf	N0,W
	movwf	DM
SysForLoop7		
	bsf	STATUS,RP0
	decf	DM,F
;prog.bas:320: CNT = CNT + 1
	bcf	STATUS,RP0
	incf	CNT,F
;prog.bas:321: NEXT
	bsf	STATUS,RP0
	movf	DM,W
	sublw	1
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop7
;prog.bas:322: FORF = CNT: ENDM = DM
	movf	CNT,W
	bsf	STATUS,RP0
	movwf	FORF
	movf	DM,W
	movwf	ENDM?
;prog.bas:324: WA = 255: WA = WA + 1
	banksel	WA_H
	clrf	WA_H
	movlw	255
	movwf	WA
	incf	WA,F
	btfsc	STATUS,Z
	incf	WA_H,F
;prog.bas:325: WB = 65535: WB = WB + 1
	movwf	WB_H
	movwf	WB
	incf	WB,F
	btfsc	STATUS,Z
	incf	WB_H,F
;prog.bas:326: WC = 256: WC = WC - 1
	movlw	1
	movwf	WC_H
	clrf	WC
	movf	WC,W
	btfsc	STATUS,Z
	decf	WC_H,F
	decf	WC,F
;prog.bas:327: WD = 0: WD = WD - 1
	clrf	WD_H
	clrf	WD
	movf	WD,W
	btfsc	STATUS,Z
	decf	WD_H,F
	decf	WD,F
;prog.bas:328: WE = 1000: WE = WE - 1
	movlw	3
	movwf	WE_H
	movlw	232
	movwf	WE
	movf	WE,W
	btfsc	STATUS,Z
	decf	WE_H,F
	decf	WE,F
;prog.bas:330: CNTA = 0: CNTO = 0
	bcf	STATUS,RP1
	clrf	CNTA
	clrf	CNTO
;prog.bas:331: FOR I = 0 TO 3
	movlw	255
	bsf	STATUS,RP0
	movwf	I
SysForLoop8		
	bsf	STATUS,RP0
	incf	I,F
;prog.bas:332: IF I <> 1 AND I <> 2 THEN CNTA = CNTA + 1
	decf	I,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	ENDIF6
	movlw	2
	bsf	STATUS,RP0
	subwf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	incf	CNTA,F
ENDIF6		
;prog.bas:333: IF I = 1 OR I = 2 THEN CNTO = CNTO + 1
	bsf	STATUS,RP0
	decf	I,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	SysCondENDIF7_1
	movlw	2
	bsf	STATUS,RP0
	subwf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF7
SysCondENDIF7_1		
	incf	CNTO,F
ENDIF7		
;prog.bas:334: IF NOT (I = 0 OR I = 3) AND W1 <> 1 THEN CNTO = CNTO + 1
	bsf	STATUS,RP0
	movf	I,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	ENDIF8
	movlw	3
	bsf	STATUS,RP0
	subwf	I,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	ENDIF8
	bsf	STATUS,RP1
	movf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF8_1
	bsf	STATUS,RP1
	decf	W1,W
	bcf	STATUS,RP1
	btfsc	STATUS, Z
	goto	ENDIF8
SysCondENDIF8_1		
	incf	CNTO,F
ENDIF8		
;prog.bas:335: NEXT
	movlw	3
	bsf	STATUS,RP0
	subwf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop8
;prog.bas:337: A = 6: B = 5
	movlw	6
	movwf	A
	movlw	5
	movwf	B?
;prog.bas:338: V1 = (A > B) + 1
	movf	A,W
	bsf	STATUS,RP1
	movwf	SYSCALCTEMPA
	bcf	STATUS,RP1
	movf	B?,W
	bsf	STATUS,RP1
	movwf	SYSCALCTEMPB
;SYSCOMPMORETHAN stands here, in place of its only call:
;compare.h:48: SUB SysCompMoreThan
SYSCOMPMORETHAN		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	movlw	0
;compare.h:53: btfss STATUS,0
	banksel	STATUS
	btfss	STATUS,0
	movlw	255
;compare.h:55: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;prog.bas:338: V1 = (A > B) + 1
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	V1
;prog.bas:339: V2 = (A < B) + 1
	bcf	STATUS,RP1
	movf	A,W
	bsf	STATUS,RP1
	movwf	SYSCALCTEMPA
	bcf	STATUS,RP1
	movf	B?,W
	bsf	STATUS,RP1
	movwf	SYSCALCTEMPB
;SYSCOMPLESSTHAN stands here, in place of its only call:
;compare.h:38: SUB SysCompLessThan
SYSCOMPLESSTHAN		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
;compare.h:43: btfss STATUS,0
	banksel	STATUS
	btfss	STATUS,0
	movlw	255
;compare.h:45: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;prog.bas:339: V2 = (A < B) + 1
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	V2
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:168: SUB CHAIN
CHAIN		
;prog.bas:169: IF A < 10 THEN
	movlw	10
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF10
;prog.bas:170: R = 1
	movlw	1
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:171: ELSE IF A <= 100 AND B = 0 THEN
	goto	SysIfEnd1
ENDIF10		
	movf	A,W
	sublw	100
	btfss	STATUS, C
	goto	ENDIF11
	movf	B?,W
	btfss	STATUS, Z
	goto	ENDIF11
;prog.bas:172: R = 2
	movlw	2
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:173: ELSE IF W1 >= 1000 OR A = 255 THEN
	goto	SysIfEnd1
ENDIF11		
	movlw	3
	bsf	STATUS,RP1
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF12_2
	movlw	232
	bsf	STATUS,RP1
	subwf	W1,W
SysCondENDIF12_2		
	bcf	STATUS,RP1
	btfsc	STATUS, C
	goto	SysCondENDIF12_1
	incf	A,W
	btfss	STATUS, Z
	goto	ENDIF12
SysCondENDIF12_1		
;prog.bas:174: R = 4
	movlw	4
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:175: ELSE IF NOT A = 200 THEN
	goto	SysIfEnd1
ENDIF12		
	movlw	200
	subwf	A,W
	btfsc	STATUS, Z
	goto	ENDIF13
;prog.bas:176: R = 8
	movlw	8
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:177: ELSE
	goto	SysIfEnd1
ENDIF13		
;prog.bas:178: R = 16
	movlw	16
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:179: END IF
SysIfEnd1		
;prog.bas:168: SUB CHAIN
	bcf	STATUS,RP0
	return	
		
;********************************************************************************
		
;prog.bas:103: SUB CMPB
CMPB		
;prog.bas:104: R = 0
	bsf	STATUS,RP0
	clrf	R?
;prog.bas:105: IF A = B THEN R = R OR 1
	bcf	STATUS,RP0
	movf	B?,W
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF14
	movlw	1
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF14		
;prog.bas:106: IF A <> B THEN R = R OR 2
	bcf	STATUS,RP0
	movf	B?,W
	subwf	A,W
	btfsc	STATUS, Z
	goto	ENDIF15
	movlw	2
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF15		
;prog.bas:107: IF A < B THEN R = R OR 4
	bcf	STATUS,RP0
	movf	B?,W
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF16
	movlw	4
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF16		
;prog.bas:108: IF A > B THEN R = R OR 8
	bcf	STATUS,RP0
	movf	A,W
	subwf	B?,W
	btfsc	STATUS, C
	goto	ENDIF17
	movlw	8
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF17		
;prog.bas:109: IF A <= B THEN R = R OR 16
	bcf	STATUS,RP0
	movf	A,W
	subwf	B?,W
	btfss	STATUS, C
	goto	ENDIF18
	movlw	16
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF18		
;prog.bas:110: IF A >= B THEN R = R OR 32
	bcf	STATUS,RP0
	movf	B?,W
	subwf	A,W
	btfss	STATUS, C
	goto	ENDIF19
	movlw	32
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF19		
;prog.bas:103: SUB CMPB
	bcf	STATUS,RP0
	return	
		
;********************************************************************************
		
;prog.bas:132: SUB CMPBK
CMPBK		
;prog.bas:133: R = 0
	bsf	STATUS,RP0
	clrf	R?
;prog.bas:134: IF A = 0 THEN R = R OR 1
	bcf	STATUS,RP0
	movf	A,W
	btfss	STATUS, Z
	goto	ENDIF20
	movlw	1
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF20		
;prog.bas:135: IF A <> 255 THEN R = R OR 2
	bcf	STATUS,RP0
	incf	A,W
	btfsc	STATUS, Z
	goto	ENDIF21
	movlw	2
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF21		
;prog.bas:136: IF A < 100 THEN R = R OR 4
	movlw	100
	bcf	STATUS,RP0
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF22
	movlw	4
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF22		
;prog.bas:137: IF A > 100 THEN R = R OR 8
	bcf	STATUS,RP0
	movf	A,W
	sublw	100
	btfsc	STATUS, C
	goto	ENDIF23
	movlw	8
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF23		
;prog.bas:138: IF 100 <= A THEN R = R OR 16
	movlw	100
	bcf	STATUS,RP0
	subwf	A,W
	btfss	STATUS, C
	goto	ENDIF24
	movlw	16
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF24		
;prog.bas:139: IF 255 > A THEN R = R OR 32
	movlw	255
	bcf	STATUS,RP0
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF25
	movlw	32
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF25		
;prog.bas:140: IF A > 254 THEN R = R OR 64
	bcf	STATUS,RP0
	movf	A,W
	sublw	254
	btfsc	STATUS, C
	goto	ENDIF26
	movlw	64
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF26		
;prog.bas:141: IF 0 < A THEN R = R OR 128
	bcf	STATUS,RP0
	movf	A,W
	btfsc	STATUS, Z
	goto	ENDIF27
	movlw	128
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF27		
;prog.bas:132: SUB CMPBK
	bcf	STATUS,RP0
	return	
		
;********************************************************************************
		
;prog.bas:122: SUB CMPM
CMPM		
;prog.bas:123: R = 0
	bsf	STATUS,RP0
	clrf	R?
;prog.bas:124: IF A = W1 THEN R = R OR 1
	banksel	W1_H
	movf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	ENDIF28
	bsf	STATUS,RP1
	movf	W1,W
	bcf	STATUS,RP1
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF28
	movlw	1
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF28		
;prog.bas:125: IF A <> W1 THEN R = R OR 2
	banksel	W1_H
	movf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF29_1
	bsf	STATUS,RP1
	movf	W1,W
	bcf	STATUS,RP1
	subwf	A,W
	btfsc	STATUS, Z
	goto	ENDIF29
SysCondENDIF29_1		
	movlw	2
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF29		
;prog.bas:126: IF A < W1 THEN R = R OR 4
	banksel	W1_H
	movf	W1_H,W
	sublw	0
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF30_1
	bsf	STATUS,RP1
	movf	W1,W
	bcf	STATUS,RP1
	subwf	A,W
SysCondENDIF30_1		
	btfsc	STATUS, C
	goto	ENDIF30
	movlw	4
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF30		
;prog.bas:127: IF A > W1 THEN R = R OR 8
	movlw	0
	banksel	W1_H
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF31_1
	movf	A,W
	bsf	STATUS,RP1
	subwf	W1,W
SysCondENDIF31_1		
	bcf	STATUS,RP1
	btfsc	STATUS, C
	goto	ENDIF31
	movlw	8
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF31		
;prog.bas:128: IF A <= W1 THEN R = R OR 16
	movlw	0
	banksel	W1_H
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF32_1
	movf	A,W
	bsf	STATUS,RP1
	subwf	W1,W
SysCondENDIF32_1		
	bcf	STATUS,RP1
	btfss	STATUS, C
	goto	ENDIF32
	movlw	16
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF32		
;prog.bas:129: IF A >= W1 THEN R = R OR 32
	banksel	W1_H
	movf	W1_H,W
	sublw	0
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF33_1
	bsf	STATUS,RP1
	movf	W1,W
	bcf	STATUS,RP1
	subwf	A,W
SysCondENDIF33_1		
	btfss	STATUS, C
	goto	ENDIF33
	movlw	32
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF33		
;prog.bas:122: SUB CMPM
	bcf	STATUS,RP0
	return	
		
;********************************************************************************
		
;prog.bas:112: SUB CMPW
CMPW		
;prog.bas:113: R = 0
	bsf	STATUS,RP0
	clrf	R?
;prog.bas:114: IF W1 = W2 THEN R = R OR 1
	banksel	W2_H
	movf	W2_H,W
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	ENDIF34
	bsf	STATUS,RP1
	movf	W2,W
	subwf	W1,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	ENDIF34
	movlw	1
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF34		
;prog.bas:115: IF W1 <> W2 THEN R = R OR 2
	banksel	W2_H
	movf	W2_H,W
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF35_1
	bsf	STATUS,RP1
	movf	W2,W
	subwf	W1,W
	bcf	STATUS,RP1
	btfsc	STATUS, Z
	goto	ENDIF35
SysCondENDIF35_1		
	movlw	2
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF35		
;prog.bas:116: IF W1 < W2 THEN R = R OR 4
	banksel	W2_H
	movf	W2_H,W
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF36_1
	bsf	STATUS,RP1
	movf	W2,W
	subwf	W1,W
SysCondENDIF36_1		
	bcf	STATUS,RP1
	btfsc	STATUS, C
	goto	ENDIF36
	movlw	4
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF36		
;prog.bas:117: IF W1 > W2 THEN R = R OR 8
	banksel	W1_H
	movf	W1_H,W
	subwf	W2_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF37_1
	bsf	STATUS,RP1
	movf	W1,W
	subwf	W2,W
SysCondENDIF37_1		
	bcf	STATUS,RP1
	btfsc	STATUS, C
	goto	ENDIF37
	movlw	8
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF37		
;prog.bas:118: IF W1 <= W2 THEN R = R OR 16
	banksel	W1_H
	movf	W1_H,W
	subwf	W2_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF38_1
	bsf	STATUS,RP1
	movf	W1,W
	subwf	W2,W
SysCondENDIF38_1		
	bcf	STATUS,RP1
	btfss	STATUS, C
	goto	ENDIF38
	movlw	16
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF38		
;prog.bas:119: IF W1 >= W2 THEN R = R OR 32
	banksel	W2_H
	movf	W2_H,W
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF39_1
	bsf	STATUS,RP1
	movf	W2,W
	subwf	W1,W
SysCondENDIF39_1		
	bcf	STATUS,RP1
	btfss	STATUS, C
	goto	ENDIF39
	movlw	32
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF39		
;prog.bas:112: SUB CMPW
	bcf	STATUS,RP0
	return	
		
;********************************************************************************
		
;prog.bas:143: SUB CMPWK
CMPWK		
;prog.bas:144: R = 0
	bsf	STATUS,RP0
	clrf	R?
;prog.bas:145: IF W1 < 1000 THEN R = R OR 1
	movlw	3
	banksel	W1_H
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF40_1
	movlw	232
	bsf	STATUS,RP1
	subwf	W1,W
SysCondENDIF40_1		
	bcf	STATUS,RP1
	btfsc	STATUS, C
	goto	ENDIF40
	movlw	1
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF40		
;prog.bas:146: IF W1 > 1000 THEN R = R OR 2
	banksel	W1_H
	movf	W1_H,W
	sublw	3
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF41_1
	bsf	STATUS,RP1
	movf	W1,W
	sublw	232
SysCondENDIF41_1		
	bcf	STATUS,RP1
	btfsc	STATUS, C
	goto	ENDIF41
	movlw	2
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF41		
;prog.bas:147: IF W1 = 65535 THEN R = R OR 4
	banksel	W1_H
	incf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	ENDIF42
	bsf	STATUS,RP1
	incf	W1,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	ENDIF42
	movlw	4
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF42		
;prog.bas:148: IF W1 <> 0 THEN R = R OR 8
	banksel	W1
	movf	W1,W
	iorwf	W1_H,W
	bcf	STATUS,RP1
	btfsc	STATUS, Z
	goto	ENDIF43
	movlw	8
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF43		
;prog.bas:149: IF W1 <= 255 THEN R = R OR 16
	banksel	W1_H
	movf	W1_H,W
	sublw	0
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF44_1
	bsf	STATUS,RP1
	movf	W1,W
	sublw	255
SysCondENDIF44_1		
	bcf	STATUS,RP1
	btfss	STATUS, C
	goto	ENDIF44
	movlw	16
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF44		
;prog.bas:150: IF 256 > W1 THEN R = R OR 32
	movlw	1
	banksel	W1_H
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF45_1
	movlw	0
	bsf	STATUS,RP1
	subwf	W1,W
SysCondENDIF45_1		
	bcf	STATUS,RP1
	btfsc	STATUS, C
	goto	ENDIF45
	movlw	32
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF45		
;prog.bas:151: IF W1 >= 256 THEN R = R OR 64
	movlw	1
	banksel	W1_H
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF46_1
	movlw	0
	bsf	STATUS,RP1
	subwf	W1,W
SysCondENDIF46_1		
	bcf	STATUS,RP1
	btfss	STATUS, C
	goto	ENDIF46
	movlw	64
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF46		
;prog.bas:152: IF 1001 = W1 THEN R = R OR 128
	movlw	3
	banksel	W1_H
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	ENDIF47
	movlw	233
	bsf	STATUS,RP1
	subwf	W1,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	ENDIF47
	movlw	128
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF47		
;prog.bas:143: SUB CMPWK
	bcf	STATUS,RP0
	return	
		
;********************************************************************************
		
;prog.bas:156: SUB LOGIC
	ORG	2048
LOGIC		
;prog.bas:157: R = 0
	bsf	STATUS,RP0
	clrf	R?
;prog.bas:158: IF A = 1 AND B = 2 OR C = 3 THEN R = R OR 1
	bcf	STATUS,RP0
	decf	A,W
	btfss	STATUS, Z
	goto	SysCondENDIF48_2
	movlw	2
	subwf	B?,W
	btfsc	STATUS, Z
	goto	SysCondENDIF48_1
SysCondENDIF48_2		
	movlw	3
	subwf	C?,W
	btfss	STATUS, Z
	goto	ENDIF48
SysCondENDIF48_1		
	movlw	1
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF48		
;prog.bas:159: IF NOT (A = 1 OR B = 2) AND C <> 3 THEN R = R OR 2
	bcf	STATUS,RP0
	decf	A,W
	btfsc	STATUS, Z
	goto	ENDIF49
	movlw	2
	subwf	B?,W
	btfsc	STATUS, Z
	goto	ENDIF49
	movlw	3
	subwf	C?,W
	btfsc	STATUS, Z
	goto	ENDIF49
	movlw	2
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF49		
;prog.bas:160: IF A < B AND (B < C OR NOT W1 > 1000) THEN R = R OR 4
	bcf	STATUS,RP0
	movf	B?,W
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF50
	movf	C?,W
	subwf	B?,W
	btfss	STATUS, C
	goto	SysCondENDIF50_1
	bsf	STATUS,RP1
	movf	W1_H,W
	sublw	3
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF50_2
	bsf	STATUS,RP1
	movf	W1,W
	sublw	232
SysCondENDIF50_2		
	bcf	STATUS,RP1
	btfss	STATUS, C
	goto	ENDIF50
SysCondENDIF50_1		
	movlw	4
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF50		
;prog.bas:161: IF FL.0 OR FL.3 = 0 AND A > 2 THEN R = R OR 8
	bsf	STATUS,RP0
	btfsc	FL,0
	goto	SysCondENDIF51_1
	btfsc	FL,3
	goto	ENDIF51
SysCondENDIF51_1		
	bcf	STATUS,RP0
	movf	A,W
	sublw	2
	btfsc	STATUS, C
	goto	ENDIF51
	movlw	8
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF51		
;prog.bas:162: IF NOT NOT A = B THEN R = R OR 16
	bcf	STATUS,RP0
	movf	B?,W
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF52
	movlw	16
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF52		
;prog.bas:163: IF W1.9 AND W1.0 = 0 THEN R = R OR 32
	banksel	W1_H
	btfss	W1_H,1
	goto	ENDIF53
	btfsc	W1,0
	goto	ENDIF53
	movlw	32
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF53		
;prog.bas:164: IF NOT (A = 1 AND (B = 2 OR NOT C < 4)) THEN R = R OR 64
	banksel	A
	decf	A,W
	btfss	STATUS, Z
	goto	SysCondENDIF54_1
	movlw	2
	subwf	B?,W
	btfsc	STATUS, Z
	goto	ENDIF54
	movlw	4
	subwf	C?,W
	btfsc	STATUS, C
	goto	ENDIF54
SysCondENDIF54_1		
	movlw	64
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF54		
;prog.bas:165: IF (A <> 0 OR B <> 0) AND (C = 0 OR W1 = 0) THEN R = R OR 128
	bcf	STATUS,RP0
	movf	A,W
	btfss	STATUS, Z
	goto	SysCondENDIF55_1
	movf	B?,W
	btfsc	STATUS, Z
	goto	ENDIF55
SysCondENDIF55_1		
	movf	C?,W
	btfsc	STATUS, Z
	goto	SysCondENDIF55_2
	bsf	STATUS,RP1
	movf	W1,W
	iorwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	ENDIF55
SysCondENDIF55_2		
	movlw	128
	bsf	STATUS,RP1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF55		
;prog.bas:156: SUB LOGIC
	bcf	STATUS,RP0
	return	
		
;********************************************************************************
		
;prog.bas:182: SUB PICK
PICK		
;prog.bas:184: CASE 0
	bsf	STATUS,RP1
	movf	W1,W
	iorwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	ENDIF56
;prog.bas:185: R = 1
	movlw	1
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:186: CASE 1 TO 255
	goto	SysSelectEnd1
ENDIF56		
	bsf	STATUS,RP1
	movf	W1,W
	iorwf	W1_H,W
	bcf	STATUS,RP1
	btfsc	STATUS, Z
	goto	SysCase1_1Next
	bsf	STATUS,RP1
	movf	W1_H,W
	sublw	0
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF61_1
	bsf	STATUS,RP1
	movf	W1,W
	sublw	255
SysCondENDIF61_1		
	bcf	STATUS,RP1
	btfsc	STATUS, C
	goto	SysCase1_1
ENDIF57		
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:187: R = 2
	movlw	2
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:188: CASE 256, 1000
	goto	SysSelectEnd1
SysCase1_1Next		
	bsf	STATUS,RP1
	decf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	ENDIF58
	bsf	STATUS,RP1
	movf	W1,W
	bcf	STATUS,RP1
	btfsc	STATUS, Z
	goto	SysCase1_2
ENDIF58		
	movlw	3
	bsf	STATUS,RP1
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCase1_2Next
	movlw	232
	bsf	STATUS,RP1
	subwf	W1,W
	bcf	STATUS,RP1
	btfsc	STATUS, Z
	goto	SysCase1_2
ENDIF59		
	goto	SysCase1_2Next
SysCase1_2		
;prog.bas:189: R = 4
	movlw	4
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:190: CASE IS >= 60000
	goto	SysSelectEnd1
SysCase1_2Next		
	movlw	234
	bsf	STATUS,RP1
	subwf	W1_H,W
	bcf	STATUS,RP1
	btfss	STATUS, Z
	goto	SysCondENDIF60_1
	movlw	96
	bsf	STATUS,RP1
	subwf	W1,W
SysCondENDIF60_1		
	bcf	STATUS,RP1
	btfss	STATUS, C
	goto	ENDIF60
;prog.bas:191: R = 8
	movlw	8
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:192: CASE ELSE
	goto	SysSelectEnd1
ENDIF60		
;prog.bas:193: R = 16
	movlw	16
	bsf	STATUS,RP0
	movwf	R?
;prog.bas:194: END SELECT
SysSelectEnd1		
;prog.bas:182: SUB PICK
	bcf	STATUS,RP0
	return	
		
;********************************************************************************
		
		

 END
