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
DELAYTEMP	equ	32
DELAYTEMP2	equ	33
I	equ	34
STEPS	equ	35
SysTemp1	equ	36
SysTemp1_H	equ	37
SysWaitTempMS	equ	38
TOTAL	equ	39
TOTAL_H	equ	40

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
;prog.bas:8: FOR I = 1 TO 3
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:9: TOTAL = TOTAL + 1
	bcf	STATUS, C
	movlw	1
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:10: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:11: TOTAL = TOTAL + 2
	bcf	STATUS, C
	movlw	2
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:12: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:13: TOTAL = TOTAL + 3
	bcf	STATUS, C
	movlw	3
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:14: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:15: TOTAL = TOTAL + 4
	bcf	STATUS, C
	movlw	4
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:16: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:17: TOTAL = TOTAL + 5
	bcf	STATUS, C
	movlw	5
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:18: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:19: TOTAL = TOTAL + 6
	bcf	STATUS, C
	movlw	6
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:20: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:21: TOTAL = TOTAL + 7
	bcf	STATUS, C
	movlw	7
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:22: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:23: TOTAL = TOTAL + 8
	bcf	STATUS, C
	movlw	8
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:24: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:25: TOTAL = TOTAL + 9
	bcf	STATUS, C
	movlw	9
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:26: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:27: TOTAL = TOTAL + 10
	bcf	STATUS, C
	movlw	10
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:28: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:29: TOTAL = TOTAL + 11
	bcf	STATUS, C
	movlw	11
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:30: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:31: TOTAL = TOTAL + 12
	bcf	STATUS, C
	movlw	12
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:32: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:33: TOTAL = TOTAL + 13
	bcf	STATUS, C
	movlw	13
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:34: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:35: TOTAL = TOTAL + 14
	bcf	STATUS, C
	movlw	14
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:36: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:37: TOTAL = TOTAL + 15
	bcf	STATUS, C
	movlw	15
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:38: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:39: TOTAL = TOTAL + 16
	bcf	STATUS, C
	movlw	16
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:40: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:41: TOTAL = TOTAL + 17
	bcf	STATUS, C
	movlw	17
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:42: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:43: TOTAL = TOTAL + 18
	bcf	STATUS, C
	movlw	18
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:44: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:45: TOTAL = TOTAL + 19
	bcf	STATUS, C
	movlw	19
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:46: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:47: TOTAL = TOTAL + 20
	bcf	STATUS, C
	movlw	20
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:48: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:49: TOTAL = TOTAL + 21
	bcf	STATUS, C
	movlw	21
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:50: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:51: TOTAL = TOTAL + 22
	bcf	STATUS, C
	movlw	22
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:52: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:53: TOTAL = TOTAL + 23
	bcf	STATUS, C
	movlw	23
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:54: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:55: TOTAL = TOTAL + 24
	bcf	STATUS, C
	movlw	24
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:56: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:57: TOTAL = TOTAL + 25
	bcf	STATUS, C
	movlw	25
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:58: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:59: TOTAL = TOTAL + 26
	bcf	STATUS, C
	movlw	26
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:60: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:61: TOTAL = TOTAL + 27
	bcf	STATUS, C
	movlw	27
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:62: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:63: TOTAL = TOTAL + 28
	bcf	STATUS, C
	movlw	28
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:64: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:65: TOTAL = TOTAL + 29
	bcf	STATUS, C
	movlw	29
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:66: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:67: TOTAL = TOTAL + 30
	bcf	STATUS, C
	movlw	30
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:68: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:69: TOTAL = TOTAL + 31
	bcf	STATUS, C
	movlw	31
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:70: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:71: TOTAL = TOTAL + 32
	bcf	STATUS, C
	movlw	32
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:72: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:73: TOTAL = TOTAL + 33
	bcf	STATUS, C
	movlw	33
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:74: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:75: TOTAL = TOTAL + 34
	bcf	STATUS, C
	movlw	34
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:76: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:77: TOTAL = TOTAL + 35
	bcf	STATUS, C
	movlw	35
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:78: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:79: TOTAL = TOTAL + 36
	bcf	STATUS, C
	movlw	36
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:80: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:81: TOTAL = TOTAL + 37
	bcf	STATUS, C
	movlw	37
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:82: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:83: TOTAL = TOTAL + 38
	bcf	STATUS, C
	movlw	38
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:84: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:85: TOTAL = TOTAL + 39
	bcf	STATUS, C
	movlw	39
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:86: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:87: TOTAL = TOTAL + 40
	bcf	STATUS, C
	movlw	40
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:88: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:89: TOTAL = TOTAL + 41
	bcf	STATUS, C
	movlw	41
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:90: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:91: TOTAL = TOTAL + 42
	bcf	STATUS, C
	movlw	42
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:92: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:93: TOTAL = TOTAL + 43
	bcf	STATUS, C
	movlw	43
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:94: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:95: TOTAL = TOTAL + 44
	bcf	STATUS, C
	movlw	44
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:96: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:97: TOTAL = TOTAL + 45
	bcf	STATUS, C
	movlw	45
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:98: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:99: TOTAL = TOTAL + 46
	bcf	STATUS, C
	movlw	46
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:100: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:101: TOTAL = TOTAL + 47
	bcf	STATUS, C
	movlw	47
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:102: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:103: TOTAL = TOTAL + 48
	bcf	STATUS, C
	movlw	48
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:104: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:105: TOTAL = TOTAL + 49
	bcf	STATUS, C
	movlw	49
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:106: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:107: TOTAL = TOTAL + 50
	bcf	STATUS, C
	movlw	50
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:108: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:109: TOTAL = TOTAL + 51
	bcf	STATUS, C
	movlw	51
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:110: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:111: TOTAL = TOTAL + 52
	bcf	STATUS, C
	movlw	52
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:112: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:113: TOTAL = TOTAL + 53
	bcf	STATUS, C
	movlw	53
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:114: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:115: TOTAL = TOTAL + 54
	bcf	STATUS, C
	movlw	54
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:116: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:117: TOTAL = TOTAL + 55
	bcf	STATUS, C
	movlw	55
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:118: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:119: TOTAL = TOTAL + 56
	bcf	STATUS, C
	movlw	56
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:120: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:121: TOTAL = TOTAL + 57
	bcf	STATUS, C
	movlw	57
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:122: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:123: TOTAL = TOTAL + 58
	bcf	STATUS, C
	movlw	58
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:124: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:125: TOTAL = TOTAL + 59
	bcf	STATUS, C
	movlw	59
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:126: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:127: TOTAL = TOTAL + 60
	bcf	STATUS, C
	movlw	60
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:128: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:129: TOTAL = TOTAL + 61
	bcf	STATUS, C
	movlw	61
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:130: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:131: TOTAL = TOTAL + 62
	bcf	STATUS, C
	movlw	62
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:132: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:133: TOTAL = TOTAL + 63
	bcf	STATUS, C
	movlw	63
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:134: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:135: TOTAL = TOTAL + 64
	bcf	STATUS, C
	movlw	64
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:136: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:137: TOTAL = TOTAL + 65
	bcf	STATUS, C
	movlw	65
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:138: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:139: TOTAL = TOTAL + 66
	bcf	STATUS, C
	movlw	66
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:140: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:141: TOTAL = TOTAL + 67
	bcf	STATUS, C
	movlw	67
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:142: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:143: TOTAL = TOTAL + 68
	bcf	STATUS, C
	movlw	68
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:144: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:145: TOTAL = TOTAL + 69
	bcf	STATUS, C
	movlw	69
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:146: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:147: TOTAL = TOTAL + 70
	bcf	STATUS, C
	movlw	70
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:148: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:149: TOTAL = TOTAL + 71
	bcf	STATUS, C
	movlw	71
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:150: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:151: TOTAL = TOTAL + 72
	bcf	STATUS, C
	movlw	72
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:152: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:153: TOTAL = TOTAL + 73
	bcf	STATUS, C
	movlw	73
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:154: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:155: TOTAL = TOTAL + 74
	bcf	STATUS, C
	movlw	74
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:156: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:157: TOTAL = TOTAL + 75
	bcf	STATUS, C
	movlw	75
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:158: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:159: TOTAL = TOTAL + 76
	bcf	STATUS, C
	movlw	76
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:160: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:161: TOTAL = TOTAL + 77
	bcf	STATUS, C
	movlw	77
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:162: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:163: TOTAL = TOTAL + 78
	bcf	STATUS, C
	movlw	78
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:164: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:165: TOTAL = TOTAL + 79
	bcf	STATUS, C
	movlw	79
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:166: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:167: TOTAL = TOTAL + 80
	bcf	STATUS, C
	movlw	80
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:168: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:169: TOTAL = TOTAL + 81
	bcf	STATUS, C
	movlw	81
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:170: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:171: TOTAL = TOTAL + 82
	bcf	STATUS, C
	movlw	82
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:172: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:173: TOTAL = TOTAL + 83
	bcf	STATUS, C
	movlw	83
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:174: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:175: TOTAL = TOTAL + 84
	bcf	STATUS, C
	movlw	84
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:176: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:177: TOTAL = TOTAL + 85
	bcf	STATUS, C
	movlw	85
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:178: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:179: TOTAL = TOTAL + 86
	bcf	STATUS, C
	movlw	86
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:180: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:181: TOTAL = TOTAL + 87
	bcf	STATUS, C
	movlw	87
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:182: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:183: TOTAL = TOTAL + 88
	bcf	STATUS, C
	movlw	88
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:184: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:185: TOTAL = TOTAL + 89
	bcf	STATUS, C
	movlw	89
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:186: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:187: TOTAL = TOTAL + 90
	bcf	STATUS, C
	movlw	90
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:188: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:189: TOTAL = TOTAL + 91
	bcf	STATUS, C
	movlw	91
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:190: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:191: TOTAL = TOTAL + 92
	bcf	STATUS, C
	movlw	92
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:192: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:193: TOTAL = TOTAL + 93
	bcf	STATUS, C
	movlw	93
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:194: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:195: TOTAL = TOTAL + 94
	bcf	STATUS, C
	movlw	94
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:196: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:197: TOTAL = TOTAL + 95
	bcf	STATUS, C
	movlw	95
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:198: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:199: TOTAL = TOTAL + 96
	bcf	STATUS, C
	movlw	96
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:200: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:201: TOTAL = TOTAL + 97
	bcf	STATUS, C
	movlw	97
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:202: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:203: TOTAL = TOTAL + 98
	bcf	STATUS, C
	movlw	98
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:204: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:205: TOTAL = TOTAL + 99
	bcf	STATUS, C
	movlw	99
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:206: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:207: TOTAL = TOTAL + 100
	bcf	STATUS, C
	movlw	100
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:208: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:209: TOTAL = TOTAL + 101
	bcf	STATUS, C
	movlw	101
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:210: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:211: TOTAL = TOTAL + 102
	bcf	STATUS, C
	movlw	102
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:212: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:213: TOTAL = TOTAL + 103
	bcf	STATUS, C
	movlw	103
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:214: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:215: TOTAL = TOTAL + 104
	bcf	STATUS, C
	movlw	104
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:216: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:217: TOTAL = TOTAL + 105
	bcf	STATUS, C
	movlw	105
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:218: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:219: TOTAL = TOTAL + 106
	bcf	STATUS, C
	movlw	106
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:220: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:221: TOTAL = TOTAL + 107
	bcf	STATUS, C
	movlw	107
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:222: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:223: TOTAL = TOTAL + 108
	bcf	STATUS, C
	movlw	108
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:224: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:225: TOTAL = TOTAL + 109
	bcf	STATUS, C
	movlw	109
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:226: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:227: TOTAL = TOTAL + 110
	bcf	STATUS, C
	movlw	110
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:228: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:229: TOTAL = TOTAL + 111
	bcf	STATUS, C
	movlw	111
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:230: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:231: TOTAL = TOTAL + 112
	bcf	STATUS, C
	movlw	112
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:232: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:233: TOTAL = TOTAL + 113
	bcf	STATUS, C
	movlw	113
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:234: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:235: TOTAL = TOTAL + 114
	bcf	STATUS, C
	movlw	114
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:236: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:237: TOTAL = TOTAL + 115
	bcf	STATUS, C
	movlw	115
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:238: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:239: TOTAL = TOTAL + 116
	bcf	STATUS, C
	movlw	116
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:240: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:241: TOTAL = TOTAL + 117
	bcf	STATUS, C
	movlw	117
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:242: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:243: TOTAL = TOTAL + 118
	bcf	STATUS, C
	movlw	118
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:244: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:245: TOTAL = TOTAL + 119
	bcf	STATUS, C
	movlw	119
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:246: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:247: TOTAL = TOTAL + 120
	bcf	STATUS, C
	movlw	120
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:248: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:249: TOTAL = TOTAL + 121
	bcf	STATUS, C
	movlw	121
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:250: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:251: TOTAL = TOTAL + 122
	bcf	STATUS, C
	movlw	122
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:252: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:253: TOTAL = TOTAL + 123
	bcf	STATUS, C
	movlw	123
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:254: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:255: TOTAL = TOTAL + 124
	bcf	STATUS, C
	movlw	124
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:256: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:257: TOTAL = TOTAL + 125
	bcf	STATUS, C
	movlw	125
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:258: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:259: TOTAL = TOTAL + 126
	bcf	STATUS, C
	movlw	126
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:260: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:261: TOTAL = TOTAL + 127
	bcf	STATUS, C
	movlw	127
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:262: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:263: TOTAL = TOTAL + 128
	bcf	STATUS, C
	movlw	128
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:264: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:265: TOTAL = TOTAL + 129
	bcf	STATUS, C
	movlw	129
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:266: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:267: TOTAL = TOTAL + 130
	bcf	STATUS, C
	movlw	130
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:268: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:269: TOTAL = TOTAL + 131
	bcf	STATUS, C
	movlw	131
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:270: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:271: TOTAL = TOTAL + 132
	bcf	STATUS, C
	movlw	132
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:272: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:273: TOTAL = TOTAL + 133
	bcf	STATUS, C
	movlw	133
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:274: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:275: TOTAL = TOTAL + 134
	bcf	STATUS, C
	movlw	134
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:276: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:277: TOTAL = TOTAL + 135
	bcf	STATUS, C
	movlw	135
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:278: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:279: TOTAL = TOTAL + 136
	bcf	STATUS, C
	movlw	136
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:280: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:281: TOTAL = TOTAL + 137
	bcf	STATUS, C
	movlw	137
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:282: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:283: TOTAL = TOTAL + 138
	bcf	STATUS, C
	movlw	138
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:284: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:285: TOTAL = TOTAL + 139
	bcf	STATUS, C
	movlw	139
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:286: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:287: TOTAL = TOTAL + 140
	bcf	STATUS, C
	movlw	140
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:288: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:289: TOTAL = TOTAL + 141
	bcf	STATUS, C
	movlw	141
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:290: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:291: TOTAL = TOTAL + 142
	bcf	STATUS, C
	movlw	142
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:292: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:293: TOTAL = TOTAL + 143
	bcf	STATUS, C
	movlw	143
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:294: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:295: TOTAL = TOTAL + 144
	bcf	STATUS, C
	movlw	144
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:296: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:297: TOTAL = TOTAL + 145
	bcf	STATUS, C
	movlw	145
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:298: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:299: TOTAL = TOTAL + 146
	bcf	STATUS, C
	movlw	146
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:300: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:301: TOTAL = TOTAL + 147
	bcf	STATUS, C
	movlw	147
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:302: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:303: TOTAL = TOTAL + 148
	bcf	STATUS, C
	movlw	148
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:304: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:305: TOTAL = TOTAL + 149
	bcf	STATUS, C
	movlw	149
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:306: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:307: TOTAL = TOTAL + 150
	bcf	STATUS, C
	movlw	150
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:308: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:309: TOTAL = TOTAL + 151
	bcf	STATUS, C
	movlw	151
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:310: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:311: TOTAL = TOTAL + 152
	bcf	STATUS, C
	movlw	152
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:312: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:313: TOTAL = TOTAL + 153
	bcf	STATUS, C
	movlw	153
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:314: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:315: TOTAL = TOTAL + 154
	bcf	STATUS, C
	movlw	154
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:316: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:317: TOTAL = TOTAL + 155
	bcf	STATUS, C
	movlw	155
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:318: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:319: TOTAL = TOTAL + 156
	bcf	STATUS, C
	movlw	156
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:320: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:321: TOTAL = TOTAL + 157
	bcf	STATUS, C
	movlw	157
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:322: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:323: TOTAL = TOTAL + 158
	bcf	STATUS, C
	movlw	158
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:324: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:325: TOTAL = TOTAL + 159
	bcf	STATUS, C
	movlw	159
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:326: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:327: TOTAL = TOTAL + 160
	bcf	STATUS, C
	movlw	160
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:328: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:329: TOTAL = TOTAL + 161
	bcf	STATUS, C
	movlw	161
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:330: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:331: TOTAL = TOTAL + 162
	bcf	STATUS, C
	movlw	162
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:332: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:333: TOTAL = TOTAL + 163
	bcf	STATUS, C
	movlw	163
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:334: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:335: TOTAL = TOTAL + 164
	bcf	STATUS, C
	movlw	164
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:336: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:337: TOTAL = TOTAL + 165
	bcf	STATUS, C
	movlw	165
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:338: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:339: TOTAL = TOTAL + 166
	bcf	STATUS, C
	movlw	166
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:340: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:341: TOTAL = TOTAL + 167
	bcf	STATUS, C
	movlw	167
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:342: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:343: TOTAL = TOTAL + 168
	bcf	STATUS, C
	movlw	168
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:344: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:345: TOTAL = TOTAL + 169
	bcf	STATUS, C
	movlw	169
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:346: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:347: TOTAL = TOTAL + 170
	bcf	STATUS, C
	movlw	170
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:348: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:349: TOTAL = TOTAL + 171
	bcf	STATUS, C
	movlw	171
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:350: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:351: TOTAL = TOTAL + 172
	bcf	STATUS, C
	movlw	172
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:352: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:353: TOTAL = TOTAL + 173
	bcf	STATUS, C
	movlw	173
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:354: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:355: TOTAL = TOTAL + 174
	bcf	STATUS, C
	movlw	174
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:356: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:357: TOTAL = TOTAL + 175
	bcf	STATUS, C
	movlw	175
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:358: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:359: TOTAL = TOTAL + 176
	bcf	STATUS, C
	movlw	176
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:360: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:361: TOTAL = TOTAL + 177
	bcf	STATUS, C
	movlw	177
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:362: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:363: TOTAL = TOTAL + 178
	bcf	STATUS, C
	movlw	178
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:364: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:365: TOTAL = TOTAL + 179
	bcf	STATUS, C
	movlw	179
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:366: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:367: TOTAL = TOTAL + 180
	bcf	STATUS, C
	movlw	180
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:368: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:369: TOTAL = TOTAL + 181
	bcf	STATUS, C
	movlw	181
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:370: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:371: TOTAL = TOTAL + 182
	bcf	STATUS, C
	movlw	182
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:372: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:373: TOTAL = TOTAL + 183
	bcf	STATUS, C
	movlw	183
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:374: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:375: TOTAL = TOTAL + 184
	bcf	STATUS, C
	movlw	184
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:376: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:377: TOTAL = TOTAL + 185
	bcf	STATUS, C
	movlw	185
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:378: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:379: TOTAL = TOTAL + 186
	bcf	STATUS, C
	movlw	186
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:380: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:381: TOTAL = TOTAL + 187
	bcf	STATUS, C
	movlw	187
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:382: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:383: TOTAL = TOTAL + 188
	bcf	STATUS, C
	movlw	188
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:384: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:385: TOTAL = TOTAL + 189
	bcf	STATUS, C
	movlw	189
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:386: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:387: TOTAL = TOTAL + 190
	bcf	STATUS, C
	movlw	190
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:388: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:389: TOTAL = TOTAL + 191
	bcf	STATUS, C
	movlw	191
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:390: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:391: TOTAL = TOTAL + 192
	bcf	STATUS, C
	movlw	192
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:392: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:393: TOTAL = TOTAL + 193
	bcf	STATUS, C
	movlw	193
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:394: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:395: TOTAL = TOTAL + 194
	bcf	STATUS, C
	movlw	194
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:396: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:397: TOTAL = TOTAL + 195
	bcf	STATUS, C
	movlw	195
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:398: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:399: TOTAL = TOTAL + 196
	bcf	STATUS, C
	movlw	196
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:400: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:401: TOTAL = TOTAL + 197
	bcf	STATUS, C
	movlw	197
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:402: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:403: TOTAL = TOTAL + 198
	bcf	STATUS, C
	movlw	198
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:404: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:405: TOTAL = TOTAL + 199
	bcf	STATUS, C
	movlw	199
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:406: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:407: TOTAL = TOTAL + 200
	bcf	STATUS, C
	movlw	200
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:408: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:409: TOTAL = TOTAL + 201
	bcf	STATUS, C
	movlw	201
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:410: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:411: TOTAL = TOTAL + 202
	bcf	STATUS, C
	movlw	202
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:412: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:413: TOTAL = TOTAL + 203
	bcf	STATUS, C
	movlw	203
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:414: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:415: TOTAL = TOTAL + 204
	bcf	STATUS, C
	movlw	204
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:416: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:417: TOTAL = TOTAL + 205
	bcf	STATUS, C
	movlw	205
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:418: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:419: TOTAL = TOTAL + 206
	bcf	STATUS, C
	movlw	206
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:420: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:421: TOTAL = TOTAL + 207
	bcf	STATUS, C
	movlw	207
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:422: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:423: TOTAL = TOTAL + 208
	bcf	STATUS, C
	movlw	208
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:424: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:425: TOTAL = TOTAL + 209
	bcf	STATUS, C
	movlw	209
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:426: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:427: TOTAL = TOTAL + 210
	bcf	STATUS, C
	movlw	210
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:428: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:429: TOTAL = TOTAL + 211
	bcf	STATUS, C
	movlw	211
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:430: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:431: TOTAL = TOTAL + 212
	bcf	STATUS, C
	movlw	212
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:432: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:433: TOTAL = TOTAL + 213
	bcf	STATUS, C
	movlw	213
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:434: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:435: TOTAL = TOTAL + 214
	bcf	STATUS, C
	movlw	214
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:436: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:437: TOTAL = TOTAL + 215
	bcf	STATUS, C
	movlw	215
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:438: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:439: TOTAL = TOTAL + 216
	bcf	STATUS, C
	movlw	216
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:440: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:441: TOTAL = TOTAL + 217
	bcf	STATUS, C
	movlw	217
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:442: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:443: TOTAL = TOTAL + 218
	bcf	STATUS, C
	movlw	218
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:444: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:445: TOTAL = TOTAL + 219
	bcf	STATUS, C
	movlw	219
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:446: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:447: TOTAL = TOTAL + 220
	bcf	STATUS, C
	movlw	220
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:448: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:449: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:450: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD2		
	movlw	163
	movwf	DELAYTEMP
DMS_PAD1		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD2
	nop	
	return	
DMS_FULL		
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD4		
	movlw	164
	movwf	DELAYTEMP
DMS_PAD3		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD3
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD4
	goto	DMS_TURN
	return	
		
;********************************************************************************

 END
