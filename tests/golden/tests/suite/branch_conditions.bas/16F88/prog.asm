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
RC1	equ	196
RC2	equ	197
RC3	equ	198
RC4	equ	199
RC5	equ	200
RC6	equ	201
RC7	equ	202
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
SysIFTemp	equ	307
SysTemp1	equ	308
SysTemp1_H	equ	309
SysTemp2	equ	310
SysTemp3	equ	311
SysTemp3_H	equ	312
SysTemp4	equ	313
SysTemp4_H	equ	314
SysTemp5	equ	315
SysTemp5_H	equ	316
SysTemp6	equ	317
SysTemp6_H	equ	318
SysTemp7	equ	319
SysTemp7_H	equ	320
V1	equ	321
V2	equ	322
W1	equ	323
W1_H	equ	324
W2	equ	325
W2_H	equ	326
WA	equ	327
WA_H	equ	328
WB	equ	329
WB_H	equ	330
WC	equ	331
WC_H	equ	332
WD	equ	333
WD_H	equ	334
WE	equ	335
WE_H	equ	336
WI	equ	337
WI_H	equ	338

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
;prog.bas:196: A = 5: B = 5: CMPB: RB1 = R
	movlw	5
	movwf	A
	movlw	5
	movwf	B?
	bsf	PCLATH,3
	call	CMPB
	banksel	R?
	movf	R?,W
	movwf	RB1?
;prog.bas:197: A = 5: B = 6: CMPB: RB2 = R
	movlw	5
	banksel	A
	movwf	A
	movlw	6
	movwf	B?
	call	CMPB
	banksel	R?
	movf	R?,W
	movwf	RB2?
;prog.bas:198: A = 6: B = 5: CMPB: RB3 = R
	movlw	6
	banksel	A
	movwf	A
	movlw	5
	movwf	B?
	call	CMPB
	banksel	R?
	movf	R?,W
	movwf	RB3?
;prog.bas:199: A = 0: B = 0: CMPB: RB4 = R
	banksel	A
	clrf	A
	clrf	B?
	call	CMPB
	banksel	R?
	movf	R?,W
	movwf	RB4?
;prog.bas:200: A = 0: B = 255: CMPB: RB5 = R
	banksel	A
	clrf	A
	movlw	255
	movwf	B?
	call	CMPB
	banksel	R?
	movf	R?,W
	movwf	RB5?
;prog.bas:201: A = 255: B = 0: CMPB: RB6 = R
	movlw	255
	banksel	A
	movwf	A
	clrf	B?
	call	CMPB
	banksel	R?
	movf	R?,W
	movwf	RB6?
;prog.bas:202: A = 255: B = 255: CMPB: RB7 = R
	movlw	255
	banksel	A
	movwf	A
	movlw	255
	movwf	B?
	call	CMPB
	banksel	R?
	movf	R?,W
	movwf	RB7?
;prog.bas:203: A = 254: B = 255: CMPB: RB8 = R
	movlw	254
	banksel	A
	movwf	A
	movlw	255
	movwf	B?
	call	CMPB
	banksel	R?
	movf	R?,W
	movwf	RB8
;prog.bas:204: A = 0: B = 1: CMPB: RB9 = R
	banksel	A
	clrf	A
	movlw	1
	movwf	B?
	call	CMPB
	banksel	R?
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
	banksel	STATUS
	call	CMPW
	banksel	R?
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
	banksel	STATUS
	call	CMPW
	banksel	R?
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
	banksel	STATUS
	call	CMPW
	banksel	R?
	movf	R?,W
	banksel	RW3
	movwf	RW3
;prog.bas:208: W1 = 0: W2 = 65535: CMPW: RW4 = R
	clrf	W1_H
	clrf	W1
	movlw	255
	movwf	W2_H
	movlw	255
	movwf	W2
	banksel	STATUS
	call	CMPW
	banksel	R?
	movf	R?,W
	banksel	RW4
	movwf	RW4
;prog.bas:209: W1 = 65535: W2 = 0: CMPW: RW5 = R
	movlw	255
	movwf	W1_H
	movlw	255
	movwf	W1
	clrf	W2_H
	clrf	W2
	banksel	STATUS
	call	CMPW
	banksel	R?
	movf	R?,W
	banksel	RW5
	movwf	RW5
;prog.bas:210: W1 = 65535: W2 = 65535: CMPW: RW6 = R
	movlw	255
	movwf	W1_H
	movlw	255
	movwf	W1
	movlw	255
	movwf	W2_H
	movlw	255
	movwf	W2
	banksel	STATUS
	call	CMPW
	banksel	R?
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
	banksel	STATUS
	call	CMPW
	banksel	R?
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
	banksel	STATUS
	call	CMPW
	banksel	R?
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
	banksel	STATUS
	call	CMPW
	banksel	R?
	movf	R?,W
	banksel	RW9
	movwf	RW9
;prog.bas:214: W1 = 0: W2 = 0: CMPW: RW10 = R
	clrf	W1_H
	clrf	W1
	clrf	W2_H
	clrf	W2
	banksel	STATUS
	call	CMPW
	banksel	R?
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
	banksel	STATUS
	call	CMPW
	banksel	R?
	movf	R?,W
	banksel	RW11
	movwf	RW11
;prog.bas:216: A = 5: W1 = 5: CMPM: RM1 = R
	movlw	5
	banksel	A
	movwf	A
	banksel	W1_H
	clrf	W1_H
	movlw	5
	movwf	W1
	banksel	STATUS
	call	CMPM
	banksel	R?
	movf	R?,W
	movwf	RM1
;prog.bas:217: A = 5: W1 = 261: CMPM: RM2 = R
	movlw	5
	banksel	A
	movwf	A
	movlw	1
	banksel	W1_H
	movwf	W1_H
	movlw	5
	movwf	W1
	banksel	STATUS
	call	CMPM
	banksel	R?
	movf	R?,W
	movwf	RM2
;prog.bas:218: A = 255: W1 = 256: CMPM: RM3 = R
	movlw	255
	banksel	A
	movwf	A
	movlw	1
	banksel	W1_H
	movwf	W1_H
	clrf	W1
	banksel	STATUS
	call	CMPM
	banksel	R?
	movf	R?,W
	movwf	RM3
;prog.bas:219: A = 0: W1 = 0: CMPM: RM4 = R
	banksel	A
	clrf	A
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	banksel	STATUS
	call	CMPM
	banksel	R?
	movf	R?,W
	movwf	RM4
;prog.bas:220: A = 200: W1 = 100: CMPM: RM5 = R
	movlw	200
	banksel	A
	movwf	A
	banksel	W1_H
	clrf	W1_H
	movlw	100
	movwf	W1
	banksel	STATUS
	call	CMPM
	banksel	R?
	movf	R?,W
	movwf	RM5
;prog.bas:221: A = 0: W1 = 256: CMPM: RM6 = R
	banksel	A
	clrf	A
	movlw	1
	banksel	W1_H
	movwf	W1_H
	clrf	W1
	banksel	STATUS
	call	CMPM
	banksel	R?
	movf	R?,W
	movwf	RM6
;prog.bas:222: A = 0: CMPBK: RK1 = R
	banksel	A
	clrf	A
	call	CMPBK
	banksel	R?
	movf	R?,W
	movwf	RK1
;prog.bas:223: A = 1: CMPBK: RK2 = R
	movlw	1
	banksel	A
	movwf	A
	call	CMPBK
	banksel	R?
	movf	R?,W
	movwf	RK2
;prog.bas:224: A = 99: CMPBK: RK3 = R
	movlw	99
	banksel	A
	movwf	A
	call	CMPBK
	banksel	R?
	movf	R?,W
	movwf	RK3
;prog.bas:225: A = 100: CMPBK: RK4 = R
	movlw	100
	banksel	A
	movwf	A
	call	CMPBK
	banksel	R?
	movf	R?,W
	movwf	RK4
;prog.bas:226: A = 101: CMPBK: RK5 = R
	movlw	101
	banksel	A
	movwf	A
	call	CMPBK
	banksel	R?
	movf	R?,W
	movwf	RK5
;prog.bas:227: A = 254: CMPBK: RK6 = R
	movlw	254
	banksel	A
	movwf	A
	call	CMPBK
	banksel	R?
	movf	R?,W
	movwf	RK6
;prog.bas:228: A = 255: CMPBK: RK7 = R
	movlw	255
	banksel	A
	movwf	A
	call	CMPBK
	banksel	R?
	movf	R?,W
	movwf	RK7
;prog.bas:229: W1 = 0: CMPWK: RL1 = R
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	banksel	STATUS
	call	CMPWK
	banksel	R?
	movf	R?,W
	movwf	RL1
;prog.bas:230: W1 = 255: CMPWK: RL2 = R
	banksel	W1_H
	clrf	W1_H
	movlw	255
	movwf	W1
	banksel	STATUS
	call	CMPWK
	banksel	R?
	movf	R?,W
	movwf	RL2
;prog.bas:231: W1 = 256: CMPWK: RL3 = R
	movlw	1
	banksel	W1_H
	movwf	W1_H
	clrf	W1
	banksel	STATUS
	call	CMPWK
	banksel	R?
	movf	R?,W
	movwf	RL3
;prog.bas:232: W1 = 999: CMPWK: RL4 = R
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	231
	movwf	W1
	banksel	STATUS
	call	CMPWK
	banksel	R?
	movf	R?,W
	movwf	RL4
;prog.bas:233: W1 = 1000: CMPWK: RL5 = R
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	232
	movwf	W1
	banksel	STATUS
	call	CMPWK
	banksel	R?
	movf	R?,W
	movwf	RL5
;prog.bas:234: W1 = 1001: CMPWK: RL6 = R
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	233
	movwf	W1
	banksel	STATUS
	call	CMPWK
	banksel	R?
	movf	R?,W
	movwf	RL6
;prog.bas:235: W1 = 65534: CMPWK: RL7 = R
	movlw	255
	banksel	W1_H
	movwf	W1_H
	movlw	254
	movwf	W1
	banksel	STATUS
	call	CMPWK
	banksel	R?
	movf	R?,W
	movwf	RL7
;prog.bas:236: W1 = 65535: CMPWK: RL8 = R
	movlw	255
	banksel	W1_H
	movwf	W1_H
	movlw	255
	movwf	W1
	banksel	STATUS
	call	CMPWK
	banksel	R?
	movf	R?,W
	movwf	RL8
;prog.bas:237: A = 1: B = 2: C = 3: FL = 0: W1 = 0: LOGIC: RG1 = R
	movlw	1
	banksel	A
	movwf	A
	movlw	2
	movwf	B?
	movlw	3
	movwf	C?
	banksel	FL
	clrf	FL
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	banksel	STATUS
	call	LOGIC
	banksel	R?
	movf	R?,W
	movwf	RG1
;prog.bas:238: A = 1: B = 2: C = 9: FL = 1: W1 = 1000: LOGIC: RG2 = R
	movlw	1
	banksel	A
	movwf	A
	movlw	2
	movwf	B?
	movlw	9
	movwf	C?
	movlw	1
	banksel	FL
	movwf	FL
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	232
	movwf	W1
	banksel	STATUS
	call	LOGIC
	banksel	R?
	movf	R?,W
	movwf	RG2
;prog.bas:239: A = 1: B = 5: C = 3: FL = 8: W1 = 1001: LOGIC: RG3 = R
	movlw	1
	banksel	A
	movwf	A
	movlw	5
	movwf	B?
	movlw	3
	movwf	C?
	movlw	8
	banksel	FL
	movwf	FL
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	233
	movwf	W1
	banksel	STATUS
	call	LOGIC
	banksel	R?
	movf	R?,W
	movwf	RG3
;prog.bas:240: A = 0: B = 0: C = 0: FL = 0: W1 = 0: LOGIC: RG4 = R
	banksel	A
	clrf	A
	clrf	B?
	clrf	C?
	banksel	FL
	clrf	FL
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	banksel	STATUS
	call	LOGIC
	banksel	R?
	movf	R?,W
	movwf	RG4
;prog.bas:241: A = 3: B = 3: C = 4: FL = 9: W1 = 512: LOGIC: RG5 = R
	movlw	3
	banksel	A
	movwf	A
	movlw	3
	movwf	B?
	movlw	4
	movwf	C?
	movlw	9
	banksel	FL
	movwf	FL
	movlw	2
	banksel	W1_H
	movwf	W1_H
	clrf	W1
	banksel	STATUS
	call	LOGIC
	banksel	R?
	movf	R?,W
	movwf	RG5
;prog.bas:242: A = 2: B = 7: C = 1: FL = 1: W1 = 513: LOGIC: RG6 = R
	movlw	2
	banksel	A
	movwf	A
	movlw	7
	movwf	B?
	movlw	1
	movwf	C?
	movlw	1
	banksel	FL
	movwf	FL
	movlw	2
	banksel	W1_H
	movwf	W1_H
	movlw	1
	movwf	W1
	banksel	STATUS
	call	LOGIC
	banksel	R?
	movf	R?,W
	movwf	RG6
;prog.bas:243: A = 1: B = 3: C = 5: FL = 0: W1 = 1: LOGIC: RG7 = R
	movlw	1
	banksel	A
	movwf	A
	movlw	3
	movwf	B?
	movlw	5
	movwf	C?
	banksel	FL
	clrf	FL
	banksel	W1_H
	clrf	W1_H
	movlw	1
	movwf	W1
	banksel	STATUS
	call	LOGIC
	banksel	R?
	movf	R?,W
	movwf	RG7
;prog.bas:244: A = 0: B = 9: C = 9: FL = 8: W1 = 65535: LOGIC: RG8 = R
	banksel	A
	clrf	A
	movlw	9
	movwf	B?
	movlw	9
	movwf	C?
	movlw	8
	banksel	FL
	movwf	FL
	movlw	255
	banksel	W1_H
	movwf	W1_H
	movlw	255
	movwf	W1
	banksel	STATUS
	call	LOGIC
	banksel	R?
	movf	R?,W
	movwf	RG8
;prog.bas:245: A = 5: B = 0: W1 = 0: CHAIN: RC1 = R
	movlw	5
	banksel	A
	movwf	A
	clrf	B?
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	banksel	STATUS
	bcf	PCLATH,3
	call	CHAIN
	banksel	R?
	movf	R?,W
	movwf	RC1
;prog.bas:246: A = 50: B = 0: W1 = 0: CHAIN: RC2 = R
	movlw	50
	banksel	A
	movwf	A
	clrf	B?
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	banksel	STATUS
	call	CHAIN
	banksel	R?
	movf	R?,W
	movwf	RC2
;prog.bas:247: A = 50: B = 1: W1 = 0: CHAIN: RC3 = R
	movlw	50
	banksel	A
	movwf	A
	movlw	1
	movwf	B?
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	banksel	STATUS
	call	CHAIN
	banksel	R?
	movf	R?,W
	movwf	RC3
;prog.bas:248: A = 50: B = 1: W1 = 1000: CHAIN: RC4 = R
	movlw	50
	banksel	A
	movwf	A
	movlw	1
	movwf	B?
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	232
	movwf	W1
	banksel	STATUS
	call	CHAIN
	banksel	R?
	movf	R?,W
	movwf	RC4
;prog.bas:249: A = 255: B = 1: W1 = 0: CHAIN: RC5 = R
	movlw	255
	banksel	A
	movwf	A
	movlw	1
	movwf	B?
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	banksel	STATUS
	call	CHAIN
	banksel	R?
	movf	R?,W
	movwf	RC5
;prog.bas:250: A = 200: B = 1: W1 = 999: CHAIN: RC6 = R
	movlw	200
	banksel	A
	movwf	A
	movlw	1
	movwf	B?
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	231
	movwf	W1
	banksel	STATUS
	call	CHAIN
	banksel	R?
	movf	R?,W
	movwf	RC6
;prog.bas:251: A = 10: B = 0: W1 = 1000: CHAIN: RC7 = R
	movlw	10
	banksel	A
	movwf	A
	clrf	B?
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	232
	movwf	W1
	banksel	STATUS
	call	CHAIN
	banksel	R?
	movf	R?,W
	movwf	RC7
;prog.bas:252: W1 = 0: PICK: RP1 = R
	banksel	W1_H
	clrf	W1_H
	clrf	W1
	banksel	STATUS
	bsf	PCLATH,3
	call	PICK
	banksel	R?
	movf	R?,W
	movwf	RP1?
;prog.bas:253: W1 = 1: PICK: RP2 = R
	banksel	W1_H
	clrf	W1_H
	movlw	1
	movwf	W1
	banksel	STATUS
	call	PICK
	banksel	R?
	movf	R?,W
	movwf	RP2
;prog.bas:254: W1 = 255: PICK: RP3 = R
	banksel	W1_H
	clrf	W1_H
	movlw	255
	movwf	W1
	banksel	STATUS
	call	PICK
	banksel	R?
	movf	R?,W
	movwf	RP3
;prog.bas:255: W1 = 256: PICK: RP4 = R
	movlw	1
	banksel	W1_H
	movwf	W1_H
	clrf	W1
	banksel	STATUS
	call	PICK
	banksel	R?
	movf	R?,W
	movwf	RP4
;prog.bas:256: W1 = 257: PICK: RP5 = R
	movlw	1
	banksel	W1_H
	movwf	W1_H
	movlw	1
	movwf	W1
	banksel	STATUS
	call	PICK
	banksel	R?
	movf	R?,W
	movwf	RP5
;prog.bas:257: W1 = 1000: PICK: RP6 = R
	movlw	3
	banksel	W1_H
	movwf	W1_H
	movlw	232
	movwf	W1
	banksel	STATUS
	call	PICK
	banksel	R?
	movf	R?,W
	movwf	RP6
;prog.bas:258: W1 = 59999: PICK: RP7 = R
	movlw	234
	banksel	W1_H
	movwf	W1_H
	movlw	95
	movwf	W1
	banksel	STATUS
	call	PICK
	banksel	R?
	movf	R?,W
	movwf	RP7
;prog.bas:259: W1 = 60000: PICK: RP8 = R
	movlw	234
	banksel	W1_H
	movwf	W1_H
	movlw	96
	movwf	W1
	banksel	STATUS
	call	PICK
	banksel	R?
	movf	R?,W
	movwf	RP8
;prog.bas:260: W1 = 65535: PICK: RP9 = R
	movlw	255
	banksel	W1_H
	movwf	W1_H
	movlw	255
	movwf	W1
	banksel	STATUS
	call	PICK
	banksel	R?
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
	banksel	I
	movf	I,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movlw	20
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	bsf	PCLATH,3
	call	SYSCOMPLESSTHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	W1,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	movf	W1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPNOTEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp3_H
	movf	SysTemp3,W
	iorwf	SysTemp3_H,W
	movwf	SysIFTemp
	banksel	STATUS
	bcf	PCLATH,3
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:264: I = I + 1
	banksel	I
	incf	I,F
;prog.bas:265: W1 = W1 - 100
	banksel	STATUS
	bcf	STATUS, C
	movlw	100
	banksel	W1
	subwf	W1,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	W1_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	W1
	movf	SysTemp1_H,W
	movwf	W1_H
;prog.bas:266: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:267: DOA = I
	banksel	I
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
	movf	J,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movlw	250
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	bsf	PCLATH,3
	call	SYSCOMPMOREOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	J
	movf	J,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movf	W2,W
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movf	W2_H,W
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3_H
	movf	SysTemp3,W
	iorwf	SysTemp3_H,W
	movwf	SysIFTemp
	banksel	STATUS
	bcf	PCLATH,3
	btfsc	STATUS, Z
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:272: DOB = J
	banksel	J
	movf	J,W
	movwf	DOB
;prog.bas:273: K = 0
	clrf	K
;prog.bas:274: DO UNTIL NOT K < 7 OR K = 200
SysDoLoop_S3		
	movf	K,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	banksel	STATUS
	bsf	PCLATH,3
	call	SYSCOMPLESSTHAN
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	K
	movf	K,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	200
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	comf	SysTemp1,W
	movwf	SysTemp3
	movf	SysTemp3,W
	iorwf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysDoLoop_E3
;prog.bas:275: K = K + 1
	banksel	K
	incf	K,F
;prog.bas:276: LOOP
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:277: DOC = K
	banksel	K
	movf	K,W
	movwf	DOC
;prog.bas:278: W2 = 0
	banksel	W2_H
	clrf	W2_H
	clrf	W2
;prog.bas:279: DO
SysDoLoop_S4		
;prog.bas:280: W2 = W2 + 37
	banksel	STATUS
	bcf	STATUS, C
	movlw	37
	banksel	W2
	addwf	W2,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	W2_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	W2
	movf	SysTemp1_H,W
	movwf	W2_H
;prog.bas:281: LOOP WHILE W2 < 1000 AND W2 <> 370
	movf	W2,W
	movwf	SYSCALCTEMPA_H
	movf	W2_H,W
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB_H
	movlw	3
	movwf	SYSCALCTEMPB
	banksel	STATUS
	bsf	PCLATH,3
	call	SYSCOMPLESSTHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	W2,W
	movwf	SYSCALCTEMPA
	movlw	114
	movwf	SYSCALCTEMPB
	movf	W2_H,W
	movwf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPNOTEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp3_H
	movf	SysTemp3,W
	iorwf	SysTemp3_H,W
	movwf	SysIFTemp
	banksel	STATUS
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysDoLoop_S4
SysDoLoop_E4		
;prog.bas:282: DOD = W2
	banksel	W2
	movf	W2,W
	banksel	DOD
	movwf	DOD
	banksel	W2_H
	movf	W2_H,W
	banksel	DOD_H
	movwf	DOD_H
;prog.bas:284: CNT = 0
	banksel	CNT
	clrf	CNT
;prog.bas:285: FOR WI = 250 TO 260
	movlw	249
	banksel	WI
	movwf	WI
	clrf	WI_H
SysForLoop1		
	banksel	STATUS
	bcf	STATUS, C
	movlw	1
	banksel	WI
	addwf	WI,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	WI_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WI
	movf	SysTemp1_H,W
	movwf	WI_H
;prog.bas:286: CNT = CNT + 1
	banksel	CNT
	incf	CNT,F
;prog.bas:287: NEXT
	banksel	WI
	movf	WI,W
	movwf	SYSCALCTEMPA_H
	movf	WI_H,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	bsf	PCLATH,3
	call	SYSCOMPLESSTHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysForLoop1
;prog.bas:288: FORA = CNT
	movf	CNT,W
	banksel	FORA
	movwf	FORA
;prog.bas:289: CNT = 0
	banksel	CNT
	clrf	CNT
;prog.bas:290: FOR I = 10 TO 0 STEP -1
	movlw	11
	banksel	I
	movwf	I
SysForLoop2		
	movlw	1
	banksel	I
	subwf	I,F
;prog.bas:291: CNT = CNT + 1
	banksel	CNT
	incf	CNT,F
;prog.bas:292: NEXT
	movlw	0
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	I
	movf	I,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:293: FORB = CNT
	movf	CNT,W
	banksel	FORB
	movwf	FORB
;prog.bas:296: SUMD = 0
	banksel	SUMD
	clrf	SUMD
;prog.bas:297: FOR DI = 10 TO 1 STEP -1
	movlw	11
	banksel	DI
	movwf	DI
SysForLoop3		
	movlw	1
	banksel	DI
	subwf	DI,F
;prog.bas:298: SUMD = SUMD + DI
	movf	DI,W
	banksel	SUMD
	addwf	SUMD,F
;prog.bas:299: NEXT
	movlw	1
	movwf	SysIFTemp
	banksel	DI
	movf	DI,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:300: ENDI = DI
	banksel	DI
	movf	DI,W
	movwf	ENDI
;prog.bas:301: CNT = 0
	banksel	CNT
	clrf	CNT
;prog.bas:302: FOR DJ = 255 TO 1 STEP -1
	movlw	0
	banksel	DJ
	movwf	DJ
SysForLoop4		
	movlw	1
	banksel	DJ
	subwf	DJ,F
;prog.bas:303: CNT = CNT + 1
	banksel	CNT
	incf	CNT,F
;prog.bas:304: NEXT
	movlw	1
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	DJ
	movf	DJ,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:305: FORC = CNT: ENDJ = DJ
	movf	CNT,W
	banksel	FORC
	movwf	FORC
	movf	DJ,W
	movwf	ENDJ
;prog.bas:306: CNT = 0
	banksel	CNT
	clrf	CNT
;prog.bas:307: FOR DK = 1 TO 1 STEP -1
	movlw	2
	banksel	DK
	movwf	DK
SysForLoop5		
	movlw	1
	banksel	DK
	subwf	DK,F
;prog.bas:308: CNT = CNT + 1
	banksel	CNT
	incf	CNT,F
;prog.bas:309: NEXT
	movlw	1
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	DK
	movf	DK,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop5
;prog.bas:310: FORD = CNT: ENDK = DK
	movf	CNT,W
	banksel	FORD
	movwf	FORD
	movf	DK,W
	movwf	ENDK
;prog.bas:312: CNT = 0
	banksel	CNT
	clrf	CNT
;prog.bas:313: FOR DL = 9 TO 1 STEP -1
	movlw	10
	banksel	DL
	movwf	DL
SysForLoop6		
	movlw	1
	banksel	DL
	subwf	DL,F
;prog.bas:314: CNT = CNT + 1
	banksel	CNT
	incf	CNT,F
;prog.bas:315: IF DL = 5 THEN DL = 2
	movlw	5
	banksel	DL
	subwf	DL,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF6
	movlw	2
	banksel	DL
	movwf	DL
ENDIF6		
;prog.bas:316: NEXT
	movlw	1
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	DL
	movf	DL,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop6
;prog.bas:317: FORE = CNT: ENDL = DL
	movf	CNT,W
	banksel	FORE
	movwf	FORE
	movf	DL,W
	movwf	ENDL
;prog.bas:318: N0 = 0: CNT = 0
	clrf	N0
	banksel	CNT
	clrf	CNT
;prog.bas:319: FOR DM = N0 TO 1 STEP -1
	movlw	1
	banksel	N0
	addwf	N0,W
	movwf	DM
SysForLoop7		
	movlw	1
	banksel	DM
	subwf	DM,F
;prog.bas:320: CNT = CNT + 1
	banksel	CNT
	incf	CNT,F
;prog.bas:321: NEXT
	movlw	1
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	DM
	movf	DM,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop7
;prog.bas:322: FORF = CNT: ENDM = DM
	movf	CNT,W
	banksel	FORF
	movwf	FORF
	movf	DM,W
	movwf	ENDM?
;prog.bas:324: WA = 255: WA = WA + 1
	banksel	WA_H
	clrf	WA_H
	movlw	255
	movwf	WA
	banksel	STATUS
	bcf	STATUS, C
	movlw	1
	banksel	WA
	addwf	WA,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	WA_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WA
	movf	SysTemp1_H,W
	movwf	WA_H
;prog.bas:325: WB = 65535: WB = WB + 1
	movlw	255
	movwf	WB_H
	movlw	255
	movwf	WB
	banksel	STATUS
	bcf	STATUS, C
	movlw	1
	banksel	WB
	addwf	WB,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	WB_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WB
	movf	SysTemp1_H,W
	movwf	WB_H
;prog.bas:326: WC = 256: WC = WC - 1
	movlw	1
	movwf	WC_H
	clrf	WC
	banksel	STATUS
	bcf	STATUS, C
	movlw	1
	banksel	WC
	subwf	WC,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	WC_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WC
	movf	SysTemp1_H,W
	movwf	WC_H
;prog.bas:327: WD = 0: WD = WD - 1
	clrf	WD_H
	clrf	WD
	banksel	STATUS
	bcf	STATUS, C
	movlw	1
	banksel	WD
	subwf	WD,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	WD_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WD
	movf	SysTemp1_H,W
	movwf	WD_H
;prog.bas:328: WE = 1000: WE = WE - 1
	movlw	3
	movwf	WE_H
	movlw	232
	movwf	WE
	banksel	STATUS
	bcf	STATUS, C
	movlw	1
	banksel	WE
	subwf	WE,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	WE_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WE
	movf	SysTemp1_H,W
	movwf	WE_H
;prog.bas:330: CNTA = 0: CNTO = 0
	banksel	CNTA
	clrf	CNTA
	clrf	CNTO
;prog.bas:331: FOR I = 0 TO 3
	movlw	255
	banksel	I
	movwf	I
SysForLoop8		
	banksel	I
	incf	I,F
;prog.bas:332: IF I <> 1 AND I <> 2 THEN CNTA = CNTA + 1
	movf	I,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	bsf	PCLATH,3
	call	SYSCOMPNOTEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	I
	movf	I,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPNOTEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	CNTA,F
;prog.bas:333: IF I = 1 OR I = 2 THEN CNTO = CNTO + 1
	banksel	I
	movf	I,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	I
	movf	I,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	CNTO,F
;prog.bas:334: IF NOT (I = 0 OR I = 3) AND W1 <> 1 THEN CNTO = CNTO + 1
	banksel	I
	movf	I,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	I
	movf	I,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3_H
	movf	W1,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	movf	W1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPNOTEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp4
	comf	SysTemp3,W
	movwf	SysTemp5
	comf	SysTemp3_H,W
	movwf	SysTemp5_H
	movf	SysTemp5,W
	andwf	SysTemp4,W
	movwf	SysTemp6
	movf	SysTemp5_H,W
	andwf	SysTemp4,W
	movwf	SysTemp6_H
	movf	SysTemp6,W
	iorwf	SysTemp6_H,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	CNTO,F
;prog.bas:335: NEXT
	movlw	3
	banksel	I
	subwf	I,W
	banksel	STATUS
	bcf	PCLATH,3
	btfss	STATUS, C
	goto	SysForLoop8
;prog.bas:337: A = 6: B = 5
	movlw	6
	movwf	A
	movlw	5
	movwf	B?
;prog.bas:338: V1 = (A > B) + 1
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	banksel	B?
	movf	B?,W
	banksel	SYSCALCTEMPB
	movwf	SYSCALCTEMPB
	banksel	STATUS
	bsf	PCLATH,3
	call	SYSCOMPMORETHAN
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	V1
;prog.bas:339: V2 = (A < B) + 1
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	banksel	B?
	movf	B?,W
	banksel	SYSCALCTEMPB
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSTHAN
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	V2
	bcf	PCLATH,3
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
	banksel	A
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF13
;prog.bas:170: R = 1
	movlw	1
	banksel	R?
	movwf	R?
;prog.bas:171: ELSE IF A <= 100 AND B = 0 THEN
	goto	SysIfEnd1
ENDIF13		
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	banksel	STATUS
	bsf	PCLATH,3
	call	SYSCOMPLESSOREQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	B?
	movf	B?,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	bcf	PCLATH,3
	btfsc	STATUS, Z
	goto	ENDIF14
;prog.bas:172: R = 2
	movlw	2
	banksel	R?
	movwf	R?
;prog.bas:173: ELSE IF W1 >= 1000 OR A = 255 THEN
	goto	SysIfEnd1
ENDIF14		
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB_H
	movlw	3
	movwf	SYSCALCTEMPB
	banksel	STATUS
	bsf	PCLATH,3
	call	SYSCOMPMOREOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	255
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3_H
	movf	SysTemp3,W
	iorwf	SysTemp3_H,W
	movwf	SysIFTemp
	banksel	STATUS
	bcf	PCLATH,3
	btfsc	STATUS, Z
	goto	ENDIF15
;prog.bas:174: R = 4
	movlw	4
	banksel	R?
	movwf	R?
;prog.bas:175: ELSE IF NOT A = 200 THEN
	goto	SysIfEnd1
ENDIF15		
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	200
	movwf	SYSCALCTEMPB
	banksel	STATUS
	bsf	PCLATH,3
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	comf	SysTemp1,W
	movwf	SysIFTemp
	banksel	STATUS
	bcf	PCLATH,3
	btfsc	STATUS, Z
	goto	ENDIF16
;prog.bas:176: R = 8
	movlw	8
	banksel	R?
	movwf	R?
;prog.bas:177: ELSE
	goto	SysIfEnd1
ENDIF16		
;prog.bas:178: R = 16
	movlw	16
	banksel	R?
	movwf	R?
;prog.bas:179: END IF
SysIfEnd1		
;prog.bas:168: SUB CHAIN
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:103: SUB CMPB
	ORG	2048
CMPB		
;prog.bas:104: R = 0
	banksel	R?
	clrf	R?
;prog.bas:105: IF A = B THEN R = R OR 1
	banksel	B?
	movf	B?,W
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF17
	movlw	1
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF17		
;prog.bas:106: IF A <> B THEN R = R OR 2
	banksel	B?
	movf	B?,W
	subwf	A,W
	btfsc	STATUS, Z
	goto	ENDIF18
	movlw	2
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF18		
;prog.bas:107: IF A < B THEN R = R OR 4
	banksel	B?
	movf	B?,W
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF19
	movlw	4
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF19		
;prog.bas:108: IF A > B THEN R = R OR 8
	banksel	A
	movf	A,W
	subwf	B?,W
	btfsc	STATUS, C
	goto	ENDIF20
	movlw	8
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF20		
;prog.bas:109: IF A <= B THEN R = R OR 16
	banksel	A
	movf	A,W
	subwf	B?,W
	btfss	STATUS, C
	goto	ENDIF21
	movlw	16
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF21		
;prog.bas:110: IF A >= B THEN R = R OR 32
	banksel	B?
	movf	B?,W
	subwf	A,W
	btfss	STATUS, C
	goto	ENDIF22
	movlw	32
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF22		
;prog.bas:103: SUB CMPB
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:132: SUB CMPBK
CMPBK		
;prog.bas:133: R = 0
	banksel	R?
	clrf	R?
;prog.bas:134: IF A = 0 THEN R = R OR 1
	movlw	0
	banksel	A
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF23
	movlw	1
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF23		
;prog.bas:135: IF A <> 255 THEN R = R OR 2
	movlw	255
	banksel	A
	subwf	A,W
	btfsc	STATUS, Z
	goto	ENDIF24
	movlw	2
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF24		
;prog.bas:136: IF A < 100 THEN R = R OR 4
	movlw	100
	banksel	A
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF25
	movlw	4
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF25		
;prog.bas:137: IF A > 100 THEN R = R OR 8
	movlw	100
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	A
	movf	A,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	ENDIF26
	movlw	8
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF26		
;prog.bas:138: IF 100 <= A THEN R = R OR 16
	movlw	100
	banksel	A
	subwf	A,W
	btfss	STATUS, C
	goto	ENDIF27
	movlw	16
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF27		
;prog.bas:139: IF 255 > A THEN R = R OR 32
	movlw	255
	banksel	A
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF28
	movlw	32
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF28		
;prog.bas:140: IF A > 254 THEN R = R OR 64
	movlw	254
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	A
	movf	A,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	ENDIF29
	movlw	64
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF29		
;prog.bas:141: IF 0 < A THEN R = R OR 128
	movlw	0
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	A
	movf	A,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	ENDIF30
	movlw	128
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF30		
;prog.bas:132: SUB CMPBK
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:122: SUB CMPM
CMPM		
;prog.bas:123: R = 0
	banksel	R?
	clrf	R?
;prog.bas:124: IF A = W1 THEN R = R OR 1
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movf	W1,W
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF31
	movlw	1
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF31		
;prog.bas:125: IF A <> W1 THEN R = R OR 2
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movf	W1,W
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPNOTEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF32
	movlw	2
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF32		
;prog.bas:126: IF A < W1 THEN R = R OR 4
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movf	W1,W
	movwf	SYSCALCTEMPB_H
	movf	W1_H,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSTHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF33
	movlw	4
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF33		
;prog.bas:127: IF A > W1 THEN R = R OR 8
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movf	W1,W
	movwf	SYSCALCTEMPB_H
	movf	W1_H,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMORETHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF34
	movlw	8
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF34		
;prog.bas:128: IF A <= W1 THEN R = R OR 16
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movf	W1,W
	movwf	SYSCALCTEMPB_H
	movf	W1_H,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF35
	movlw	16
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF35		
;prog.bas:129: IF A >= W1 THEN R = R OR 32
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movf	W1,W
	movwf	SYSCALCTEMPB_H
	movf	W1_H,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMOREOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF36
	movlw	32
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF36		
;prog.bas:122: SUB CMPM
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:112: SUB CMPW
CMPW		
;prog.bas:113: R = 0
	banksel	R?
	clrf	R?
;prog.bas:114: IF W1 = W2 THEN R = R OR 1
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA
	movf	W2,W
	movwf	SYSCALCTEMPB
	movf	W1_H,W
	movwf	SYSCALCTEMPA_H
	movf	W2_H,W
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF37
	movlw	1
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF37		
;prog.bas:115: IF W1 <> W2 THEN R = R OR 2
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA
	movf	W2,W
	movwf	SYSCALCTEMPB
	movf	W1_H,W
	movwf	SYSCALCTEMPA_H
	movf	W2_H,W
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPNOTEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF38
	movlw	2
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF38		
;prog.bas:116: IF W1 < W2 THEN R = R OR 4
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movf	W2,W
	movwf	SYSCALCTEMPB_H
	movf	W2_H,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSTHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF39
	movlw	4
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF39		
;prog.bas:117: IF W1 > W2 THEN R = R OR 8
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movf	W2,W
	movwf	SYSCALCTEMPB_H
	movf	W2_H,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMORETHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF40
	movlw	8
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF40		
;prog.bas:118: IF W1 <= W2 THEN R = R OR 16
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movf	W2,W
	movwf	SYSCALCTEMPB_H
	movf	W2_H,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF41
	movlw	16
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF41		
;prog.bas:119: IF W1 >= W2 THEN R = R OR 32
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movf	W2,W
	movwf	SYSCALCTEMPB_H
	movf	W2_H,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMOREOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF42
	movlw	32
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF42		
;prog.bas:112: SUB CMPW
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:143: SUB CMPWK
CMPWK		
;prog.bas:144: R = 0
	banksel	R?
	clrf	R?
;prog.bas:145: IF W1 < 1000 THEN R = R OR 1
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB_H
	movlw	3
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSTHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF43
	movlw	1
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF43		
;prog.bas:146: IF W1 > 1000 THEN R = R OR 2
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB_H
	movlw	3
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMORETHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF44
	movlw	2
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF44		
;prog.bas:147: IF W1 = 65535 THEN R = R OR 4
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA
	movlw	255
	movwf	SYSCALCTEMPB
	movf	W1_H,W
	movwf	SYSCALCTEMPA_H
	movlw	255
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF45
	movlw	4
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF45		
;prog.bas:148: IF W1 <> 0 THEN R = R OR 8
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	movf	W1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPNOTEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF46
	movlw	8
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF46		
;prog.bas:149: IF W1 <= 255 THEN R = R OR 16
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movlw	255
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF47
	movlw	16
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF47		
;prog.bas:150: IF 256 > W1 THEN R = R OR 32
	movlw	0
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPA
	movf	W1,W
	movwf	SYSCALCTEMPB_H
	movf	W1_H,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMORETHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF48
	movlw	32
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF48		
;prog.bas:151: IF W1 >= 256 THEN R = R OR 64
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMOREOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF49
	movlw	64
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF49		
;prog.bas:152: IF 1001 = W1 THEN R = R OR 128
	movlw	233
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movf	W1,W
	movwf	SYSCALCTEMPB
	movlw	3
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF50
	movlw	128
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF50		
;prog.bas:143: SUB CMPWK
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:156: SUB LOGIC
LOGIC		
;prog.bas:157: R = 0
	banksel	R?
	clrf	R?
;prog.bas:158: IF A = 1 AND B = 2 OR C = 3 THEN R = R OR 1
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	B?
	movf	B?,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	banksel	C?
	movf	C?,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp3
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp4
	movf	SysTemp4,W
	iorwf	SysTemp3,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF51
	movlw	1
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF51		
;prog.bas:159: IF NOT (A = 1 OR B = 2) AND C <> 3 THEN R = R OR 2
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	B?
	movf	B?,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3
	banksel	C?
	movf	C?,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPNOTEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp4
	comf	SysTemp3,W
	movwf	SysTemp5
	movf	SysTemp5,W
	andwf	SysTemp4,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF52
	movlw	2
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF52		
;prog.bas:160: IF A < B AND (B < C OR NOT W1 > 1000) THEN R = R OR 4
	banksel	B?
	movf	B?,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	banksel	C?
	movf	C?,W
	banksel	SYSCALCTEMPB_H
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSTHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB_H
	movlw	3
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMORETHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	comf	SysTemp2,W
	movwf	SysTemp3
	comf	SysTemp2,W
	movwf	SysTemp3_H
	movf	SysTemp1,W
	iorwf	SysTemp3,W
	movwf	SysTemp4
	movf	SysTemp1,W
	iorwf	SysTemp3_H,W
	movwf	SysTemp4_H
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA_H
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	banksel	B?
	movf	B?,W
	banksel	SYSCALCTEMPB_H
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSTHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp5
	movf	SysTemp5,W
	andwf	SysTemp4,W
	movwf	SysTemp6
	movf	SysTemp5,W
	andwf	SysTemp4_H,W
	movwf	SysTemp6_H
	movf	SysTemp6,W
	iorwf	SysTemp6_H,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF53
	movlw	4
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF53		
;prog.bas:161: IF FL.0 OR FL.3 = 0 AND A > 2 THEN R = R OR 8
	banksel	SysTemp1
	clrf	SysTemp1
	banksel	FL
	btfss	FL,0
	goto	SysBankSkip1
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip1		
	banksel	SysTemp2
	clrf	SysTemp2
	banksel	FL
	btfss	FL,3
	goto	SysBankSkip2
	banksel	SysTemp2
	incf	SysTemp2,F
SysBankSkip2		
	banksel	SysTemp2
	movf	SysTemp2,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp3
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMORETHAN
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp4
	movf	SysTemp1,W
	iorwf	SysTemp3,W
	movwf	SysTemp5
	movf	SysTemp5,W
	andwf	SysTemp4,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF54
	movlw	8
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF54		
;prog.bas:162: IF NOT NOT A = B THEN R = R OR 16
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	banksel	B?
	movf	B?,W
	banksel	SYSCALCTEMPB
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	comf	SysTemp1,W
	movwf	SysTemp2
	comf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF55
	movlw	16
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF55		
;prog.bas:163: IF W1.9 AND W1.0 = 0 THEN R = R OR 32
	banksel	SysTemp1
	clrf	SysTemp1
	btfsc	W1_H,1
	incf	SysTemp1,F
	clrf	SysTemp2
	btfsc	W1,0
	incf	SysTemp2,F
	movf	SysTemp2,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp3
	movf	SysTemp1,W
	andwf	SysTemp3,W
	movwf	SysTemp4
	clrw	
	andwf	SysTemp3,W
	movwf	SysTemp4_H
	movf	SysTemp4,W
	iorwf	SysTemp4_H,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF56
	movlw	32
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF56		
;prog.bas:164: IF NOT (A = 1 AND (B = 2 OR NOT C < 4)) THEN R = R OR 64
	banksel	B?
	movf	B?,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	C?
	movf	C?,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSTHAN
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	comf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp1,W
	iorwf	SysTemp3,W
	movwf	SysTemp4
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp5
	movf	SysTemp5,W
	andwf	SysTemp4,W
	movwf	SysTemp6
	comf	SysTemp6,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF57
	movlw	64
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF57		
;prog.bas:165: IF (A <> 0 OR B <> 0) AND (C = 0 OR W1 = 0) THEN R = R OR 128
	banksel	A
	movf	A,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPNOTEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	B?
	movf	B?,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPNOTEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3_H
	banksel	C?
	movf	C?,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp4
	movf	W1,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	movf	W1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp5
	movf	SysTemp4,W
	iorwf	SysTemp5,W
	movwf	SysTemp6
	movf	SysTemp4,W
	iorwf	SysTemp5,W
	movwf	SysTemp6_H
	movf	SysTemp3,W
	andwf	SysTemp6,W
	movwf	SysTemp7
	movf	SysTemp3_H,W
	andwf	SysTemp6_H,W
	movwf	SysTemp7_H
	movf	SysTemp7,W
	iorwf	SysTemp7_H,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF58
	movlw	128
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	R?
	movf	R?,W
	banksel	SysTemp1
	iorwf	SysTemp1,W
	banksel	R?
	movwf	R?
ENDIF58		
;prog.bas:156: SUB LOGIC
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:182: SUB PICK
PICK		
;prog.bas:184: CASE 0
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	movf	W1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF59
;prog.bas:185: R = 1
	movlw	1
	banksel	R?
	movwf	R?
;prog.bas:186: CASE 1 TO 255
	goto	SysSelectEnd1
ENDIF59		
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMOREOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF60
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movlw	255
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCase1_1
ENDIF60		
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:187: R = 2
	movlw	2
	banksel	R?
	movwf	R?
;prog.bas:188: CASE 256, 1000
	goto	SysSelectEnd1
SysCase1_1Next		
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	movf	W1_H,W
	movwf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCase1_2
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB
	movf	W1_H,W
	movwf	SYSCALCTEMPA_H
	movlw	3
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysCase1_2
	goto	SysCase1_2Next
SysCase1_2		
;prog.bas:189: R = 4
	movlw	4
	banksel	R?
	movwf	R?
;prog.bas:190: CASE IS >= 60000
	goto	SysSelectEnd1
SysCase1_2Next		
	banksel	W1
	movf	W1,W
	movwf	SYSCALCTEMPA_H
	movf	W1_H,W
	movwf	SYSCALCTEMPA
	movlw	96
	movwf	SYSCALCTEMPB_H
	movlw	234
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMOREOREQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF63
;prog.bas:191: R = 8
	movlw	8
	banksel	R?
	movwf	R?
;prog.bas:192: CASE ELSE
	goto	SysSelectEnd1
ENDIF63		
;prog.bas:193: R = 16
	movlw	16
	banksel	R?
	movwf	R?
;prog.bas:194: END SELECT
SysSelectEnd1		
;prog.bas:182: SUB PICK
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
;compare.h:20: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
;compare.h:23: btfsc STATUS,2
	banksel	STATUS
	btfsc	STATUS,2
	movlw	255
;compare.h:25: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:18: SUB SysCompEqual
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:78: SUB SysCompEqual16
SYSCOMPEQUAL16		
;compare.h:80: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
;compare.h:87: btfsc STATUS,2
	banksel	STATUS
	btfsc	STATUS,2
	movlw	255
;compare.h:89: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:78: SUB SysCompEqual16
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:58: SUB SysCompLessOrEqual
SYSCOMPLESSOREQUAL		
;compare.h:60: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	movlw	0
;compare.h:63: btfsc STATUS,0
	banksel	STATUS
	btfsc	STATUS,0
	movlw	255
;compare.h:65: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:58: SUB SysCompLessOrEqual
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:136: SUB SysCompLessOrEqual16
SYSCOMPLESSOREQUAL16		
;compare.h:138: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
;compare.h:140: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSCOMPLE16DONE
;compare.h:142: movf SysCalcTempA_H,0
	banksel	SYSCALCTEMPA_H
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPLE16DONE		
	movlw	0
;compare.h:146: btfsc STATUS,0
	banksel	STATUS
	btfsc	STATUS,0
	movlw	255
;compare.h:148: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:136: SUB SysCompLessOrEqual16
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:38: SUB SysCompLessThan
SYSCOMPLESSTHAN		
;compare.h:40: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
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
;compare.h:38: SUB SysCompLessThan
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:106: SUB SysCompLessThan16
SYSCOMPLESSTHAN16		
;compare.h:108: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
;compare.h:110: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSCOMPLT16DONE
;compare.h:112: movf SysCalcTempB_H,0
	banksel	SYSCALCTEMPB_H
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPLT16DONE		
	movlw	0
;compare.h:116: btfss STATUS,0
	banksel	STATUS
	btfss	STATUS,0
	movlw	255
;compare.h:118: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:106: SUB SysCompLessThan16
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:151: SUB SysCompMoreOrEqual16
SYSCOMPMOREOREQUAL16		
;compare.h:153: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
;compare.h:155: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSCOMPGE16DONE
;compare.h:157: movf SysCalcTempB_H,0
	banksel	SYSCALCTEMPB_H
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPGE16DONE		
	movlw	0
;compare.h:161: btfsc STATUS,0
	banksel	STATUS
	btfsc	STATUS,0
	movlw	255
;compare.h:163: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:151: SUB SysCompMoreOrEqual16
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:48: SUB SysCompMoreThan
SYSCOMPMORETHAN		
;compare.h:50: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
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
;compare.h:48: SUB SysCompMoreThan
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:121: SUB SysCompMoreThan16
SYSCOMPMORETHAN16		
;compare.h:123: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
;compare.h:125: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSCOMPGT16DONE
;compare.h:127: movf SysCalcTempA_H,0
	banksel	SYSCALCTEMPA_H
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPGT16DONE		
	movlw	0
;compare.h:131: btfss STATUS,0
	banksel	STATUS
	btfss	STATUS,0
	movlw	255
;compare.h:133: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:121: SUB SysCompMoreThan16
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
;compare.h:30: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
;compare.h:33: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	movlw	255
;compare.h:35: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:28: SUB SysCompNotEqual
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:92: SUB SysCompNotEqual16
SYSCOMPNOTEQUAL16		
;compare.h:94: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
;compare.h:101: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	movlw	255
;compare.h:103: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:92: SUB SysCompNotEqual16
	banksel	STATUS
	return	
		
;********************************************************************************

 END
