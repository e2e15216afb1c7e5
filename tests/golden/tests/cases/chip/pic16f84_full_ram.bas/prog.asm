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
V00	equ	12
V01	equ	13
V02	equ	14
V03	equ	15
V04	equ	16
V05	equ	17
V06	equ	18
V07	equ	19
V08	equ	20
V09	equ	21
V10	equ	22
V11	equ	23
V12	equ	24
V13	equ	25
V14	equ	26
V15	equ	27
V16	equ	28
V17	equ	29
V18	equ	30
V19	equ	31
V20	equ	32
V21	equ	33
V22	equ	34
V23	equ	35
V24	equ	36
V25	equ	37
V26	equ	38
V27	equ	39
V28	equ	40
V29	equ	41
V30	equ	42
V31	equ	43
V32	equ	44
V33	equ	45
V34	equ	46
V35	equ	47
V36	equ	48
V37	equ	49
V38	equ	50
V39	equ	51
V40	equ	52
V41	equ	53
V42	equ	54
V43	equ	55
V44	equ	56
V45	equ	57
V46	equ	58
V47	equ	59
V48	equ	60
V49	equ	61
V50	equ	62
V51	equ	63
V52	equ	64
V53	equ	65
V54	equ	66
V55	equ	67
V56	equ	68
V57	equ	69
V58	equ	70
V59	equ	71
V60	equ	72
V61	equ	73
V62	equ	74
V63	equ	75
V64	equ	76
V65	equ	77
V66	equ	78
V67	equ	79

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
;prog.bas:141: V00 = 11
	movlw	11
	movwf	V00
;prog.bas:142: V01 = 48
	movlw	48
	movwf	V01
;prog.bas:143: V02 = 85
	movlw	85
	movwf	V02
;prog.bas:144: V03 = 122
	movlw	122
	movwf	V03
;prog.bas:145: V04 = 159
	movlw	159
	movwf	V04
;prog.bas:146: V05 = 196
	movlw	196
	movwf	V05
;prog.bas:147: V06 = 233
	movlw	233
	movwf	V06
;prog.bas:148: V07 = 14
	movlw	14
	movwf	V07
;prog.bas:149: V08 = 51
	movlw	51
	movwf	V08
;prog.bas:150: V09 = 88
	movlw	88
	movwf	V09
;prog.bas:151: V10 = 125
	movlw	125
	movwf	V10
;prog.bas:152: V11 = 162
	movlw	162
	movwf	V11
;prog.bas:153: V12 = 199
	movlw	199
	movwf	V12
;prog.bas:154: V13 = 236
	movlw	236
	movwf	V13
;prog.bas:155: V14 = 17
	movlw	17
	movwf	V14
;prog.bas:156: V15 = 54
	movlw	54
	movwf	V15
;prog.bas:157: V16 = 91
	movlw	91
	movwf	V16
;prog.bas:158: V17 = 128
	movlw	128
	movwf	V17
;prog.bas:159: V18 = 165
	movlw	165
	movwf	V18
;prog.bas:160: V19 = 202
	movlw	202
	movwf	V19
;prog.bas:161: V20 = 239
	movlw	239
	movwf	V20
;prog.bas:162: V21 = 20
	movlw	20
	movwf	V21
;prog.bas:163: V22 = 57
	movlw	57
	movwf	V22
;prog.bas:164: V23 = 94
	movlw	94
	movwf	V23
;prog.bas:165: V24 = 131
	movlw	131
	movwf	V24
;prog.bas:166: V25 = 168
	movlw	168
	movwf	V25
;prog.bas:167: V26 = 205
	movlw	205
	movwf	V26
;prog.bas:168: V27 = 242
	movlw	242
	movwf	V27
;prog.bas:169: V28 = 23
	movlw	23
	movwf	V28
;prog.bas:170: V29 = 60
	movlw	60
	movwf	V29
;prog.bas:171: V30 = 97
	movlw	97
	movwf	V30
;prog.bas:172: V31 = 134
	movlw	134
	movwf	V31
;prog.bas:173: V32 = 171
	movlw	171
	movwf	V32
;prog.bas:174: V33 = 208
	movlw	208
	movwf	V33
;prog.bas:175: V34 = 245
	movlw	245
	movwf	V34
;prog.bas:176: V35 = 26
	movlw	26
	movwf	V35
;prog.bas:177: V36 = 63
	movlw	63
	movwf	V36
;prog.bas:178: V37 = 100
	movlw	100
	movwf	V37
;prog.bas:179: V38 = 137
	movlw	137
	movwf	V38
;prog.bas:180: V39 = 174
	movlw	174
	movwf	V39
;prog.bas:181: V40 = 211
	movlw	211
	movwf	V40
;prog.bas:182: V41 = 248
	movlw	248
	movwf	V41
;prog.bas:183: V42 = 29
	movlw	29
	movwf	V42
;prog.bas:184: V43 = 66
	movlw	66
	movwf	V43
;prog.bas:185: V44 = 103
	movlw	103
	movwf	V44
;prog.bas:186: V45 = 140
	movlw	140
	movwf	V45
;prog.bas:187: V46 = 177
	movlw	177
	movwf	V46
;prog.bas:188: V47 = 214
	movlw	214
	movwf	V47
;prog.bas:189: V48 = 251
	movlw	251
	movwf	V48
;prog.bas:190: V49 = 32
	movlw	32
	movwf	V49
;prog.bas:191: V50 = 69
	movlw	69
	movwf	V50
;prog.bas:192: V51 = 106
	movlw	106
	movwf	V51
;prog.bas:193: V52 = 143
	movlw	143
	movwf	V52
;prog.bas:194: V53 = 180
	movlw	180
	movwf	V53
;prog.bas:195: V54 = 217
	movlw	217
	movwf	V54
;prog.bas:196: V55 = 254
	movlw	254
	movwf	V55
;prog.bas:197: V56 = 35
	movlw	35
	movwf	V56
;prog.bas:198: V57 = 72
	movlw	72
	movwf	V57
;prog.bas:199: V58 = 109
	movlw	109
	movwf	V58
;prog.bas:200: V59 = 146
	movlw	146
	movwf	V59
;prog.bas:201: V60 = 183
	movlw	183
	movwf	V60
;prog.bas:202: V61 = 220
	movlw	220
	movwf	V61
;prog.bas:203: V62 = 1
	movlw	1
	movwf	V62
;prog.bas:204: V63 = 38
	movlw	38
	movwf	V63
;prog.bas:205: V64 = 75
	movlw	75
	movwf	V64
;prog.bas:206: V65 = 112
	movlw	112
	movwf	V65
;prog.bas:207: V66 = 149
	movlw	149
	movwf	V66
;prog.bas:208: V67 = 186
	movlw	186
	movwf	V67
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
