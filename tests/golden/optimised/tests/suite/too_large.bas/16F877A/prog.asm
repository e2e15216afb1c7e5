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
DELAYTEMP	equ	32
I	equ	33
STEPS	equ	34
SysTemp1	equ	35
SysTemp1_H	equ	36
SysWaitTempMS	equ	37
TOTAL	equ	38
TOTAL_H	equ	39

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:11: FOR I = 1 TO 3
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:12: TOTAL = TOTAL + 1
	incf	TOTAL,F
	btfsc	STATUS,Z
	incf	TOTAL_H,F
;prog.bas:13: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:14: TOTAL = TOTAL + 2
	movlw	2
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:15: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:16: TOTAL = TOTAL + 3
	movlw	3
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:17: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:18: TOTAL = TOTAL + 4
	movlw	4
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:19: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:20: TOTAL = TOTAL + 5
	movlw	5
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:21: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:22: TOTAL = TOTAL + 6
	movlw	6
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:23: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:24: TOTAL = TOTAL + 7
	movlw	7
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:25: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:26: TOTAL = TOTAL + 8
	movlw	8
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:27: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:28: TOTAL = TOTAL + 9
	movlw	9
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:29: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:30: TOTAL = TOTAL + 10
	movlw	10
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:31: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:32: TOTAL = TOTAL + 11
	movlw	11
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:33: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:34: TOTAL = TOTAL + 12
	movlw	12
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:35: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:36: TOTAL = TOTAL + 13
	movlw	13
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:37: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:38: TOTAL = TOTAL + 14
	movlw	14
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:39: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:40: TOTAL = TOTAL + 15
	movlw	15
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:41: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:42: TOTAL = TOTAL + 16
	movlw	16
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:43: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:44: TOTAL = TOTAL + 17
	movlw	17
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:45: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:46: TOTAL = TOTAL + 18
	movlw	18
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:47: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:48: TOTAL = TOTAL + 19
	movlw	19
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:49: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:50: TOTAL = TOTAL + 20
	movlw	20
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:51: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:52: TOTAL = TOTAL + 21
	movlw	21
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:53: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:54: TOTAL = TOTAL + 22
	movlw	22
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:55: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:56: TOTAL = TOTAL + 23
	movlw	23
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:57: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:58: TOTAL = TOTAL + 24
	movlw	24
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:59: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:60: TOTAL = TOTAL + 25
	movlw	25
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:61: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:62: TOTAL = TOTAL + 26
	movlw	26
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:63: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:64: TOTAL = TOTAL + 27
	movlw	27
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:65: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:66: TOTAL = TOTAL + 28
	movlw	28
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:67: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:68: TOTAL = TOTAL + 29
	movlw	29
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:69: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:70: TOTAL = TOTAL + 30
	movlw	30
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:71: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:72: TOTAL = TOTAL + 31
	movlw	31
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:73: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:74: TOTAL = TOTAL + 32
	movlw	32
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:75: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:76: TOTAL = TOTAL + 33
	movlw	33
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:77: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:78: TOTAL = TOTAL + 34
	movlw	34
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:79: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:80: TOTAL = TOTAL + 35
	movlw	35
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:81: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:82: TOTAL = TOTAL + 36
	movlw	36
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:83: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:84: TOTAL = TOTAL + 37
	movlw	37
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:85: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:86: TOTAL = TOTAL + 38
	movlw	38
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:87: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:88: TOTAL = TOTAL + 39
	movlw	39
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:89: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:90: TOTAL = TOTAL + 40
	movlw	40
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:91: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:92: TOTAL = TOTAL + 41
	movlw	41
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:93: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:94: TOTAL = TOTAL + 42
	movlw	42
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:95: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:96: TOTAL = TOTAL + 43
	movlw	43
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:97: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:98: TOTAL = TOTAL + 44
	movlw	44
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:99: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:100: TOTAL = TOTAL + 45
	movlw	45
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:101: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:102: TOTAL = TOTAL + 46
	movlw	46
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:103: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:104: TOTAL = TOTAL + 47
	movlw	47
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:105: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:106: TOTAL = TOTAL + 48
	movlw	48
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:107: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:108: TOTAL = TOTAL + 49
	movlw	49
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:109: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:110: TOTAL = TOTAL + 50
	movlw	50
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:111: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:112: TOTAL = TOTAL + 51
	movlw	51
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:113: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:114: TOTAL = TOTAL + 52
	movlw	52
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:115: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:116: TOTAL = TOTAL + 53
	movlw	53
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:117: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:118: TOTAL = TOTAL + 54
	movlw	54
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:119: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:120: TOTAL = TOTAL + 55
	movlw	55
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:121: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:122: TOTAL = TOTAL + 56
	movlw	56
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:123: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:124: TOTAL = TOTAL + 57
	movlw	57
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:125: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:126: TOTAL = TOTAL + 58
	movlw	58
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:127: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:128: TOTAL = TOTAL + 59
	movlw	59
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:129: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:130: TOTAL = TOTAL + 60
	movlw	60
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:131: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:132: TOTAL = TOTAL + 61
	movlw	61
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:133: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:134: TOTAL = TOTAL + 62
	movlw	62
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:135: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:136: TOTAL = TOTAL + 63
	movlw	63
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:137: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:138: TOTAL = TOTAL + 64
	movlw	64
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:139: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:140: TOTAL = TOTAL + 65
	movlw	65
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:141: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:142: TOTAL = TOTAL + 66
	movlw	66
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:143: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:144: TOTAL = TOTAL + 67
	movlw	67
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:145: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:146: TOTAL = TOTAL + 68
	movlw	68
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:147: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:148: TOTAL = TOTAL + 69
	movlw	69
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:149: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:150: TOTAL = TOTAL + 70
	movlw	70
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:151: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:152: TOTAL = TOTAL + 71
	movlw	71
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:153: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:154: TOTAL = TOTAL + 72
	movlw	72
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:155: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:156: TOTAL = TOTAL + 73
	movlw	73
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:157: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:158: TOTAL = TOTAL + 74
	movlw	74
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:159: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:160: TOTAL = TOTAL + 75
	movlw	75
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:161: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:162: TOTAL = TOTAL + 76
	movlw	76
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:163: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:164: TOTAL = TOTAL + 77
	movlw	77
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:165: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:166: TOTAL = TOTAL + 78
	movlw	78
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:167: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:168: TOTAL = TOTAL + 79
	movlw	79
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:169: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:170: TOTAL = TOTAL + 80
	movlw	80
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:171: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:172: TOTAL = TOTAL + 81
	movlw	81
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:173: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:174: TOTAL = TOTAL + 82
	movlw	82
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:175: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:176: TOTAL = TOTAL + 83
	movlw	83
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:177: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:178: TOTAL = TOTAL + 84
	movlw	84
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:179: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:180: TOTAL = TOTAL + 85
	movlw	85
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:181: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:182: TOTAL = TOTAL + 86
	movlw	86
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:183: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:184: TOTAL = TOTAL + 87
	movlw	87
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:185: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:186: TOTAL = TOTAL + 88
	movlw	88
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:187: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:188: TOTAL = TOTAL + 89
	movlw	89
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:189: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:190: TOTAL = TOTAL + 90
	movlw	90
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:191: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:192: TOTAL = TOTAL + 91
	movlw	91
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:193: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:194: TOTAL = TOTAL + 92
	movlw	92
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:195: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:196: TOTAL = TOTAL + 93
	movlw	93
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:197: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:198: TOTAL = TOTAL + 94
	movlw	94
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:199: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:200: TOTAL = TOTAL + 95
	movlw	95
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:201: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:202: TOTAL = TOTAL + 96
	movlw	96
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:203: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:204: TOTAL = TOTAL + 97
	movlw	97
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:205: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:206: TOTAL = TOTAL + 98
	movlw	98
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:207: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:208: TOTAL = TOTAL + 99
	movlw	99
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:209: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:210: TOTAL = TOTAL + 100
	movlw	100
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:211: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:212: TOTAL = TOTAL + 101
	movlw	101
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:213: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:214: TOTAL = TOTAL + 102
	movlw	102
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:215: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:216: TOTAL = TOTAL + 103
	movlw	103
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:217: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:218: TOTAL = TOTAL + 104
	movlw	104
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:219: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:220: TOTAL = TOTAL + 105
	movlw	105
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:221: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:222: TOTAL = TOTAL + 106
	movlw	106
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:223: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:224: TOTAL = TOTAL + 107
	movlw	107
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:225: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:226: TOTAL = TOTAL + 108
	movlw	108
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:227: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:228: TOTAL = TOTAL + 109
	movlw	109
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:229: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:230: TOTAL = TOTAL + 110
	movlw	110
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:231: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:232: TOTAL = TOTAL + 111
	movlw	111
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:233: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:234: TOTAL = TOTAL + 112
	movlw	112
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:235: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:236: TOTAL = TOTAL + 113
	movlw	113
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:237: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:238: TOTAL = TOTAL + 114
	movlw	114
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:239: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:240: TOTAL = TOTAL + 115
	movlw	115
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:241: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:242: TOTAL = TOTAL + 116
	movlw	116
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:243: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:244: TOTAL = TOTAL + 117
	movlw	117
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:245: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:246: TOTAL = TOTAL + 118
	movlw	118
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:247: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:248: TOTAL = TOTAL + 119
	movlw	119
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:249: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:250: TOTAL = TOTAL + 120
	movlw	120
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:251: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:252: TOTAL = TOTAL + 121
	movlw	121
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:253: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:254: TOTAL = TOTAL + 122
	movlw	122
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:255: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:256: TOTAL = TOTAL + 123
	movlw	123
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:257: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:258: TOTAL = TOTAL + 124
	movlw	124
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:259: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:260: TOTAL = TOTAL + 125
	movlw	125
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:261: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:262: TOTAL = TOTAL + 126
	movlw	126
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:263: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:264: TOTAL = TOTAL + 127
	movlw	127
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:265: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:266: TOTAL = TOTAL + 128
	movlw	128
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:267: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:268: TOTAL = TOTAL + 129
	movlw	129
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:269: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:270: TOTAL = TOTAL + 130
	movlw	130
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:271: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:272: TOTAL = TOTAL + 131
	movlw	131
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:273: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:274: TOTAL = TOTAL + 132
	movlw	132
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:275: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:276: TOTAL = TOTAL + 133
	movlw	133
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:277: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:278: TOTAL = TOTAL + 134
	movlw	134
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:279: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:280: TOTAL = TOTAL + 135
	movlw	135
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:281: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:282: TOTAL = TOTAL + 136
	movlw	136
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:283: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:284: TOTAL = TOTAL + 137
	movlw	137
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:285: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:286: TOTAL = TOTAL + 138
	movlw	138
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:287: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:288: TOTAL = TOTAL + 139
	movlw	139
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:289: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:290: TOTAL = TOTAL + 140
	movlw	140
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:291: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:292: TOTAL = TOTAL + 141
	movlw	141
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:293: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:294: TOTAL = TOTAL + 142
	movlw	142
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:295: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:296: TOTAL = TOTAL + 143
	movlw	143
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:297: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:298: TOTAL = TOTAL + 144
	movlw	144
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:299: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:300: TOTAL = TOTAL + 145
	movlw	145
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:301: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:302: TOTAL = TOTAL + 146
	movlw	146
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:303: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:304: TOTAL = TOTAL + 147
	movlw	147
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:305: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:306: TOTAL = TOTAL + 148
	movlw	148
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:307: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:308: TOTAL = TOTAL + 149
	movlw	149
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:309: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:310: TOTAL = TOTAL + 150
	movlw	150
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:311: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:312: TOTAL = TOTAL + 151
	movlw	151
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:313: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:314: TOTAL = TOTAL + 152
	movlw	152
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:315: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:316: TOTAL = TOTAL + 153
	movlw	153
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:317: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:318: TOTAL = TOTAL + 154
	movlw	154
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:319: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:320: TOTAL = TOTAL + 155
	movlw	155
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:321: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:322: TOTAL = TOTAL + 156
	movlw	156
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:323: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:324: TOTAL = TOTAL + 157
	movlw	157
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:325: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:326: TOTAL = TOTAL + 158
	movlw	158
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:327: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:328: TOTAL = TOTAL + 159
	movlw	159
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:329: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:330: TOTAL = TOTAL + 160
	movlw	160
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:331: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:332: TOTAL = TOTAL + 161
	movlw	161
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:333: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:334: TOTAL = TOTAL + 162
	movlw	162
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:335: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:336: TOTAL = TOTAL + 163
	movlw	163
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:337: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:338: TOTAL = TOTAL + 164
	movlw	164
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:339: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:340: TOTAL = TOTAL + 165
	movlw	165
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:341: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:342: TOTAL = TOTAL + 166
	movlw	166
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:343: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:344: TOTAL = TOTAL + 167
	movlw	167
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:345: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:346: TOTAL = TOTAL + 168
	movlw	168
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:347: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:348: TOTAL = TOTAL + 169
	movlw	169
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:349: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:350: TOTAL = TOTAL + 170
	movlw	170
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:351: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:352: TOTAL = TOTAL + 171
	movlw	171
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:353: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:354: TOTAL = TOTAL + 172
	movlw	172
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:355: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:356: TOTAL = TOTAL + 173
	movlw	173
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:357: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:358: TOTAL = TOTAL + 174
	movlw	174
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:359: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:360: TOTAL = TOTAL + 175
	movlw	175
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:361: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:362: TOTAL = TOTAL + 176
	movlw	176
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:363: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:364: TOTAL = TOTAL + 177
	movlw	177
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:365: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:366: TOTAL = TOTAL + 178
	movlw	178
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:367: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:368: TOTAL = TOTAL + 179
	movlw	179
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:369: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:370: TOTAL = TOTAL + 180
	movlw	180
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:371: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:372: TOTAL = TOTAL + 181
	movlw	181
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:373: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:374: TOTAL = TOTAL + 182
	movlw	182
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:375: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:376: TOTAL = TOTAL + 183
	movlw	183
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:377: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:378: TOTAL = TOTAL + 184
	movlw	184
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:379: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:380: TOTAL = TOTAL + 185
	movlw	185
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:381: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:382: TOTAL = TOTAL + 186
	movlw	186
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:383: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:384: TOTAL = TOTAL + 187
	movlw	187
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:385: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:386: TOTAL = TOTAL + 188
	movlw	188
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:387: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:388: TOTAL = TOTAL + 189
	movlw	189
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:389: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:390: TOTAL = TOTAL + 190
	movlw	190
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:391: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:392: TOTAL = TOTAL + 191
	movlw	191
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:393: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:394: TOTAL = TOTAL + 192
	movlw	192
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:395: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:396: TOTAL = TOTAL + 193
	movlw	193
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:397: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:398: TOTAL = TOTAL + 194
	movlw	194
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:399: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:400: TOTAL = TOTAL + 195
	movlw	195
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:401: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:402: TOTAL = TOTAL + 196
	movlw	196
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:403: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:404: TOTAL = TOTAL + 197
	movlw	197
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:405: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:406: TOTAL = TOTAL + 198
	movlw	198
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:407: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:408: TOTAL = TOTAL + 199
	movlw	199
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:409: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:410: TOTAL = TOTAL + 200
	movlw	200
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:411: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:412: TOTAL = TOTAL + 201
	movlw	201
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:413: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:414: TOTAL = TOTAL + 202
	movlw	202
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:415: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:416: TOTAL = TOTAL + 203
	movlw	203
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:417: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:418: TOTAL = TOTAL + 204
	movlw	204
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:419: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:420: TOTAL = TOTAL + 205
	movlw	205
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:421: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:422: TOTAL = TOTAL + 206
	movlw	206
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:423: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:424: TOTAL = TOTAL + 207
	movlw	207
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:425: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:426: TOTAL = TOTAL + 208
	movlw	208
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:427: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:428: TOTAL = TOTAL + 209
	movlw	209
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:429: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:430: TOTAL = TOTAL + 210
	movlw	210
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:431: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:432: TOTAL = TOTAL + 211
	movlw	211
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:433: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:434: TOTAL = TOTAL + 212
	movlw	212
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:435: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:436: TOTAL = TOTAL + 213
	movlw	213
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:437: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:438: TOTAL = TOTAL + 214
	movlw	214
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:439: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:440: TOTAL = TOTAL + 215
	movlw	215
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:441: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:442: TOTAL = TOTAL + 216
	movlw	216
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:443: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:444: TOTAL = TOTAL + 217
	movlw	217
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:445: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:446: TOTAL = TOTAL + 218
	movlw	218
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:447: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:448: TOTAL = TOTAL + 219
	movlw	219
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:449: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:450: TOTAL = TOTAL + 220
	movlw	220
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:451: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:452: TOTAL = TOTAL + 221
	movlw	221
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:453: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:454: TOTAL = TOTAL + 222
	movlw	222
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:455: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:456: TOTAL = TOTAL + 223
	movlw	223
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:457: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:458: TOTAL = TOTAL + 224
	movlw	224
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:459: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:460: TOTAL = TOTAL + 225
	movlw	225
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:461: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:462: TOTAL = TOTAL + 226
	movlw	226
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:463: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:464: TOTAL = TOTAL + 227
	movlw	227
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:465: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:466: TOTAL = TOTAL + 228
	movlw	228
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:467: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:468: TOTAL = TOTAL + 229
	movlw	229
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:469: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:470: TOTAL = TOTAL + 230
	movlw	230
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:471: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:472: TOTAL = TOTAL + 231
	movlw	231
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:473: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:474: TOTAL = TOTAL + 232
	movlw	232
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:475: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:476: TOTAL = TOTAL + 233
	movlw	233
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:477: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:478: TOTAL = TOTAL + 234
	movlw	234
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:479: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:480: TOTAL = TOTAL + 235
	movlw	235
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:481: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:482: TOTAL = TOTAL + 236
	movlw	236
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:483: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:484: TOTAL = TOTAL + 237
	movlw	237
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:485: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:486: TOTAL = TOTAL + 238
	movlw	238
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:487: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:488: TOTAL = TOTAL + 239
	movlw	239
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:489: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:490: TOTAL = TOTAL + 240
	movlw	240
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:491: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:492: TOTAL = TOTAL + 241
	movlw	241
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:493: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:494: TOTAL = TOTAL + 242
	movlw	242
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:495: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:496: TOTAL = TOTAL + 243
	movlw	243
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:497: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:498: TOTAL = TOTAL + 244
	movlw	244
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:499: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:500: TOTAL = TOTAL + 245
	movlw	245
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:501: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:502: TOTAL = TOTAL + 246
	movlw	246
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:503: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:504: TOTAL = TOTAL + 247
	movlw	247
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:505: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:506: TOTAL = TOTAL + 248
	movlw	248
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:507: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:508: TOTAL = TOTAL + 249
	movlw	249
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:509: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:510: TOTAL = TOTAL + 250
	movlw	250
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:511: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:512: TOTAL = TOTAL + 251
	movlw	251
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:513: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:514: TOTAL = TOTAL + 252
	movlw	252
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:515: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:516: TOTAL = TOTAL + 253
	movlw	253
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:517: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:518: TOTAL = TOTAL + 254
	movlw	254
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:519: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:520: TOTAL = TOTAL + 255
	movlw	255
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:521: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:522: TOTAL = TOTAL + 256
	movlw	0
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:523: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:524: TOTAL = TOTAL + 257
	movlw	1
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:525: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:526: TOTAL = TOTAL + 258
	movlw	2
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:527: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:528: TOTAL = TOTAL + 259
	movlw	3
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:529: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:530: TOTAL = TOTAL + 260
	movlw	4
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:531: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:532: TOTAL = TOTAL + 261
	movlw	5
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:533: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:534: TOTAL = TOTAL + 262
	movlw	6
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:535: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:536: TOTAL = TOTAL + 263
	movlw	7
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:537: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:538: TOTAL = TOTAL + 264
	movlw	8
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:539: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:540: TOTAL = TOTAL + 265
	movlw	9
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:541: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:542: TOTAL = TOTAL + 266
	movlw	10
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:543: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:544: TOTAL = TOTAL + 267
	movlw	11
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:545: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:546: TOTAL = TOTAL + 268
	movlw	12
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:547: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:548: TOTAL = TOTAL + 269
	movlw	13
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:549: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:550: TOTAL = TOTAL + 270
	movlw	14
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:551: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:552: TOTAL = TOTAL + 271
	movlw	15
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:553: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:554: TOTAL = TOTAL + 272
	movlw	16
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:555: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:556: TOTAL = TOTAL + 273
	movlw	17
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:557: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:558: TOTAL = TOTAL + 274
	movlw	18
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:559: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:560: TOTAL = TOTAL + 275
	movlw	19
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:561: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:562: TOTAL = TOTAL + 276
	movlw	20
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:563: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:564: TOTAL = TOTAL + 277
	movlw	21
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:565: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:566: TOTAL = TOTAL + 278
	movlw	22
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:567: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:568: TOTAL = TOTAL + 279
	movlw	23
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:569: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:570: TOTAL = TOTAL + 280
	movlw	24
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:571: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:572: TOTAL = TOTAL + 281
	movlw	25
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:573: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:574: TOTAL = TOTAL + 282
	movlw	26
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:575: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:576: TOTAL = TOTAL + 283
	movlw	27
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:577: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:578: TOTAL = TOTAL + 284
	movlw	28
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:579: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:580: TOTAL = TOTAL + 285
	movlw	29
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:581: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:582: TOTAL = TOTAL + 286
	movlw	30
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:583: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:584: TOTAL = TOTAL + 287
	movlw	31
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:585: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:586: TOTAL = TOTAL + 288
	movlw	32
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:587: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:588: TOTAL = TOTAL + 289
	movlw	33
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:589: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:590: TOTAL = TOTAL + 290
	movlw	34
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:591: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:592: TOTAL = TOTAL + 291
	movlw	35
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:593: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:594: TOTAL = TOTAL + 292
	movlw	36
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:595: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:596: TOTAL = TOTAL + 293
	movlw	37
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:597: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:598: TOTAL = TOTAL + 294
	movlw	38
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:599: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:600: TOTAL = TOTAL + 295
	movlw	39
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:601: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:602: TOTAL = TOTAL + 296
	movlw	40
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:603: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:604: TOTAL = TOTAL + 297
	movlw	41
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:605: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:606: TOTAL = TOTAL + 298
	movlw	42
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:607: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:608: TOTAL = TOTAL + 299
	movlw	43
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:609: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:610: TOTAL = TOTAL + 300
	movlw	44
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:611: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:612: TOTAL = TOTAL + 301
	movlw	45
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:613: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:614: TOTAL = TOTAL + 302
	movlw	46
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:615: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:616: TOTAL = TOTAL + 303
	movlw	47
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:617: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:618: TOTAL = TOTAL + 304
	movlw	48
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:619: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:620: TOTAL = TOTAL + 305
	movlw	49
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:621: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:622: TOTAL = TOTAL + 306
	movlw	50
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:623: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:624: TOTAL = TOTAL + 307
	movlw	51
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:625: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:626: TOTAL = TOTAL + 308
	movlw	52
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:627: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:628: TOTAL = TOTAL + 309
	movlw	53
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:629: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:630: TOTAL = TOTAL + 310
	movlw	54
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:631: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:632: TOTAL = TOTAL + 311
	movlw	55
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:633: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:634: TOTAL = TOTAL + 312
	movlw	56
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:635: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:636: TOTAL = TOTAL + 313
	movlw	57
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:637: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:638: TOTAL = TOTAL + 314
	movlw	58
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:639: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:640: TOTAL = TOTAL + 315
	movlw	59
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:641: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:642: TOTAL = TOTAL + 316
	movlw	60
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:643: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:644: TOTAL = TOTAL + 317
	movlw	61
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:645: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:646: TOTAL = TOTAL + 318
	movlw	62
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:647: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:648: TOTAL = TOTAL + 319
	movlw	63
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:649: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:650: TOTAL = TOTAL + 320
	movlw	64
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:651: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:652: TOTAL = TOTAL + 321
	movlw	65
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:653: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:654: TOTAL = TOTAL + 322
	movlw	66
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:655: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:656: TOTAL = TOTAL + 323
	movlw	67
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:657: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:658: TOTAL = TOTAL + 324
	movlw	68
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:659: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:660: TOTAL = TOTAL + 325
	movlw	69
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:661: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:662: TOTAL = TOTAL + 326
	movlw	70
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:663: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:664: TOTAL = TOTAL + 327
	movlw	71
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:665: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:666: TOTAL = TOTAL + 328
	movlw	72
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:667: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:668: TOTAL = TOTAL + 329
	movlw	73
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:669: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:670: TOTAL = TOTAL + 330
	movlw	74
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:671: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:672: TOTAL = TOTAL + 331
	movlw	75
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:673: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:674: TOTAL = TOTAL + 332
	movlw	76
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:675: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:676: TOTAL = TOTAL + 333
	movlw	77
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:677: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:678: TOTAL = TOTAL + 334
	movlw	78
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:679: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:680: TOTAL = TOTAL + 335
	movlw	79
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:681: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:682: TOTAL = TOTAL + 336
	movlw	80
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:683: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:684: TOTAL = TOTAL + 337
	movlw	81
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:685: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:686: TOTAL = TOTAL + 338
	movlw	82
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:687: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:688: TOTAL = TOTAL + 339
	movlw	83
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:689: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:690: TOTAL = TOTAL + 340
	movlw	84
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:691: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:692: TOTAL = TOTAL + 341
	movlw	85
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:693: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:694: TOTAL = TOTAL + 342
	movlw	86
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:695: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:696: TOTAL = TOTAL + 343
	movlw	87
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:697: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:698: TOTAL = TOTAL + 344
	movlw	88
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:699: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:700: TOTAL = TOTAL + 345
	movlw	89
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:701: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:702: TOTAL = TOTAL + 346
	movlw	90
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:703: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:704: TOTAL = TOTAL + 347
	movlw	91
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:705: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:706: TOTAL = TOTAL + 348
	movlw	92
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:707: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:708: TOTAL = TOTAL + 349
	movlw	93
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:709: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:710: TOTAL = TOTAL + 350
	movlw	94
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:711: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:712: TOTAL = TOTAL + 351
	movlw	95
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:713: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:714: TOTAL = TOTAL + 352
	movlw	96
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:715: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:716: TOTAL = TOTAL + 353
	movlw	97
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:717: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:718: TOTAL = TOTAL + 354
	movlw	98
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:719: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:720: TOTAL = TOTAL + 355
	movlw	99
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:721: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:722: TOTAL = TOTAL + 356
	movlw	100
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:723: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:724: TOTAL = TOTAL + 357
	movlw	101
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:725: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:726: TOTAL = TOTAL + 358
	movlw	102
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:727: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:728: TOTAL = TOTAL + 359
	movlw	103
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:729: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:730: TOTAL = TOTAL + 360
	movlw	104
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:731: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:732: TOTAL = TOTAL + 361
	movlw	105
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:733: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:734: TOTAL = TOTAL + 362
	movlw	106
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:735: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:736: TOTAL = TOTAL + 363
	movlw	107
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:737: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:738: TOTAL = TOTAL + 364
	movlw	108
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:739: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:740: TOTAL = TOTAL + 365
	movlw	109
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:741: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:742: TOTAL = TOTAL + 366
	movlw	110
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:743: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:744: TOTAL = TOTAL + 367
	movlw	111
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:745: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:746: TOTAL = TOTAL + 368
	movlw	112
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:747: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:748: TOTAL = TOTAL + 369
	movlw	113
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:749: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:750: TOTAL = TOTAL + 370
	movlw	114
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:751: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:752: TOTAL = TOTAL + 371
	movlw	115
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:753: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:754: TOTAL = TOTAL + 372
	movlw	116
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:755: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:756: TOTAL = TOTAL + 373
	movlw	117
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:757: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:758: TOTAL = TOTAL + 374
	movlw	118
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:759: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:760: TOTAL = TOTAL + 375
	movlw	119
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:761: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:762: TOTAL = TOTAL + 376
	movlw	120
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:763: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:764: TOTAL = TOTAL + 377
	movlw	121
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:765: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:766: TOTAL = TOTAL + 378
	movlw	122
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:767: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:768: TOTAL = TOTAL + 379
	movlw	123
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:769: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:770: TOTAL = TOTAL + 380
	movlw	124
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:771: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:772: TOTAL = TOTAL + 381
	movlw	125
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:773: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:774: TOTAL = TOTAL + 382
	movlw	126
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:775: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:776: TOTAL = TOTAL + 383
	movlw	127
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:777: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:778: TOTAL = TOTAL + 384
	movlw	128
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:779: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:780: TOTAL = TOTAL + 385
	movlw	129
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:781: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:782: TOTAL = TOTAL + 386
	movlw	130
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:783: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:784: TOTAL = TOTAL + 387
	movlw	131
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:785: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:786: TOTAL = TOTAL + 388
	movlw	132
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:787: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:788: TOTAL = TOTAL + 389
	movlw	133
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:789: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:790: TOTAL = TOTAL + 390
	movlw	134
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:791: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:792: TOTAL = TOTAL + 391
	movlw	135
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:793: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:794: TOTAL = TOTAL + 392
	movlw	136
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:795: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:796: TOTAL = TOTAL + 393
	movlw	137
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:797: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:798: TOTAL = TOTAL + 394
	movlw	138
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:799: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:800: TOTAL = TOTAL + 395
	movlw	139
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:801: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:802: TOTAL = TOTAL + 396
	movlw	140
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:803: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:804: TOTAL = TOTAL + 397
	movlw	141
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:805: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:806: TOTAL = TOTAL + 398
	movlw	142
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:807: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:808: TOTAL = TOTAL + 399
	movlw	143
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:809: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:810: TOTAL = TOTAL + 400
	movlw	144
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:811: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:812: TOTAL = TOTAL + 401
	movlw	145
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:813: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:814: TOTAL = TOTAL + 402
	movlw	146
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:815: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:816: TOTAL = TOTAL + 403
	movlw	147
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:817: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:818: TOTAL = TOTAL + 404
	movlw	148
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:819: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:820: TOTAL = TOTAL + 405
	movlw	149
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:821: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:822: TOTAL = TOTAL + 406
	movlw	150
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:823: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:824: TOTAL = TOTAL + 407
	movlw	151
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:825: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:826: TOTAL = TOTAL + 408
	movlw	152
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:827: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:828: TOTAL = TOTAL + 409
	movlw	153
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:829: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:830: TOTAL = TOTAL + 410
	movlw	154
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:831: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:832: TOTAL = TOTAL + 411
	movlw	155
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:833: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:834: TOTAL = TOTAL + 412
	movlw	156
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:835: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:836: TOTAL = TOTAL + 413
	movlw	157
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:837: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:838: TOTAL = TOTAL + 414
	movlw	158
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:839: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:840: TOTAL = TOTAL + 415
	movlw	159
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:841: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:842: TOTAL = TOTAL + 416
	movlw	160
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:843: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:844: TOTAL = TOTAL + 417
	movlw	161
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:845: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:846: TOTAL = TOTAL + 418
	movlw	162
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:847: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:848: TOTAL = TOTAL + 419
	movlw	163
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:849: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:850: TOTAL = TOTAL + 420
	movlw	164
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:851: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:852: TOTAL = TOTAL + 421
	movlw	165
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:853: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:854: TOTAL = TOTAL + 422
	movlw	166
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:855: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:856: TOTAL = TOTAL + 423
	movlw	167
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:857: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:858: TOTAL = TOTAL + 424
	movlw	168
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:859: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:860: TOTAL = TOTAL + 425
	movlw	169
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:861: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:862: TOTAL = TOTAL + 426
	movlw	170
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:863: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:864: TOTAL = TOTAL + 427
	movlw	171
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:865: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:866: TOTAL = TOTAL + 428
	movlw	172
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:867: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:868: TOTAL = TOTAL + 429
	movlw	173
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:869: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:870: TOTAL = TOTAL + 430
	movlw	174
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:871: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:872: TOTAL = TOTAL + 431
	movlw	175
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:873: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:874: TOTAL = TOTAL + 432
	movlw	176
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:875: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:876: TOTAL = TOTAL + 433
	movlw	177
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:877: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:878: TOTAL = TOTAL + 434
	movlw	178
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:879: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:880: TOTAL = TOTAL + 435
	movlw	179
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:881: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:882: TOTAL = TOTAL + 436
	movlw	180
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:883: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:884: TOTAL = TOTAL + 437
	movlw	181
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:885: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:886: TOTAL = TOTAL + 438
	movlw	182
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:887: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:888: TOTAL = TOTAL + 439
	movlw	183
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:889: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:890: TOTAL = TOTAL + 440
	movlw	184
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:891: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:892: TOTAL = TOTAL + 441
	movlw	185
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:893: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:894: TOTAL = TOTAL + 442
	movlw	186
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:895: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:896: TOTAL = TOTAL + 443
	movlw	187
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:897: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:898: TOTAL = TOTAL + 444
	movlw	188
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:899: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:900: TOTAL = TOTAL + 445
	movlw	189
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:901: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:902: TOTAL = TOTAL + 446
	movlw	190
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:903: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:904: TOTAL = TOTAL + 447
	movlw	191
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:905: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:906: TOTAL = TOTAL + 448
	movlw	192
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:907: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:908: TOTAL = TOTAL + 449
	movlw	193
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:909: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:910: TOTAL = TOTAL + 450
	movlw	194
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:911: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:912: TOTAL = TOTAL + 451
	movlw	195
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:913: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:914: TOTAL = TOTAL + 452
	movlw	196
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:915: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:916: TOTAL = TOTAL + 453
	movlw	197
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:917: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:918: TOTAL = TOTAL + 454
	movlw	198
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:919: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:920: TOTAL = TOTAL + 455
	movlw	199
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:921: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:922: TOTAL = TOTAL + 456
	movlw	200
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:923: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:924: TOTAL = TOTAL + 457
	movlw	201
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:925: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:926: TOTAL = TOTAL + 458
	movlw	202
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:927: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:928: TOTAL = TOTAL + 459
	movlw	203
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:929: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:930: TOTAL = TOTAL + 460
	movlw	204
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:931: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:932: TOTAL = TOTAL + 461
	movlw	205
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:933: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:934: TOTAL = TOTAL + 462
	movlw	206
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:935: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:936: TOTAL = TOTAL + 463
	movlw	207
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:937: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:938: TOTAL = TOTAL + 464
	movlw	208
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:939: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:940: TOTAL = TOTAL + 465
	movlw	209
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:941: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:942: TOTAL = TOTAL + 466
	movlw	210
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:943: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:944: TOTAL = TOTAL + 467
	movlw	211
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:945: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:946: TOTAL = TOTAL + 468
	movlw	212
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:947: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:948: TOTAL = TOTAL + 469
	movlw	213
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:949: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:950: TOTAL = TOTAL + 470
	movlw	214
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:951: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:952: TOTAL = TOTAL + 471
	movlw	215
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:953: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:954: TOTAL = TOTAL + 472
	movlw	216
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:955: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:956: TOTAL = TOTAL + 473
	movlw	217
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:957: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:958: TOTAL = TOTAL + 474
	movlw	218
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:959: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:960: TOTAL = TOTAL + 475
	movlw	219
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:961: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:962: TOTAL = TOTAL + 476
	movlw	220
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:963: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:964: TOTAL = TOTAL + 477
	movlw	221
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:965: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:966: TOTAL = TOTAL + 478
	movlw	222
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:967: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:968: TOTAL = TOTAL + 479
	movlw	223
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:969: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:970: TOTAL = TOTAL + 480
	movlw	224
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:971: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:972: TOTAL = TOTAL + 481
	movlw	225
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:973: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:974: TOTAL = TOTAL + 482
	movlw	226
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:975: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:976: TOTAL = TOTAL + 483
	movlw	227
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:977: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:978: TOTAL = TOTAL + 484
	movlw	228
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:979: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:980: TOTAL = TOTAL + 485
	movlw	229
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:981: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:982: TOTAL = TOTAL + 486
	movlw	230
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:983: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:984: TOTAL = TOTAL + 487
	movlw	231
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:985: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:986: TOTAL = TOTAL + 488
	movlw	232
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:987: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:988: TOTAL = TOTAL + 489
	movlw	233
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:989: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:990: TOTAL = TOTAL + 490
	movlw	234
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:991: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:992: TOTAL = TOTAL + 491
	movlw	235
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:993: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:994: TOTAL = TOTAL + 492
	movlw	236
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:995: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:996: TOTAL = TOTAL + 493
	movlw	237
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:997: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:998: TOTAL = TOTAL + 494
	movlw	238
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:999: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1000: TOTAL = TOTAL + 495
	movlw	239
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:1001: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1002: TOTAL = TOTAL + 496
	movlw	240
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:1003: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1004: TOTAL = TOTAL + 497
	movlw	241
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:1005: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1006: TOTAL = TOTAL + 498
	movlw	242
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:1007: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1008: TOTAL = TOTAL + 499
	movlw	243
	addwf	TOTAL,F
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	TOTAL_H
;prog.bas:1009: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1010: TOTAL = TOTAL + 500
	movlw	244
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:1011: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1012: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;prog.bas:1013: NEXT
	movlw	3
	subwf	I,W
	bcf	PCLATH,3
	btfss	STATUS, C
	goto	SysForLoop1
	bsf	PCLATH,3
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	movlw	198
	movwf	DELAYTEMP
DMS_PAD1		
	goto	$+1
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	return	
DMS_FULL		
	goto	$+1
	nop	
	goto	DMS_TURN
		
;********************************************************************************

 END
