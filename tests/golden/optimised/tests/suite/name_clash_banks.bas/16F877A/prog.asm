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
A00	equ	32
A01	equ	33
A02	equ	34
A03	equ	35
A04	equ	36
A05	equ	37
A06	equ	38
A07	equ	39
A08	equ	40
A09	equ	41
A10	equ	42
A11	equ	43
A12	equ	44
A13	equ	45
A14	equ	46
A15	equ	47
A16	equ	48
A17	equ	49
A18	equ	50
A19	equ	51
A20	equ	52
A21	equ	53
A22	equ	54
A23	equ	55
A24	equ	56
A25	equ	57
A26	equ	58
A27	equ	59
A28	equ	60
A29	equ	61
A30	equ	62
A31	equ	63
A32	equ	64
A33	equ	65
A34	equ	66
A35	equ	67
A36	equ	68
A37	equ	69
A38	equ	70
A39	equ	71
A40	equ	72
A41	equ	73
A42	equ	74
A43	equ	75
A44	equ	76
A45	equ	77
A46	equ	78
A47	equ	79
A48	equ	80
A49	equ	81
A50	equ	82
A51	equ	83
A52	equ	84
A53	equ	85
A54	equ	86
A55	equ	87
A56	equ	88
A57	equ	89
A58	equ	90
A59	equ	91
A60	equ	92
A61	equ	93
A62	equ	94
A63	equ	95
A64	equ	96
A65	equ	97
A66	equ	98
A67	equ	99
A68	equ	100
A69	equ	101
A70	equ	102
A71	equ	103
A72	equ	104
A73	equ	105
A74	equ	106
A75	equ	107
A76	equ	108
A77	equ	109
A78	equ	110
A79	equ	111
A80	equ	112
A81	equ	113
A82	equ	114
A83	equ	115
A84	equ	116
A85	equ	117
A86	equ	118
A87	equ	119
A88	equ	120
A89	equ	121
A90	equ	122
A91	equ	123
A92	equ	124
A93	equ	125
A94	equ	126
A95	equ	127
C?	equ	160
F?	equ	161
SUM	equ	162
SysTemp1	equ	163
W?	equ	164
Z?	equ	165

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:15: A00 = 0
	clrf	A00
;prog.bas:16: A01 = 1
	movlw	1
	movwf	A01
;prog.bas:17: A02 = 2
	movlw	2
	movwf	A02
;prog.bas:18: A03 = 3
	movlw	3
	movwf	A03
;prog.bas:19: A04 = 4
	movlw	4
	movwf	A04
;prog.bas:20: A05 = 5
	movlw	5
	movwf	A05
;prog.bas:21: A06 = 6
	movlw	6
	movwf	A06
;prog.bas:22: A07 = 7
	movlw	7
	movwf	A07
;prog.bas:23: A08 = 8
	movlw	8
	movwf	A08
;prog.bas:24: A09 = 9
	movlw	9
	movwf	A09
;prog.bas:25: A10 = 10
	movlw	10
	movwf	A10
;prog.bas:26: A11 = 11
	movlw	11
	movwf	A11
;prog.bas:27: A12 = 12
	movlw	12
	movwf	A12
;prog.bas:28: A13 = 13
	movlw	13
	movwf	A13
;prog.bas:29: A14 = 14
	movlw	14
	movwf	A14
;prog.bas:30: A15 = 15
	movlw	15
	movwf	A15
;prog.bas:31: A16 = 16
	movlw	16
	movwf	A16
;prog.bas:32: A17 = 17
	movlw	17
	movwf	A17
;prog.bas:33: A18 = 18
	movlw	18
	movwf	A18
;prog.bas:34: A19 = 19
	movlw	19
	movwf	A19
;prog.bas:35: A20 = 20
	movlw	20
	movwf	A20
;prog.bas:36: A21 = 21
	movlw	21
	movwf	A21
;prog.bas:37: A22 = 22
	movlw	22
	movwf	A22
;prog.bas:38: A23 = 23
	movlw	23
	movwf	A23
;prog.bas:39: A24 = 24
	movlw	24
	movwf	A24
;prog.bas:40: A25 = 25
	movlw	25
	movwf	A25
;prog.bas:41: A26 = 26
	movlw	26
	movwf	A26
;prog.bas:42: A27 = 27
	movlw	27
	movwf	A27
;prog.bas:43: A28 = 28
	movlw	28
	movwf	A28
;prog.bas:44: A29 = 29
	movlw	29
	movwf	A29
;prog.bas:45: A30 = 30
	movlw	30
	movwf	A30
;prog.bas:46: A31 = 31
	movlw	31
	movwf	A31
;prog.bas:47: A32 = 32
	movlw	32
	movwf	A32
;prog.bas:48: A33 = 33
	movlw	33
	movwf	A33
;prog.bas:49: A34 = 34
	movlw	34
	movwf	A34
;prog.bas:50: A35 = 35
	movlw	35
	movwf	A35
;prog.bas:51: A36 = 36
	movlw	36
	movwf	A36
;prog.bas:52: A37 = 37
	movlw	37
	movwf	A37
;prog.bas:53: A38 = 38
	movlw	38
	movwf	A38
;prog.bas:54: A39 = 39
	movlw	39
	movwf	A39
;prog.bas:55: A40 = 40
	movlw	40
	movwf	A40
;prog.bas:56: A41 = 41
	movlw	41
	movwf	A41
;prog.bas:57: A42 = 42
	movlw	42
	movwf	A42
;prog.bas:58: A43 = 43
	movlw	43
	movwf	A43
;prog.bas:59: A44 = 44
	movlw	44
	movwf	A44
;prog.bas:60: A45 = 45
	movlw	45
	movwf	A45
;prog.bas:61: A46 = 46
	movlw	46
	movwf	A46
;prog.bas:62: A47 = 47
	movlw	47
	movwf	A47
;prog.bas:63: A48 = 48
	movlw	48
	movwf	A48
;prog.bas:64: A49 = 49
	movlw	49
	movwf	A49
;prog.bas:65: A50 = 50
	movlw	50
	movwf	A50
;prog.bas:66: A51 = 51
	movlw	51
	movwf	A51
;prog.bas:67: A52 = 52
	movlw	52
	movwf	A52
;prog.bas:68: A53 = 53
	movlw	53
	movwf	A53
;prog.bas:69: A54 = 54
	movlw	54
	movwf	A54
;prog.bas:70: A55 = 55
	movlw	55
	movwf	A55
;prog.bas:71: A56 = 56
	movlw	56
	movwf	A56
;prog.bas:72: A57 = 57
	movlw	57
	movwf	A57
;prog.bas:73: A58 = 58
	movlw	58
	movwf	A58
;prog.bas:74: A59 = 59
	movlw	59
	movwf	A59
;prog.bas:75: A60 = 60
	movlw	60
	movwf	A60
;prog.bas:76: A61 = 61
	movlw	61
	movwf	A61
;prog.bas:77: A62 = 62
	movlw	62
	movwf	A62
;prog.bas:78: A63 = 63
	movlw	63
	movwf	A63
;prog.bas:79: A64 = 64
	movlw	64
	movwf	A64
;prog.bas:80: A65 = 65
	movlw	65
	movwf	A65
;prog.bas:81: A66 = 66
	movlw	66
	movwf	A66
;prog.bas:82: A67 = 67
	movlw	67
	movwf	A67
;prog.bas:83: A68 = 68
	movlw	68
	movwf	A68
;prog.bas:84: A69 = 69
	movlw	69
	movwf	A69
;prog.bas:85: A70 = 70
	movlw	70
	movwf	A70
;prog.bas:86: A71 = 71
	movlw	71
	movwf	A71
;prog.bas:87: A72 = 72
	movlw	72
	movwf	A72
;prog.bas:88: A73 = 73
	movlw	73
	movwf	A73
;prog.bas:89: A74 = 74
	movlw	74
	movwf	A74
;prog.bas:90: A75 = 75
	movlw	75
	movwf	A75
;prog.bas:91: A76 = 76
	movlw	76
	movwf	A76
;prog.bas:92: A77 = 77
	movlw	77
	movwf	A77
;prog.bas:93: A78 = 78
	movlw	78
	movwf	A78
;prog.bas:94: A79 = 79
	movlw	79
	movwf	A79
;prog.bas:95: A80 = 80
	movlw	80
	movwf	A80
;prog.bas:96: A81 = 81
	movlw	81
	movwf	A81
;prog.bas:97: A82 = 82
	movlw	82
	movwf	A82
;prog.bas:98: A83 = 83
	movlw	83
	movwf	A83
;prog.bas:99: A84 = 84
	movlw	84
	movwf	A84
;prog.bas:100: A85 = 85
	movlw	85
	movwf	A85
;prog.bas:101: A86 = 86
	movlw	86
	movwf	A86
;prog.bas:102: A87 = 87
	movlw	87
	movwf	A87
;prog.bas:103: A88 = 88
	movlw	88
	movwf	A88
;prog.bas:104: A89 = 89
	movlw	89
	movwf	A89
;prog.bas:105: A90 = 90
	movlw	90
	movwf	A90
;prog.bas:106: A91 = 91
	movlw	91
	movwf	A91
;prog.bas:107: A92 = 92
	movlw	92
	movwf	A92
;prog.bas:108: A93 = 93
	movlw	93
	movwf	A93
;prog.bas:109: A94 = 94
	movlw	94
	movwf	A94
;prog.bas:110: A95 = 95
	movlw	95
	movwf	A95
;prog.bas:111: C = 250
	movlw	250
	bsf	STATUS,RP0
	movwf	C?
;prog.bas:112: W = 10
	movlw	10
	movwf	W?
;prog.bas:113: F = 0
	clrf	F?
;prog.bas:114: Z = 0
	clrf	Z?
;prog.bas:115: movf C, W
	movf	C?, W
;prog.bas:116: addwf A10, W
	banksel	A10
	addwf	A10, W
;prog.bas:117: movwf F
	banksel	F?
	movwf	F?
	btfsc	STATUS, C
	incf	W?, F
;prog.bas:120: movf A05, W
	banksel	A05
	movf	A05, W
;prog.bas:121: movwf Z
	banksel	Z?
	movwf	Z?
;prog.bas:122: SUM = C + W + A95
	movf	W?,W
	addwf	C?,W
	movwf	SysTemp1
	bcf	STATUS,RP0
	movf	A95,W
	bsf	STATUS,RP0
	addwf	SysTemp1,W
	movwf	SUM
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
