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
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:15: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:16: TOTAL = TOTAL + 3
	movlw	3
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:17: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:18: TOTAL = TOTAL + 4
	movlw	4
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:19: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:20: TOTAL = TOTAL + 5
	movlw	5
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:21: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:22: TOTAL = TOTAL + 6
	movlw	6
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:23: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:24: TOTAL = TOTAL + 7
	movlw	7
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:25: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:26: TOTAL = TOTAL + 8
	movlw	8
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:27: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:28: TOTAL = TOTAL + 9
	movlw	9
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:29: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:30: TOTAL = TOTAL + 10
	movlw	10
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:31: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:32: TOTAL = TOTAL + 11
	movlw	11
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:33: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:34: TOTAL = TOTAL + 12
	movlw	12
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:35: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:36: TOTAL = TOTAL + 13
	movlw	13
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:37: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:38: TOTAL = TOTAL + 14
	movlw	14
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:39: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:40: TOTAL = TOTAL + 15
	movlw	15
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:41: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:42: TOTAL = TOTAL + 16
	movlw	16
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:43: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:44: TOTAL = TOTAL + 17
	movlw	17
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:45: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:46: TOTAL = TOTAL + 18
	movlw	18
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:47: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:48: TOTAL = TOTAL + 19
	movlw	19
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:49: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:50: TOTAL = TOTAL + 20
	movlw	20
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:51: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:52: TOTAL = TOTAL + 21
	movlw	21
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:53: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:54: TOTAL = TOTAL + 22
	movlw	22
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:55: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:56: TOTAL = TOTAL + 23
	movlw	23
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:57: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:58: TOTAL = TOTAL + 24
	movlw	24
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:59: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:60: TOTAL = TOTAL + 25
	movlw	25
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:61: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:62: TOTAL = TOTAL + 26
	movlw	26
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:63: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:64: TOTAL = TOTAL + 27
	movlw	27
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:65: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:66: TOTAL = TOTAL + 28
	movlw	28
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:67: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:68: TOTAL = TOTAL + 29
	movlw	29
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:69: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:70: TOTAL = TOTAL + 30
	movlw	30
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:71: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:72: TOTAL = TOTAL + 31
	movlw	31
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:73: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:74: TOTAL = TOTAL + 32
	movlw	32
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:75: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:76: TOTAL = TOTAL + 33
	movlw	33
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:77: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:78: TOTAL = TOTAL + 34
	movlw	34
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:79: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:80: TOTAL = TOTAL + 35
	movlw	35
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:81: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:82: TOTAL = TOTAL + 36
	movlw	36
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:83: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:84: TOTAL = TOTAL + 37
	movlw	37
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:85: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:86: TOTAL = TOTAL + 38
	movlw	38
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:87: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:88: TOTAL = TOTAL + 39
	movlw	39
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:89: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:90: TOTAL = TOTAL + 40
	movlw	40
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:91: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:92: TOTAL = TOTAL + 41
	movlw	41
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:93: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:94: TOTAL = TOTAL + 42
	movlw	42
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:95: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:96: TOTAL = TOTAL + 43
	movlw	43
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:97: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:98: TOTAL = TOTAL + 44
	movlw	44
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:99: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:100: TOTAL = TOTAL + 45
	movlw	45
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:101: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:102: TOTAL = TOTAL + 46
	movlw	46
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:103: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:104: TOTAL = TOTAL + 47
	movlw	47
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:105: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:106: TOTAL = TOTAL + 48
	movlw	48
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:107: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:108: TOTAL = TOTAL + 49
	movlw	49
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:109: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:110: TOTAL = TOTAL + 50
	movlw	50
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:111: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:112: TOTAL = TOTAL + 51
	movlw	51
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:113: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:114: TOTAL = TOTAL + 52
	movlw	52
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:115: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:116: TOTAL = TOTAL + 53
	movlw	53
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:117: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:118: TOTAL = TOTAL + 54
	movlw	54
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:119: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:120: TOTAL = TOTAL + 55
	movlw	55
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:121: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:122: TOTAL = TOTAL + 56
	movlw	56
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:123: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:124: TOTAL = TOTAL + 57
	movlw	57
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:125: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:126: TOTAL = TOTAL + 58
	movlw	58
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:127: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:128: TOTAL = TOTAL + 59
	movlw	59
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:129: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:130: TOTAL = TOTAL + 60
	movlw	60
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:131: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:132: TOTAL = TOTAL + 61
	movlw	61
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:133: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:134: TOTAL = TOTAL + 62
	movlw	62
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:135: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:136: TOTAL = TOTAL + 63
	movlw	63
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:137: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:138: TOTAL = TOTAL + 64
	movlw	64
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:139: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:140: TOTAL = TOTAL + 65
	movlw	65
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:141: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:142: TOTAL = TOTAL + 66
	movlw	66
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:143: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:144: TOTAL = TOTAL + 67
	movlw	67
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:145: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:146: TOTAL = TOTAL + 68
	movlw	68
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:147: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:148: TOTAL = TOTAL + 69
	movlw	69
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:149: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:150: TOTAL = TOTAL + 70
	movlw	70
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:151: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:152: TOTAL = TOTAL + 71
	movlw	71
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:153: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:154: TOTAL = TOTAL + 72
	movlw	72
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:155: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:156: TOTAL = TOTAL + 73
	movlw	73
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:157: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:158: TOTAL = TOTAL + 74
	movlw	74
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:159: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:160: TOTAL = TOTAL + 75
	movlw	75
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:161: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:162: TOTAL = TOTAL + 76
	movlw	76
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:163: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:164: TOTAL = TOTAL + 77
	movlw	77
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:165: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:166: TOTAL = TOTAL + 78
	movlw	78
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:167: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:168: TOTAL = TOTAL + 79
	movlw	79
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:169: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:170: TOTAL = TOTAL + 80
	movlw	80
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:171: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:172: TOTAL = TOTAL + 81
	movlw	81
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:173: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:174: TOTAL = TOTAL + 82
	movlw	82
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:175: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:176: TOTAL = TOTAL + 83
	movlw	83
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:177: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:178: TOTAL = TOTAL + 84
	movlw	84
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:179: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:180: TOTAL = TOTAL + 85
	movlw	85
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:181: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:182: TOTAL = TOTAL + 86
	movlw	86
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:183: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:184: TOTAL = TOTAL + 87
	movlw	87
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:185: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:186: TOTAL = TOTAL + 88
	movlw	88
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:187: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:188: TOTAL = TOTAL + 89
	movlw	89
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:189: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:190: TOTAL = TOTAL + 90
	movlw	90
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:191: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:192: TOTAL = TOTAL + 91
	movlw	91
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:193: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:194: TOTAL = TOTAL + 92
	movlw	92
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:195: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:196: TOTAL = TOTAL + 93
	movlw	93
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:197: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:198: TOTAL = TOTAL + 94
	movlw	94
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:199: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:200: TOTAL = TOTAL + 95
	movlw	95
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:201: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:202: TOTAL = TOTAL + 96
	movlw	96
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:203: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:204: TOTAL = TOTAL + 97
	movlw	97
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:205: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:206: TOTAL = TOTAL + 98
	movlw	98
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:207: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:208: TOTAL = TOTAL + 99
	movlw	99
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:209: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:210: TOTAL = TOTAL + 100
	movlw	100
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:211: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:212: TOTAL = TOTAL + 101
	movlw	101
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:213: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:214: TOTAL = TOTAL + 102
	movlw	102
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:215: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:216: TOTAL = TOTAL + 103
	movlw	103
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:217: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:218: TOTAL = TOTAL + 104
	movlw	104
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:219: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:220: TOTAL = TOTAL + 105
	movlw	105
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:221: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:222: TOTAL = TOTAL + 106
	movlw	106
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:223: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:224: TOTAL = TOTAL + 107
	movlw	107
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:225: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:226: TOTAL = TOTAL + 108
	movlw	108
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:227: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:228: TOTAL = TOTAL + 109
	movlw	109
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:229: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:230: TOTAL = TOTAL + 110
	movlw	110
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:231: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:232: TOTAL = TOTAL + 111
	movlw	111
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:233: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:234: TOTAL = TOTAL + 112
	movlw	112
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:235: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:236: TOTAL = TOTAL + 113
	movlw	113
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:237: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:238: TOTAL = TOTAL + 114
	movlw	114
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:239: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:240: TOTAL = TOTAL + 115
	movlw	115
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:241: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:242: TOTAL = TOTAL + 116
	movlw	116
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:243: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:244: TOTAL = TOTAL + 117
	movlw	117
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:245: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:246: TOTAL = TOTAL + 118
	movlw	118
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:247: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:248: TOTAL = TOTAL + 119
	movlw	119
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:249: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:250: TOTAL = TOTAL + 120
	movlw	120
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:251: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:252: TOTAL = TOTAL + 121
	movlw	121
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:253: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:254: TOTAL = TOTAL + 122
	movlw	122
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:255: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:256: TOTAL = TOTAL + 123
	movlw	123
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:257: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:258: TOTAL = TOTAL + 124
	movlw	124
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:259: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:260: TOTAL = TOTAL + 125
	movlw	125
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:261: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:262: TOTAL = TOTAL + 126
	movlw	126
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:263: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:264: TOTAL = TOTAL + 127
	movlw	127
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:265: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:266: TOTAL = TOTAL + 128
	movlw	128
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:267: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:268: TOTAL = TOTAL + 129
	movlw	129
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:269: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:270: TOTAL = TOTAL + 130
	movlw	130
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:271: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:272: TOTAL = TOTAL + 131
	movlw	131
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:273: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:274: TOTAL = TOTAL + 132
	movlw	132
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:275: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:276: TOTAL = TOTAL + 133
	movlw	133
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:277: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:278: TOTAL = TOTAL + 134
	movlw	134
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:279: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:280: TOTAL = TOTAL + 135
	movlw	135
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:281: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:282: TOTAL = TOTAL + 136
	movlw	136
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:283: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:284: TOTAL = TOTAL + 137
	movlw	137
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:285: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:286: TOTAL = TOTAL + 138
	movlw	138
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:287: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:288: TOTAL = TOTAL + 139
	movlw	139
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:289: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:290: TOTAL = TOTAL + 140
	movlw	140
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:291: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:292: TOTAL = TOTAL + 141
	movlw	141
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:293: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:294: TOTAL = TOTAL + 142
	movlw	142
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:295: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:296: TOTAL = TOTAL + 143
	movlw	143
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:297: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:298: TOTAL = TOTAL + 144
	movlw	144
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:299: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:300: TOTAL = TOTAL + 145
	movlw	145
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:301: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:302: TOTAL = TOTAL + 146
	movlw	146
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:303: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:304: TOTAL = TOTAL + 147
	movlw	147
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:305: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:306: TOTAL = TOTAL + 148
	movlw	148
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:307: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:308: TOTAL = TOTAL + 149
	movlw	149
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:309: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:310: TOTAL = TOTAL + 150
	movlw	150
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:311: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:312: TOTAL = TOTAL + 151
	movlw	151
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:313: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:314: TOTAL = TOTAL + 152
	movlw	152
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:315: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:316: TOTAL = TOTAL + 153
	movlw	153
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:317: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:318: TOTAL = TOTAL + 154
	movlw	154
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:319: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:320: TOTAL = TOTAL + 155
	movlw	155
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:321: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:322: TOTAL = TOTAL + 156
	movlw	156
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:323: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:324: TOTAL = TOTAL + 157
	movlw	157
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:325: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:326: TOTAL = TOTAL + 158
	movlw	158
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:327: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:328: TOTAL = TOTAL + 159
	movlw	159
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:329: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:330: TOTAL = TOTAL + 160
	movlw	160
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:331: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:332: TOTAL = TOTAL + 161
	movlw	161
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:333: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:334: TOTAL = TOTAL + 162
	movlw	162
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:335: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:336: TOTAL = TOTAL + 163
	movlw	163
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:337: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:338: TOTAL = TOTAL + 164
	movlw	164
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:339: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:340: TOTAL = TOTAL + 165
	movlw	165
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:341: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:342: TOTAL = TOTAL + 166
	movlw	166
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:343: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:344: TOTAL = TOTAL + 167
	movlw	167
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:345: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:346: TOTAL = TOTAL + 168
	movlw	168
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:347: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:348: TOTAL = TOTAL + 169
	movlw	169
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:349: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:350: TOTAL = TOTAL + 170
	movlw	170
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:351: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:352: TOTAL = TOTAL + 171
	movlw	171
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:353: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:354: TOTAL = TOTAL + 172
	movlw	172
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:355: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:356: TOTAL = TOTAL + 173
	movlw	173
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:357: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:358: TOTAL = TOTAL + 174
	movlw	174
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:359: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:360: TOTAL = TOTAL + 175
	movlw	175
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:361: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:362: TOTAL = TOTAL + 176
	movlw	176
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:363: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:364: TOTAL = TOTAL + 177
	movlw	177
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:365: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:366: TOTAL = TOTAL + 178
	movlw	178
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:367: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:368: TOTAL = TOTAL + 179
	movlw	179
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:369: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:370: TOTAL = TOTAL + 180
	movlw	180
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:371: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:372: TOTAL = TOTAL + 181
	movlw	181
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:373: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:374: TOTAL = TOTAL + 182
	movlw	182
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:375: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:376: TOTAL = TOTAL + 183
	movlw	183
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:377: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:378: TOTAL = TOTAL + 184
	movlw	184
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:379: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:380: TOTAL = TOTAL + 185
	movlw	185
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:381: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:382: TOTAL = TOTAL + 186
	movlw	186
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:383: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:384: TOTAL = TOTAL + 187
	movlw	187
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:385: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:386: TOTAL = TOTAL + 188
	movlw	188
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:387: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:388: TOTAL = TOTAL + 189
	movlw	189
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:389: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:390: TOTAL = TOTAL + 190
	movlw	190
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:391: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:392: TOTAL = TOTAL + 191
	movlw	191
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:393: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:394: TOTAL = TOTAL + 192
	movlw	192
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:395: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:396: TOTAL = TOTAL + 193
	movlw	193
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:397: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:398: TOTAL = TOTAL + 194
	movlw	194
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:399: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:400: TOTAL = TOTAL + 195
	movlw	195
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:401: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:402: TOTAL = TOTAL + 196
	movlw	196
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:403: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:404: TOTAL = TOTAL + 197
	movlw	197
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:405: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:406: TOTAL = TOTAL + 198
	movlw	198
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:407: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:408: TOTAL = TOTAL + 199
	movlw	199
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:409: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:410: TOTAL = TOTAL + 200
	movlw	200
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:411: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:412: TOTAL = TOTAL + 201
	movlw	201
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:413: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:414: TOTAL = TOTAL + 202
	movlw	202
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:415: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:416: TOTAL = TOTAL + 203
	movlw	203
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:417: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:418: TOTAL = TOTAL + 204
	movlw	204
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:419: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:420: TOTAL = TOTAL + 205
	movlw	205
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:421: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:422: TOTAL = TOTAL + 206
	movlw	206
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:423: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:424: TOTAL = TOTAL + 207
	movlw	207
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:425: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:426: TOTAL = TOTAL + 208
	movlw	208
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:427: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:428: TOTAL = TOTAL + 209
	movlw	209
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:429: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:430: TOTAL = TOTAL + 210
	movlw	210
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:431: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:432: TOTAL = TOTAL + 211
	movlw	211
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:433: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:434: TOTAL = TOTAL + 212
	movlw	212
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:435: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:436: TOTAL = TOTAL + 213
	movlw	213
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:437: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:438: TOTAL = TOTAL + 214
	movlw	214
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:439: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:440: TOTAL = TOTAL + 215
	movlw	215
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:441: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:442: TOTAL = TOTAL + 216
	movlw	216
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:443: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:444: TOTAL = TOTAL + 217
	movlw	217
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:445: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:446: TOTAL = TOTAL + 218
	movlw	218
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:447: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:448: TOTAL = TOTAL + 219
	movlw	219
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:449: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:450: TOTAL = TOTAL + 220
	movlw	220
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:451: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:452: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;prog.bas:453: NEXT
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
