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
	banksel	CMCON
	movwf	CMCON
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:11: FOR I = 1 TO 3
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:12: TOTAL = TOTAL + 1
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
;prog.bas:13: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:14: TOTAL = TOTAL + 2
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
;prog.bas:15: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:16: TOTAL = TOTAL + 3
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
;prog.bas:17: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:18: TOTAL = TOTAL + 4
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
;prog.bas:19: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:20: TOTAL = TOTAL + 5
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
;prog.bas:21: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:22: TOTAL = TOTAL + 6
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
;prog.bas:23: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:24: TOTAL = TOTAL + 7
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
;prog.bas:25: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:26: TOTAL = TOTAL + 8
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
;prog.bas:27: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:28: TOTAL = TOTAL + 9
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
;prog.bas:29: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:30: TOTAL = TOTAL + 10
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
;prog.bas:31: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:32: TOTAL = TOTAL + 11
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
;prog.bas:33: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:34: TOTAL = TOTAL + 12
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
;prog.bas:35: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:36: TOTAL = TOTAL + 13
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
;prog.bas:37: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:38: TOTAL = TOTAL + 14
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
;prog.bas:39: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:40: TOTAL = TOTAL + 15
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
;prog.bas:41: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:42: TOTAL = TOTAL + 16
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
;prog.bas:43: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:44: TOTAL = TOTAL + 17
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
;prog.bas:45: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:46: TOTAL = TOTAL + 18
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
;prog.bas:47: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:48: TOTAL = TOTAL + 19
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
;prog.bas:49: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:50: TOTAL = TOTAL + 20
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
;prog.bas:51: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:52: TOTAL = TOTAL + 21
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
;prog.bas:53: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:54: TOTAL = TOTAL + 22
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
;prog.bas:55: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:56: TOTAL = TOTAL + 23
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
;prog.bas:57: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:58: TOTAL = TOTAL + 24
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
;prog.bas:59: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:60: TOTAL = TOTAL + 25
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
;prog.bas:61: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:62: TOTAL = TOTAL + 26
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
;prog.bas:63: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:64: TOTAL = TOTAL + 27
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
;prog.bas:65: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:66: TOTAL = TOTAL + 28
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
;prog.bas:67: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:68: TOTAL = TOTAL + 29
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
;prog.bas:69: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:70: TOTAL = TOTAL + 30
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
;prog.bas:71: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:72: TOTAL = TOTAL + 31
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
;prog.bas:73: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:74: TOTAL = TOTAL + 32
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
;prog.bas:75: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:76: TOTAL = TOTAL + 33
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
;prog.bas:77: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:78: TOTAL = TOTAL + 34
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
;prog.bas:79: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:80: TOTAL = TOTAL + 35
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
;prog.bas:81: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:82: TOTAL = TOTAL + 36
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
;prog.bas:83: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:84: TOTAL = TOTAL + 37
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
;prog.bas:85: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:86: TOTAL = TOTAL + 38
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
;prog.bas:87: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:88: TOTAL = TOTAL + 39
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
;prog.bas:89: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:90: TOTAL = TOTAL + 40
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
;prog.bas:91: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:92: TOTAL = TOTAL + 41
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
;prog.bas:93: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:94: TOTAL = TOTAL + 42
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
;prog.bas:95: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:96: TOTAL = TOTAL + 43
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
;prog.bas:97: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:98: TOTAL = TOTAL + 44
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
;prog.bas:99: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:100: TOTAL = TOTAL + 45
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
;prog.bas:101: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:102: TOTAL = TOTAL + 46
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
;prog.bas:103: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:104: TOTAL = TOTAL + 47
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
;prog.bas:105: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:106: TOTAL = TOTAL + 48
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
;prog.bas:107: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:108: TOTAL = TOTAL + 49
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
;prog.bas:109: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:110: TOTAL = TOTAL + 50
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
;prog.bas:111: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:112: TOTAL = TOTAL + 51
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
;prog.bas:113: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:114: TOTAL = TOTAL + 52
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
;prog.bas:115: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:116: TOTAL = TOTAL + 53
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
;prog.bas:117: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:118: TOTAL = TOTAL + 54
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
;prog.bas:119: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:120: TOTAL = TOTAL + 55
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
;prog.bas:121: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:122: TOTAL = TOTAL + 56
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
;prog.bas:123: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:124: TOTAL = TOTAL + 57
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
;prog.bas:125: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:126: TOTAL = TOTAL + 58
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
;prog.bas:127: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:128: TOTAL = TOTAL + 59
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
;prog.bas:129: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:130: TOTAL = TOTAL + 60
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
;prog.bas:131: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:132: TOTAL = TOTAL + 61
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
;prog.bas:133: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:134: TOTAL = TOTAL + 62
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
;prog.bas:135: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:136: TOTAL = TOTAL + 63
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
;prog.bas:137: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:138: TOTAL = TOTAL + 64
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
;prog.bas:139: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:140: TOTAL = TOTAL + 65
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
;prog.bas:141: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:142: TOTAL = TOTAL + 66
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
;prog.bas:143: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:144: TOTAL = TOTAL + 67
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
;prog.bas:145: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:146: TOTAL = TOTAL + 68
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
;prog.bas:147: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:148: TOTAL = TOTAL + 69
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
;prog.bas:149: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:150: TOTAL = TOTAL + 70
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
;prog.bas:151: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:152: TOTAL = TOTAL + 71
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
;prog.bas:153: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:154: TOTAL = TOTAL + 72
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
;prog.bas:155: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:156: TOTAL = TOTAL + 73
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
;prog.bas:157: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:158: TOTAL = TOTAL + 74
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
;prog.bas:159: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:160: TOTAL = TOTAL + 75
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
;prog.bas:161: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:162: TOTAL = TOTAL + 76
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
;prog.bas:163: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:164: TOTAL = TOTAL + 77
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
;prog.bas:165: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:166: TOTAL = TOTAL + 78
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
;prog.bas:167: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:168: TOTAL = TOTAL + 79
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
;prog.bas:169: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:170: TOTAL = TOTAL + 80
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
;prog.bas:171: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:172: TOTAL = TOTAL + 81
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
;prog.bas:173: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:174: TOTAL = TOTAL + 82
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
;prog.bas:175: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:176: TOTAL = TOTAL + 83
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
;prog.bas:177: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:178: TOTAL = TOTAL + 84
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
;prog.bas:179: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:180: TOTAL = TOTAL + 85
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
;prog.bas:181: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:182: TOTAL = TOTAL + 86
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
;prog.bas:183: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:184: TOTAL = TOTAL + 87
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
;prog.bas:185: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:186: TOTAL = TOTAL + 88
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
;prog.bas:187: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:188: TOTAL = TOTAL + 89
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
;prog.bas:189: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:190: TOTAL = TOTAL + 90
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
;prog.bas:191: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:192: TOTAL = TOTAL + 91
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
;prog.bas:193: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:194: TOTAL = TOTAL + 92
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
;prog.bas:195: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:196: TOTAL = TOTAL + 93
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
;prog.bas:197: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:198: TOTAL = TOTAL + 94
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
;prog.bas:199: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:200: TOTAL = TOTAL + 95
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
;prog.bas:201: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:202: TOTAL = TOTAL + 96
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
;prog.bas:203: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:204: TOTAL = TOTAL + 97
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
;prog.bas:205: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:206: TOTAL = TOTAL + 98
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
;prog.bas:207: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:208: TOTAL = TOTAL + 99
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
;prog.bas:209: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:210: TOTAL = TOTAL + 100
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
;prog.bas:211: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:212: TOTAL = TOTAL + 101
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
;prog.bas:213: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:214: TOTAL = TOTAL + 102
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
;prog.bas:215: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:216: TOTAL = TOTAL + 103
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
;prog.bas:217: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:218: TOTAL = TOTAL + 104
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
;prog.bas:219: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:220: TOTAL = TOTAL + 105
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
;prog.bas:221: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:222: TOTAL = TOTAL + 106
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
;prog.bas:223: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:224: TOTAL = TOTAL + 107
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
;prog.bas:225: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:226: TOTAL = TOTAL + 108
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
;prog.bas:227: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:228: TOTAL = TOTAL + 109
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
;prog.bas:229: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:230: TOTAL = TOTAL + 110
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
;prog.bas:231: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:232: TOTAL = TOTAL + 111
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
;prog.bas:233: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:234: TOTAL = TOTAL + 112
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
;prog.bas:235: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:236: TOTAL = TOTAL + 113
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
;prog.bas:237: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:238: TOTAL = TOTAL + 114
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
;prog.bas:239: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:240: TOTAL = TOTAL + 115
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
;prog.bas:241: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:242: TOTAL = TOTAL + 116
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
;prog.bas:243: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:244: TOTAL = TOTAL + 117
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
;prog.bas:245: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:246: TOTAL = TOTAL + 118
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
;prog.bas:247: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:248: TOTAL = TOTAL + 119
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
;prog.bas:249: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:250: TOTAL = TOTAL + 120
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
;prog.bas:251: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:252: TOTAL = TOTAL + 121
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
;prog.bas:253: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:254: TOTAL = TOTAL + 122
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
;prog.bas:255: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:256: TOTAL = TOTAL + 123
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
;prog.bas:257: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:258: TOTAL = TOTAL + 124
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
;prog.bas:259: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:260: TOTAL = TOTAL + 125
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
;prog.bas:261: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:262: TOTAL = TOTAL + 126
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
;prog.bas:263: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:264: TOTAL = TOTAL + 127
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
;prog.bas:265: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:266: TOTAL = TOTAL + 128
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
;prog.bas:267: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:268: TOTAL = TOTAL + 129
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
;prog.bas:269: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:270: TOTAL = TOTAL + 130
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
;prog.bas:271: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:272: TOTAL = TOTAL + 131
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
;prog.bas:273: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:274: TOTAL = TOTAL + 132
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
;prog.bas:275: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:276: TOTAL = TOTAL + 133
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
;prog.bas:277: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:278: TOTAL = TOTAL + 134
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
;prog.bas:279: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:280: TOTAL = TOTAL + 135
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
;prog.bas:281: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:282: TOTAL = TOTAL + 136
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
;prog.bas:283: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:284: TOTAL = TOTAL + 137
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
;prog.bas:285: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:286: TOTAL = TOTAL + 138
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
;prog.bas:287: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:288: TOTAL = TOTAL + 139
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
;prog.bas:289: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:290: TOTAL = TOTAL + 140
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
;prog.bas:291: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:292: TOTAL = TOTAL + 141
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
;prog.bas:293: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:294: TOTAL = TOTAL + 142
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
;prog.bas:295: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:296: TOTAL = TOTAL + 143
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
;prog.bas:297: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:298: TOTAL = TOTAL + 144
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
;prog.bas:299: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:300: TOTAL = TOTAL + 145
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
;prog.bas:301: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:302: TOTAL = TOTAL + 146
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
;prog.bas:303: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:304: TOTAL = TOTAL + 147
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
;prog.bas:305: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:306: TOTAL = TOTAL + 148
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
;prog.bas:307: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:308: TOTAL = TOTAL + 149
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
;prog.bas:309: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:310: TOTAL = TOTAL + 150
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
;prog.bas:311: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:312: TOTAL = TOTAL + 151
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
;prog.bas:313: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:314: TOTAL = TOTAL + 152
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
;prog.bas:315: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:316: TOTAL = TOTAL + 153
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
;prog.bas:317: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:318: TOTAL = TOTAL + 154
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
;prog.bas:319: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:320: TOTAL = TOTAL + 155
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
;prog.bas:321: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:322: TOTAL = TOTAL + 156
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
;prog.bas:323: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:324: TOTAL = TOTAL + 157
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
;prog.bas:325: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:326: TOTAL = TOTAL + 158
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
;prog.bas:327: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:328: TOTAL = TOTAL + 159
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
;prog.bas:329: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:330: TOTAL = TOTAL + 160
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
;prog.bas:331: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:332: TOTAL = TOTAL + 161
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
;prog.bas:333: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:334: TOTAL = TOTAL + 162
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
;prog.bas:335: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:336: TOTAL = TOTAL + 163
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
;prog.bas:337: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:338: TOTAL = TOTAL + 164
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
;prog.bas:339: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:340: TOTAL = TOTAL + 165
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
;prog.bas:341: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:342: TOTAL = TOTAL + 166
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
;prog.bas:343: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:344: TOTAL = TOTAL + 167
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
;prog.bas:345: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:346: TOTAL = TOTAL + 168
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
;prog.bas:347: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:348: TOTAL = TOTAL + 169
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
;prog.bas:349: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:350: TOTAL = TOTAL + 170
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
;prog.bas:351: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:352: TOTAL = TOTAL + 171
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
;prog.bas:353: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:354: TOTAL = TOTAL + 172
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
;prog.bas:355: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:356: TOTAL = TOTAL + 173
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
;prog.bas:357: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:358: TOTAL = TOTAL + 174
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
;prog.bas:359: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:360: TOTAL = TOTAL + 175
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
;prog.bas:361: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:362: TOTAL = TOTAL + 176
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
;prog.bas:363: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:364: TOTAL = TOTAL + 177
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
;prog.bas:365: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:366: TOTAL = TOTAL + 178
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
;prog.bas:367: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:368: TOTAL = TOTAL + 179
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
;prog.bas:369: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:370: TOTAL = TOTAL + 180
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
;prog.bas:371: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:372: TOTAL = TOTAL + 181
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
;prog.bas:373: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:374: TOTAL = TOTAL + 182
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
;prog.bas:375: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:376: TOTAL = TOTAL + 183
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
;prog.bas:377: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:378: TOTAL = TOTAL + 184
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
;prog.bas:379: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:380: TOTAL = TOTAL + 185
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
;prog.bas:381: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:382: TOTAL = TOTAL + 186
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
;prog.bas:383: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:384: TOTAL = TOTAL + 187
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
;prog.bas:385: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:386: TOTAL = TOTAL + 188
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
;prog.bas:387: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:388: TOTAL = TOTAL + 189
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
;prog.bas:389: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:390: TOTAL = TOTAL + 190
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
;prog.bas:391: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:392: TOTAL = TOTAL + 191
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
;prog.bas:393: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:394: TOTAL = TOTAL + 192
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
;prog.bas:395: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:396: TOTAL = TOTAL + 193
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
;prog.bas:397: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:398: TOTAL = TOTAL + 194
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
;prog.bas:399: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:400: TOTAL = TOTAL + 195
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
;prog.bas:401: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:402: TOTAL = TOTAL + 196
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
;prog.bas:403: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:404: TOTAL = TOTAL + 197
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
;prog.bas:405: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:406: TOTAL = TOTAL + 198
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
;prog.bas:407: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:408: TOTAL = TOTAL + 199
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
;prog.bas:409: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:410: TOTAL = TOTAL + 200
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
;prog.bas:411: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:412: TOTAL = TOTAL + 201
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
;prog.bas:413: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:414: TOTAL = TOTAL + 202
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
;prog.bas:415: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:416: TOTAL = TOTAL + 203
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
;prog.bas:417: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:418: TOTAL = TOTAL + 204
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
;prog.bas:419: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:420: TOTAL = TOTAL + 205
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
;prog.bas:421: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:422: TOTAL = TOTAL + 206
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
;prog.bas:423: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:424: TOTAL = TOTAL + 207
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
;prog.bas:425: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:426: TOTAL = TOTAL + 208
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
;prog.bas:427: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:428: TOTAL = TOTAL + 209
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
;prog.bas:429: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:430: TOTAL = TOTAL + 210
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
;prog.bas:431: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:432: TOTAL = TOTAL + 211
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
;prog.bas:433: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:434: TOTAL = TOTAL + 212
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
;prog.bas:435: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:436: TOTAL = TOTAL + 213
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
;prog.bas:437: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:438: TOTAL = TOTAL + 214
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
;prog.bas:439: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:440: TOTAL = TOTAL + 215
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
;prog.bas:441: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:442: TOTAL = TOTAL + 216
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
;prog.bas:443: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:444: TOTAL = TOTAL + 217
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
;prog.bas:445: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:446: TOTAL = TOTAL + 218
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
;prog.bas:447: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:448: TOTAL = TOTAL + 219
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
;prog.bas:449: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:450: TOTAL = TOTAL + 220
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
;prog.bas:451: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:452: TOTAL = TOTAL + 221
	bcf	STATUS, C
	movlw	221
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
;prog.bas:453: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:454: TOTAL = TOTAL + 222
	bcf	STATUS, C
	movlw	222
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
;prog.bas:455: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:456: TOTAL = TOTAL + 223
	bcf	STATUS, C
	movlw	223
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
;prog.bas:457: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:458: TOTAL = TOTAL + 224
	bcf	STATUS, C
	movlw	224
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
;prog.bas:459: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:460: TOTAL = TOTAL + 225
	bcf	STATUS, C
	movlw	225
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
;prog.bas:461: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:462: TOTAL = TOTAL + 226
	bcf	STATUS, C
	movlw	226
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
;prog.bas:463: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:464: TOTAL = TOTAL + 227
	bcf	STATUS, C
	movlw	227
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
;prog.bas:465: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:466: TOTAL = TOTAL + 228
	bcf	STATUS, C
	movlw	228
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
;prog.bas:467: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:468: TOTAL = TOTAL + 229
	bcf	STATUS, C
	movlw	229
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
;prog.bas:469: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:470: TOTAL = TOTAL + 230
	bcf	STATUS, C
	movlw	230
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
;prog.bas:471: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:472: TOTAL = TOTAL + 231
	bcf	STATUS, C
	movlw	231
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
;prog.bas:473: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:474: TOTAL = TOTAL + 232
	bcf	STATUS, C
	movlw	232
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
;prog.bas:475: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:476: TOTAL = TOTAL + 233
	bcf	STATUS, C
	movlw	233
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
;prog.bas:477: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:478: TOTAL = TOTAL + 234
	bcf	STATUS, C
	movlw	234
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
;prog.bas:479: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:480: TOTAL = TOTAL + 235
	bcf	STATUS, C
	movlw	235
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
;prog.bas:481: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:482: TOTAL = TOTAL + 236
	bcf	STATUS, C
	movlw	236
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
;prog.bas:483: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:484: TOTAL = TOTAL + 237
	bcf	STATUS, C
	movlw	237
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
;prog.bas:485: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:486: TOTAL = TOTAL + 238
	bcf	STATUS, C
	movlw	238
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
;prog.bas:487: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:488: TOTAL = TOTAL + 239
	bcf	STATUS, C
	movlw	239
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
;prog.bas:489: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:490: TOTAL = TOTAL + 240
	bcf	STATUS, C
	movlw	240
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
;prog.bas:491: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:492: TOTAL = TOTAL + 241
	bcf	STATUS, C
	movlw	241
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
;prog.bas:493: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:494: TOTAL = TOTAL + 242
	bcf	STATUS, C
	movlw	242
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
;prog.bas:495: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:496: TOTAL = TOTAL + 243
	bcf	STATUS, C
	movlw	243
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
;prog.bas:497: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:498: TOTAL = TOTAL + 244
	bcf	STATUS, C
	movlw	244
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
;prog.bas:499: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:500: TOTAL = TOTAL + 245
	bcf	STATUS, C
	movlw	245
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
;prog.bas:501: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:502: TOTAL = TOTAL + 246
	bcf	STATUS, C
	movlw	246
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
;prog.bas:503: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:504: TOTAL = TOTAL + 247
	bcf	STATUS, C
	movlw	247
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
;prog.bas:505: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:506: TOTAL = TOTAL + 248
	bcf	STATUS, C
	movlw	248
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
;prog.bas:507: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:508: TOTAL = TOTAL + 249
	bcf	STATUS, C
	movlw	249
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
;prog.bas:509: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:510: TOTAL = TOTAL + 250
	bcf	STATUS, C
	movlw	250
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
;prog.bas:511: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:512: TOTAL = TOTAL + 251
	bcf	STATUS, C
	movlw	251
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
;prog.bas:513: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:514: TOTAL = TOTAL + 252
	bcf	STATUS, C
	movlw	252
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
;prog.bas:515: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:516: TOTAL = TOTAL + 253
	bcf	STATUS, C
	movlw	253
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
;prog.bas:517: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:518: TOTAL = TOTAL + 254
	bcf	STATUS, C
	movlw	254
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
;prog.bas:519: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:520: TOTAL = TOTAL + 255
	bcf	STATUS, C
	movlw	255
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
;prog.bas:521: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:522: TOTAL = TOTAL + 256
	bcf	STATUS, C
	movlw	0
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:523: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:524: TOTAL = TOTAL + 257
	bcf	STATUS, C
	movlw	1
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:525: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:526: TOTAL = TOTAL + 258
	bcf	STATUS, C
	movlw	2
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:527: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:528: TOTAL = TOTAL + 259
	bcf	STATUS, C
	movlw	3
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:529: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:530: TOTAL = TOTAL + 260
	bcf	STATUS, C
	movlw	4
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:531: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:532: TOTAL = TOTAL + 261
	bcf	STATUS, C
	movlw	5
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:533: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:534: TOTAL = TOTAL + 262
	bcf	STATUS, C
	movlw	6
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:535: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:536: TOTAL = TOTAL + 263
	bcf	STATUS, C
	movlw	7
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:537: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:538: TOTAL = TOTAL + 264
	bcf	STATUS, C
	movlw	8
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:539: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:540: TOTAL = TOTAL + 265
	bcf	STATUS, C
	movlw	9
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:541: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:542: TOTAL = TOTAL + 266
	bcf	STATUS, C
	movlw	10
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:543: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:544: TOTAL = TOTAL + 267
	bcf	STATUS, C
	movlw	11
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:545: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:546: TOTAL = TOTAL + 268
	bcf	STATUS, C
	movlw	12
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:547: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:548: TOTAL = TOTAL + 269
	bcf	STATUS, C
	movlw	13
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:549: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:550: TOTAL = TOTAL + 270
	bcf	STATUS, C
	movlw	14
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:551: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:552: TOTAL = TOTAL + 271
	bcf	STATUS, C
	movlw	15
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:553: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:554: TOTAL = TOTAL + 272
	bcf	STATUS, C
	movlw	16
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:555: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:556: TOTAL = TOTAL + 273
	bcf	STATUS, C
	movlw	17
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:557: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:558: TOTAL = TOTAL + 274
	bcf	STATUS, C
	movlw	18
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:559: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:560: TOTAL = TOTAL + 275
	bcf	STATUS, C
	movlw	19
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:561: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:562: TOTAL = TOTAL + 276
	bcf	STATUS, C
	movlw	20
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:563: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:564: TOTAL = TOTAL + 277
	bcf	STATUS, C
	movlw	21
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:565: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:566: TOTAL = TOTAL + 278
	bcf	STATUS, C
	movlw	22
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:567: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:568: TOTAL = TOTAL + 279
	bcf	STATUS, C
	movlw	23
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:569: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:570: TOTAL = TOTAL + 280
	bcf	STATUS, C
	movlw	24
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:571: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:572: TOTAL = TOTAL + 281
	bcf	STATUS, C
	movlw	25
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:573: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:574: TOTAL = TOTAL + 282
	bcf	STATUS, C
	movlw	26
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:575: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:576: TOTAL = TOTAL + 283
	bcf	STATUS, C
	movlw	27
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:577: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:578: TOTAL = TOTAL + 284
	bcf	STATUS, C
	movlw	28
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:579: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:580: TOTAL = TOTAL + 285
	bcf	STATUS, C
	movlw	29
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:581: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:582: TOTAL = TOTAL + 286
	bcf	STATUS, C
	movlw	30
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:583: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:584: TOTAL = TOTAL + 287
	bcf	STATUS, C
	movlw	31
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:585: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:586: TOTAL = TOTAL + 288
	bcf	STATUS, C
	movlw	32
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:587: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:588: TOTAL = TOTAL + 289
	bcf	STATUS, C
	movlw	33
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:589: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:590: TOTAL = TOTAL + 290
	bcf	STATUS, C
	movlw	34
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:591: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:592: TOTAL = TOTAL + 291
	bcf	STATUS, C
	movlw	35
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:593: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:594: TOTAL = TOTAL + 292
	bcf	STATUS, C
	movlw	36
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:595: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:596: TOTAL = TOTAL + 293
	bcf	STATUS, C
	movlw	37
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:597: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:598: TOTAL = TOTAL + 294
	bcf	STATUS, C
	movlw	38
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:599: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:600: TOTAL = TOTAL + 295
	bcf	STATUS, C
	movlw	39
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:601: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:602: TOTAL = TOTAL + 296
	bcf	STATUS, C
	movlw	40
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:603: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:604: TOTAL = TOTAL + 297
	bcf	STATUS, C
	movlw	41
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:605: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:606: TOTAL = TOTAL + 298
	bcf	STATUS, C
	movlw	42
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:607: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:608: TOTAL = TOTAL + 299
	bcf	STATUS, C
	movlw	43
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:609: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:610: TOTAL = TOTAL + 300
	bcf	STATUS, C
	movlw	44
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:611: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:612: TOTAL = TOTAL + 301
	bcf	STATUS, C
	movlw	45
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:613: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:614: TOTAL = TOTAL + 302
	bcf	STATUS, C
	movlw	46
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:615: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:616: TOTAL = TOTAL + 303
	bcf	STATUS, C
	movlw	47
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:617: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:618: TOTAL = TOTAL + 304
	bcf	STATUS, C
	movlw	48
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:619: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:620: TOTAL = TOTAL + 305
	bcf	STATUS, C
	movlw	49
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:621: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:622: TOTAL = TOTAL + 306
	bcf	STATUS, C
	movlw	50
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:623: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:624: TOTAL = TOTAL + 307
	bcf	STATUS, C
	movlw	51
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:625: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:626: TOTAL = TOTAL + 308
	bcf	STATUS, C
	movlw	52
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:627: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:628: TOTAL = TOTAL + 309
	bcf	STATUS, C
	movlw	53
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:629: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:630: TOTAL = TOTAL + 310
	bcf	STATUS, C
	movlw	54
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:631: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:632: TOTAL = TOTAL + 311
	bcf	STATUS, C
	movlw	55
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:633: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:634: TOTAL = TOTAL + 312
	bcf	STATUS, C
	movlw	56
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:635: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:636: TOTAL = TOTAL + 313
	bcf	STATUS, C
	movlw	57
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:637: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:638: TOTAL = TOTAL + 314
	bcf	STATUS, C
	movlw	58
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:639: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:640: TOTAL = TOTAL + 315
	bcf	STATUS, C
	movlw	59
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:641: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:642: TOTAL = TOTAL + 316
	bcf	STATUS, C
	movlw	60
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:643: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:644: TOTAL = TOTAL + 317
	bcf	STATUS, C
	movlw	61
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:645: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:646: TOTAL = TOTAL + 318
	bcf	STATUS, C
	movlw	62
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:647: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:648: TOTAL = TOTAL + 319
	bcf	STATUS, C
	movlw	63
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:649: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:650: TOTAL = TOTAL + 320
	bcf	STATUS, C
	movlw	64
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:651: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:652: TOTAL = TOTAL + 321
	bcf	STATUS, C
	movlw	65
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:653: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:654: TOTAL = TOTAL + 322
	bcf	STATUS, C
	movlw	66
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:655: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:656: TOTAL = TOTAL + 323
	bcf	STATUS, C
	movlw	67
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:657: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:658: TOTAL = TOTAL + 324
	bcf	STATUS, C
	movlw	68
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:659: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:660: TOTAL = TOTAL + 325
	bcf	STATUS, C
	movlw	69
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:661: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:662: TOTAL = TOTAL + 326
	bcf	STATUS, C
	movlw	70
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:663: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:664: TOTAL = TOTAL + 327
	bcf	STATUS, C
	movlw	71
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:665: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:666: TOTAL = TOTAL + 328
	bcf	STATUS, C
	movlw	72
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:667: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:668: TOTAL = TOTAL + 329
	bcf	STATUS, C
	movlw	73
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:669: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:670: TOTAL = TOTAL + 330
	bcf	STATUS, C
	movlw	74
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:671: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:672: TOTAL = TOTAL + 331
	bcf	STATUS, C
	movlw	75
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:673: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:674: TOTAL = TOTAL + 332
	bcf	STATUS, C
	movlw	76
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:675: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:676: TOTAL = TOTAL + 333
	bcf	STATUS, C
	movlw	77
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:677: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:678: TOTAL = TOTAL + 334
	bcf	STATUS, C
	movlw	78
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:679: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:680: TOTAL = TOTAL + 335
	bcf	STATUS, C
	movlw	79
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:681: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:682: TOTAL = TOTAL + 336
	bcf	STATUS, C
	movlw	80
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:683: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:684: TOTAL = TOTAL + 337
	bcf	STATUS, C
	movlw	81
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:685: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:686: TOTAL = TOTAL + 338
	bcf	STATUS, C
	movlw	82
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:687: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:688: TOTAL = TOTAL + 339
	bcf	STATUS, C
	movlw	83
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:689: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:690: TOTAL = TOTAL + 340
	bcf	STATUS, C
	movlw	84
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:691: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:692: TOTAL = TOTAL + 341
	bcf	STATUS, C
	movlw	85
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:693: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:694: TOTAL = TOTAL + 342
	bcf	STATUS, C
	movlw	86
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:695: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:696: TOTAL = TOTAL + 343
	bcf	STATUS, C
	movlw	87
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:697: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:698: TOTAL = TOTAL + 344
	bcf	STATUS, C
	movlw	88
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:699: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:700: TOTAL = TOTAL + 345
	bcf	STATUS, C
	movlw	89
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:701: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:702: TOTAL = TOTAL + 346
	bcf	STATUS, C
	movlw	90
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:703: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:704: TOTAL = TOTAL + 347
	bcf	STATUS, C
	movlw	91
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:705: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:706: TOTAL = TOTAL + 348
	bcf	STATUS, C
	movlw	92
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:707: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:708: TOTAL = TOTAL + 349
	bcf	STATUS, C
	movlw	93
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:709: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:710: TOTAL = TOTAL + 350
	bcf	STATUS, C
	movlw	94
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:711: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:712: TOTAL = TOTAL + 351
	bcf	STATUS, C
	movlw	95
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:713: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:714: TOTAL = TOTAL + 352
	bcf	STATUS, C
	movlw	96
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:715: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:716: TOTAL = TOTAL + 353
	bcf	STATUS, C
	movlw	97
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:717: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:718: TOTAL = TOTAL + 354
	bcf	STATUS, C
	movlw	98
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:719: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:720: TOTAL = TOTAL + 355
	bcf	STATUS, C
	movlw	99
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:721: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:722: TOTAL = TOTAL + 356
	bcf	STATUS, C
	movlw	100
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:723: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:724: TOTAL = TOTAL + 357
	bcf	STATUS, C
	movlw	101
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:725: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:726: TOTAL = TOTAL + 358
	bcf	STATUS, C
	movlw	102
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:727: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:728: TOTAL = TOTAL + 359
	bcf	STATUS, C
	movlw	103
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:729: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:730: TOTAL = TOTAL + 360
	bcf	STATUS, C
	movlw	104
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:731: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:732: TOTAL = TOTAL + 361
	bcf	STATUS, C
	movlw	105
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:733: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:734: TOTAL = TOTAL + 362
	bcf	STATUS, C
	movlw	106
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:735: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:736: TOTAL = TOTAL + 363
	bcf	STATUS, C
	movlw	107
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:737: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:738: TOTAL = TOTAL + 364
	bcf	STATUS, C
	movlw	108
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:739: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:740: TOTAL = TOTAL + 365
	bcf	STATUS, C
	movlw	109
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:741: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:742: TOTAL = TOTAL + 366
	bcf	STATUS, C
	movlw	110
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:743: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:744: TOTAL = TOTAL + 367
	bcf	STATUS, C
	movlw	111
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:745: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:746: TOTAL = TOTAL + 368
	bcf	STATUS, C
	movlw	112
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:747: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:748: TOTAL = TOTAL + 369
	bcf	STATUS, C
	movlw	113
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:749: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:750: TOTAL = TOTAL + 370
	bcf	STATUS, C
	movlw	114
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:751: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:752: TOTAL = TOTAL + 371
	bcf	STATUS, C
	movlw	115
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:753: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:754: TOTAL = TOTAL + 372
	bcf	STATUS, C
	movlw	116
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:755: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:756: TOTAL = TOTAL + 373
	bcf	STATUS, C
	movlw	117
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:757: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:758: TOTAL = TOTAL + 374
	bcf	STATUS, C
	movlw	118
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:759: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:760: TOTAL = TOTAL + 375
	bcf	STATUS, C
	movlw	119
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:761: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:762: TOTAL = TOTAL + 376
	bcf	STATUS, C
	movlw	120
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:763: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:764: TOTAL = TOTAL + 377
	bcf	STATUS, C
	movlw	121
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:765: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:766: TOTAL = TOTAL + 378
	bcf	STATUS, C
	movlw	122
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:767: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:768: TOTAL = TOTAL + 379
	bcf	STATUS, C
	movlw	123
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:769: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:770: TOTAL = TOTAL + 380
	bcf	STATUS, C
	movlw	124
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:771: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:772: TOTAL = TOTAL + 381
	bcf	STATUS, C
	movlw	125
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:773: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:774: TOTAL = TOTAL + 382
	bcf	STATUS, C
	movlw	126
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:775: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:776: TOTAL = TOTAL + 383
	bcf	STATUS, C
	movlw	127
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:777: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:778: TOTAL = TOTAL + 384
	bcf	STATUS, C
	movlw	128
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:779: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:780: TOTAL = TOTAL + 385
	bcf	STATUS, C
	movlw	129
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:781: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:782: TOTAL = TOTAL + 386
	bcf	STATUS, C
	movlw	130
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:783: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:784: TOTAL = TOTAL + 387
	bcf	STATUS, C
	movlw	131
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:785: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:786: TOTAL = TOTAL + 388
	bcf	STATUS, C
	movlw	132
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:787: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:788: TOTAL = TOTAL + 389
	bcf	STATUS, C
	movlw	133
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:789: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:790: TOTAL = TOTAL + 390
	bcf	STATUS, C
	movlw	134
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:791: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:792: TOTAL = TOTAL + 391
	bcf	STATUS, C
	movlw	135
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:793: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:794: TOTAL = TOTAL + 392
	bcf	STATUS, C
	movlw	136
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:795: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:796: TOTAL = TOTAL + 393
	bcf	STATUS, C
	movlw	137
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:797: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:798: TOTAL = TOTAL + 394
	bcf	STATUS, C
	movlw	138
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:799: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:800: TOTAL = TOTAL + 395
	bcf	STATUS, C
	movlw	139
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:801: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:802: TOTAL = TOTAL + 396
	bcf	STATUS, C
	movlw	140
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:803: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:804: TOTAL = TOTAL + 397
	bcf	STATUS, C
	movlw	141
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:805: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:806: TOTAL = TOTAL + 398
	bcf	STATUS, C
	movlw	142
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:807: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:808: TOTAL = TOTAL + 399
	bcf	STATUS, C
	movlw	143
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:809: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:810: TOTAL = TOTAL + 400
	bcf	STATUS, C
	movlw	144
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:811: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:812: TOTAL = TOTAL + 401
	bcf	STATUS, C
	movlw	145
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:813: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:814: TOTAL = TOTAL + 402
	bcf	STATUS, C
	movlw	146
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:815: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:816: TOTAL = TOTAL + 403
	bcf	STATUS, C
	movlw	147
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:817: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:818: TOTAL = TOTAL + 404
	bcf	STATUS, C
	movlw	148
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:819: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:820: TOTAL = TOTAL + 405
	bcf	STATUS, C
	movlw	149
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:821: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:822: TOTAL = TOTAL + 406
	bcf	STATUS, C
	movlw	150
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:823: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:824: TOTAL = TOTAL + 407
	bcf	STATUS, C
	movlw	151
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:825: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:826: TOTAL = TOTAL + 408
	bcf	STATUS, C
	movlw	152
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:827: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:828: TOTAL = TOTAL + 409
	bcf	STATUS, C
	movlw	153
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:829: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:830: TOTAL = TOTAL + 410
	bcf	STATUS, C
	movlw	154
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:831: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:832: TOTAL = TOTAL + 411
	bcf	STATUS, C
	movlw	155
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:833: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:834: TOTAL = TOTAL + 412
	bcf	STATUS, C
	movlw	156
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:835: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:836: TOTAL = TOTAL + 413
	bcf	STATUS, C
	movlw	157
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:837: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:838: TOTAL = TOTAL + 414
	bcf	STATUS, C
	movlw	158
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:839: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:840: TOTAL = TOTAL + 415
	bcf	STATUS, C
	movlw	159
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:841: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:842: TOTAL = TOTAL + 416
	bcf	STATUS, C
	movlw	160
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:843: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:844: TOTAL = TOTAL + 417
	bcf	STATUS, C
	movlw	161
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:845: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:846: TOTAL = TOTAL + 418
	bcf	STATUS, C
	movlw	162
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:847: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:848: TOTAL = TOTAL + 419
	bcf	STATUS, C
	movlw	163
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:849: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:850: TOTAL = TOTAL + 420
	bcf	STATUS, C
	movlw	164
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:851: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:852: TOTAL = TOTAL + 421
	bcf	STATUS, C
	movlw	165
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:853: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:854: TOTAL = TOTAL + 422
	bcf	STATUS, C
	movlw	166
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:855: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:856: TOTAL = TOTAL + 423
	bcf	STATUS, C
	movlw	167
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:857: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:858: TOTAL = TOTAL + 424
	bcf	STATUS, C
	movlw	168
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:859: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:860: TOTAL = TOTAL + 425
	bcf	STATUS, C
	movlw	169
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:861: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:862: TOTAL = TOTAL + 426
	bcf	STATUS, C
	movlw	170
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:863: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:864: TOTAL = TOTAL + 427
	bcf	STATUS, C
	movlw	171
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:865: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:866: TOTAL = TOTAL + 428
	bcf	STATUS, C
	movlw	172
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:867: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:868: TOTAL = TOTAL + 429
	bcf	STATUS, C
	movlw	173
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:869: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:870: TOTAL = TOTAL + 430
	bcf	STATUS, C
	movlw	174
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:871: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:872: TOTAL = TOTAL + 431
	bcf	STATUS, C
	movlw	175
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:873: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:874: TOTAL = TOTAL + 432
	bcf	STATUS, C
	movlw	176
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:875: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:876: TOTAL = TOTAL + 433
	bcf	STATUS, C
	movlw	177
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:877: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:878: TOTAL = TOTAL + 434
	bcf	STATUS, C
	movlw	178
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:879: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:880: TOTAL = TOTAL + 435
	bcf	STATUS, C
	movlw	179
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:881: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:882: TOTAL = TOTAL + 436
	bcf	STATUS, C
	movlw	180
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:883: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:884: TOTAL = TOTAL + 437
	bcf	STATUS, C
	movlw	181
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:885: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:886: TOTAL = TOTAL + 438
	bcf	STATUS, C
	movlw	182
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:887: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:888: TOTAL = TOTAL + 439
	bcf	STATUS, C
	movlw	183
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:889: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:890: TOTAL = TOTAL + 440
	bcf	STATUS, C
	movlw	184
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:891: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:892: TOTAL = TOTAL + 441
	bcf	STATUS, C
	movlw	185
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:893: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:894: TOTAL = TOTAL + 442
	bcf	STATUS, C
	movlw	186
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:895: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:896: TOTAL = TOTAL + 443
	bcf	STATUS, C
	movlw	187
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:897: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:898: TOTAL = TOTAL + 444
	bcf	STATUS, C
	movlw	188
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:899: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:900: TOTAL = TOTAL + 445
	bcf	STATUS, C
	movlw	189
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:901: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:902: TOTAL = TOTAL + 446
	bcf	STATUS, C
	movlw	190
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:903: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:904: TOTAL = TOTAL + 447
	bcf	STATUS, C
	movlw	191
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:905: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:906: TOTAL = TOTAL + 448
	bcf	STATUS, C
	movlw	192
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:907: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:908: TOTAL = TOTAL + 449
	bcf	STATUS, C
	movlw	193
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:909: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:910: TOTAL = TOTAL + 450
	bcf	STATUS, C
	movlw	194
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:911: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:912: TOTAL = TOTAL + 451
	bcf	STATUS, C
	movlw	195
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:913: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:914: TOTAL = TOTAL + 452
	bcf	STATUS, C
	movlw	196
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:915: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:916: TOTAL = TOTAL + 453
	bcf	STATUS, C
	movlw	197
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:917: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:918: TOTAL = TOTAL + 454
	bcf	STATUS, C
	movlw	198
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:919: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:920: TOTAL = TOTAL + 455
	bcf	STATUS, C
	movlw	199
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:921: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:922: TOTAL = TOTAL + 456
	bcf	STATUS, C
	movlw	200
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:923: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:924: TOTAL = TOTAL + 457
	bcf	STATUS, C
	movlw	201
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:925: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:926: TOTAL = TOTAL + 458
	bcf	STATUS, C
	movlw	202
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:927: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:928: TOTAL = TOTAL + 459
	bcf	STATUS, C
	movlw	203
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:929: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:930: TOTAL = TOTAL + 460
	bcf	STATUS, C
	movlw	204
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:931: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:932: TOTAL = TOTAL + 461
	bcf	STATUS, C
	movlw	205
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:933: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:934: TOTAL = TOTAL + 462
	bcf	STATUS, C
	movlw	206
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:935: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:936: TOTAL = TOTAL + 463
	bcf	STATUS, C
	movlw	207
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:937: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:938: TOTAL = TOTAL + 464
	bcf	STATUS, C
	movlw	208
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:939: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:940: TOTAL = TOTAL + 465
	bcf	STATUS, C
	movlw	209
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:941: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:942: TOTAL = TOTAL + 466
	bcf	STATUS, C
	movlw	210
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:943: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:944: TOTAL = TOTAL + 467
	bcf	STATUS, C
	movlw	211
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:945: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:946: TOTAL = TOTAL + 468
	bcf	STATUS, C
	movlw	212
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:947: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:948: TOTAL = TOTAL + 469
	bcf	STATUS, C
	movlw	213
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:949: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:950: TOTAL = TOTAL + 470
	bcf	STATUS, C
	movlw	214
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:951: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:952: TOTAL = TOTAL + 471
	bcf	STATUS, C
	movlw	215
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:953: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:954: TOTAL = TOTAL + 472
	bcf	STATUS, C
	movlw	216
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:955: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:956: TOTAL = TOTAL + 473
	bcf	STATUS, C
	movlw	217
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:957: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:958: TOTAL = TOTAL + 474
	bcf	STATUS, C
	movlw	218
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:959: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:960: TOTAL = TOTAL + 475
	bcf	STATUS, C
	movlw	219
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:961: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:962: TOTAL = TOTAL + 476
	bcf	STATUS, C
	movlw	220
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:963: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:964: TOTAL = TOTAL + 477
	bcf	STATUS, C
	movlw	221
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:965: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:966: TOTAL = TOTAL + 478
	bcf	STATUS, C
	movlw	222
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:967: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:968: TOTAL = TOTAL + 479
	bcf	STATUS, C
	movlw	223
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:969: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:970: TOTAL = TOTAL + 480
	bcf	STATUS, C
	movlw	224
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:971: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:972: TOTAL = TOTAL + 481
	bcf	STATUS, C
	movlw	225
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:973: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:974: TOTAL = TOTAL + 482
	bcf	STATUS, C
	movlw	226
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:975: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:976: TOTAL = TOTAL + 483
	bcf	STATUS, C
	movlw	227
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:977: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:978: TOTAL = TOTAL + 484
	bcf	STATUS, C
	movlw	228
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:979: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:980: TOTAL = TOTAL + 485
	bcf	STATUS, C
	movlw	229
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:981: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:982: TOTAL = TOTAL + 486
	bcf	STATUS, C
	movlw	230
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:983: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:984: TOTAL = TOTAL + 487
	bcf	STATUS, C
	movlw	231
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:985: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:986: TOTAL = TOTAL + 488
	bcf	STATUS, C
	movlw	232
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:987: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:988: TOTAL = TOTAL + 489
	bcf	STATUS, C
	movlw	233
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:989: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:990: TOTAL = TOTAL + 490
	bcf	STATUS, C
	movlw	234
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:991: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:992: TOTAL = TOTAL + 491
	bcf	STATUS, C
	movlw	235
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:993: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:994: TOTAL = TOTAL + 492
	bcf	STATUS, C
	movlw	236
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:995: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:996: TOTAL = TOTAL + 493
	bcf	STATUS, C
	movlw	237
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:997: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:998: TOTAL = TOTAL + 494
	bcf	STATUS, C
	movlw	238
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:999: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1000: TOTAL = TOTAL + 495
	bcf	STATUS, C
	movlw	239
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:1001: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1002: TOTAL = TOTAL + 496
	bcf	STATUS, C
	movlw	240
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:1003: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1004: TOTAL = TOTAL + 497
	bcf	STATUS, C
	movlw	241
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:1005: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1006: TOTAL = TOTAL + 498
	bcf	STATUS, C
	movlw	242
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:1007: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1008: TOTAL = TOTAL + 499
	bcf	STATUS, C
	movlw	243
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:1009: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:1010: TOTAL = TOTAL + 500
	bcf	STATUS, C
	movlw	244
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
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
	call	Delay_MS
;prog.bas:1013: NEXT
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
