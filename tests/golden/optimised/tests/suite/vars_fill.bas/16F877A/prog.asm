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
R1	equ	32
R10	equ	33
R11	equ	34
R12	equ	35
R13	equ	36
R14	equ	37
R15	equ	38
R16	equ	39
R17	equ	40
R18	equ	41
R19	equ	42
R2	equ	43
R20	equ	44
R21	equ	45
R22	equ	46
R23	equ	47
R24	equ	48
R25	equ	49
R26	equ	50
R27	equ	51
R28	equ	52
R29	equ	53
R3	equ	54
R30	equ	55
R31	equ	56
R32	equ	57
R33	equ	58
R34	equ	59
R35	equ	60
R36	equ	61
R37	equ	62
R38	equ	63
R39	equ	64
R4	equ	65
R40	equ	66
R41	equ	67
R42	equ	68
R43	equ	69
R44	equ	70
R5	equ	71
R6	equ	72
R7	equ	73
R8	equ	74
R9	equ	75
SUMUP	equ	76
SUMUP_H	equ	77
SysTemp1	equ	78
SysTemp1_H	equ	79

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:13: R1 = 16
	movlw	16
	movwf	R1
;prog.bas:14: R2 = 27
	movlw	27
	movwf	R2
;prog.bas:15: R3 = 38
	movlw	38
	movwf	R3
;prog.bas:16: R4 = 49
	movlw	49
	movwf	R4
;prog.bas:17: R5 = 60
	movlw	60
	movwf	R5
;prog.bas:18: R6 = 71
	movlw	71
	movwf	R6
;prog.bas:19: R7 = 82
	movlw	82
	movwf	R7
;prog.bas:20: R8 = 93
	movlw	93
	movwf	R8
;prog.bas:21: R9 = 104
	movlw	104
	movwf	R9
;prog.bas:22: R10 = 115
	movlw	115
	movwf	R10
;prog.bas:23: R11 = 126
	movlw	126
	movwf	R11
;prog.bas:24: R12 = 137
	movlw	137
	movwf	R12
;prog.bas:25: R13 = 148
	movlw	148
	movwf	R13
;prog.bas:26: R14 = 159
	movlw	159
	movwf	R14
;prog.bas:27: R15 = 170
	movlw	170
	movwf	R15
;prog.bas:28: R16 = 181
	movlw	181
	movwf	R16
;prog.bas:29: R17 = 192
	movlw	192
	movwf	R17
;prog.bas:30: R18 = 203
	movlw	203
	movwf	R18
;prog.bas:31: R19 = 214
	movlw	214
	movwf	R19
;prog.bas:32: R20 = 225
	movlw	225
	movwf	R20
;prog.bas:33: R21 = 236
	movlw	236
	movwf	R21
;prog.bas:34: R22 = 247
	movlw	247
	movwf	R22
;prog.bas:35: R23 = 2
	movlw	2
	movwf	R23
;prog.bas:36: R24 = 13
	movlw	13
	movwf	R24
;prog.bas:37: R25 = 24
	movlw	24
	movwf	R25
;prog.bas:38: R26 = 35
	movlw	35
	movwf	R26
;prog.bas:39: R27 = 46
	movlw	46
	movwf	R27
;prog.bas:40: R28 = 57
	movlw	57
	movwf	R28
;prog.bas:41: R29 = 68
	movlw	68
	movwf	R29
;prog.bas:42: R30 = 79
	movlw	79
	movwf	R30
;prog.bas:43: R31 = 90
	movlw	90
	movwf	R31
;prog.bas:44: R32 = 101
	movlw	101
	movwf	R32
;prog.bas:45: R33 = 112
	movlw	112
	movwf	R33
;prog.bas:46: R34 = 123
	movlw	123
	movwf	R34
;prog.bas:47: R35 = 134
	movlw	134
	movwf	R35
;prog.bas:48: R36 = 145
	movlw	145
	movwf	R36
;prog.bas:49: R37 = 156
	movlw	156
	movwf	R37
;prog.bas:50: R38 = 167
	movlw	167
	movwf	R38
;prog.bas:51: R39 = 178
	movlw	178
	movwf	R39
;prog.bas:52: R40 = 189
	movlw	189
	movwf	R40
;prog.bas:53: R41 = 200
	movlw	200
	movwf	R41
;prog.bas:54: R42 = 211
	movlw	211
	movwf	R42
;prog.bas:55: R43 = 222
	movlw	222
	movwf	R43
;prog.bas:56: R44 = 233
	movlw	233
	movwf	R44
;prog.bas:57: SUMUP = 0
	clrf	SUMUP_H
	clrf	SUMUP
;prog.bas:58: SUMUP = SUMUP + R1
	movf	R1,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:59: SUMUP = SUMUP + R2
	movf	R2,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:60: SUMUP = SUMUP + R3
	movf	R3,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:61: SUMUP = SUMUP + R4
	movf	R4,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:62: SUMUP = SUMUP + R5
	movf	R5,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:63: SUMUP = SUMUP + R6
	movf	R6,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:64: SUMUP = SUMUP + R7
	movf	R7,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:65: SUMUP = SUMUP + R8
	movf	R8,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:66: SUMUP = SUMUP + R9
	movf	R9,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:67: SUMUP = SUMUP + R10
	movf	R10,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:68: SUMUP = SUMUP + R11
	movf	R11,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:69: SUMUP = SUMUP + R12
	movf	R12,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:70: SUMUP = SUMUP + R13
	movf	R13,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:71: SUMUP = SUMUP + R14
	movf	R14,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:72: SUMUP = SUMUP + R15
	movf	R15,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:73: SUMUP = SUMUP + R16
	movf	R16,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:74: SUMUP = SUMUP + R17
	movf	R17,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:75: SUMUP = SUMUP + R18
	movf	R18,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:76: SUMUP = SUMUP + R19
	movf	R19,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:77: SUMUP = SUMUP + R20
	movf	R20,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:78: SUMUP = SUMUP + R21
	movf	R21,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:79: SUMUP = SUMUP + R22
	movf	R22,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:80: SUMUP = SUMUP + R23
	movf	R23,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:81: SUMUP = SUMUP + R24
	movf	R24,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:82: SUMUP = SUMUP + R25
	movf	R25,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:83: SUMUP = SUMUP + R26
	movf	R26,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:84: SUMUP = SUMUP + R27
	movf	R27,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:85: SUMUP = SUMUP + R28
	movf	R28,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:86: SUMUP = SUMUP + R29
	movf	R29,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:87: SUMUP = SUMUP + R30
	movf	R30,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:88: SUMUP = SUMUP + R31
	movf	R31,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:89: SUMUP = SUMUP + R32
	movf	R32,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:90: SUMUP = SUMUP + R33
	movf	R33,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:91: SUMUP = SUMUP + R34
	movf	R34,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:92: SUMUP = SUMUP + R35
	movf	R35,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:93: SUMUP = SUMUP + R36
	movf	R36,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:94: SUMUP = SUMUP + R37
	movf	R37,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:95: SUMUP = SUMUP + R38
	movf	R38,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:96: SUMUP = SUMUP + R39
	movf	R39,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:97: SUMUP = SUMUP + R40
	movf	R40,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:98: SUMUP = SUMUP + R41
	movf	R41,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:99: SUMUP = SUMUP + R42
	movf	R42,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:100: SUMUP = SUMUP + R43
	movf	R43,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
;prog.bas:101: SUMUP = SUMUP + R44
	movf	R44,W
	addwf	SUMUP,W
	movwf	SysTemp1
	movf	SUMUP_H,W
	btfsc	STATUS,C
	incf	SUMUP_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
