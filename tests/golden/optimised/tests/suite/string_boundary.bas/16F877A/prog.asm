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
CHECKSUM	equ	32
CHECKSUM_H	equ	33
FIRST	equ	34
I	equ	35
LAST	equ	36
LENGTH	equ	37
PAD	equ	38
StringPointer	equ	39

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:13: PAD = PAD + 3
	movlw	3
	addwf	PAD,F
;prog.bas:14: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:15: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:16: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:17: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:18: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:19: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:20: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:21: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:22: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:23: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:24: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:25: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:26: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:27: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:28: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:29: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:30: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:31: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:32: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:33: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:34: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:35: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:36: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:37: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:38: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:39: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:40: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:41: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:42: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:43: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:44: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:45: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:46: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:47: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:48: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:49: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:50: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:51: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:52: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:53: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:54: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:55: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:56: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:57: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:58: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:59: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:60: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:61: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:62: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:63: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:64: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:65: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:66: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:67: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:68: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:69: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:70: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:71: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:72: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:73: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:74: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:75: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:76: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:77: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:78: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:79: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:80: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:81: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:82: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:83: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:84: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:85: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:86: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:87: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:88: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:89: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:90: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:91: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:92: PAD = PAD + 3
	addwf	PAD,F
;prog.bas:93: MSG$ = "The quick brown fox jumps over a log!"
	movlw	201
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	38
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:94: LENGTH = MSG(0)
	movlw	201
	movwf	FSR
	movf	INDF,W
	movwf	LENGTH
;prog.bas:95: FIRST = MSG(1)
	incf	FSR,F
	movf	INDF,W
	movwf	FIRST
;prog.bas:96: LAST = MSG(37)
	movlw	238
	movwf	FSR
	movf	INDF,W
	movwf	LAST
;prog.bas:97: CHECKSUM = 0
	clrf	CHECKSUM_H
	clrf	CHECKSUM
;prog.bas:98: FOR I = 1 TO MSG(0)
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:99: CHECKSUM = CHECKSUM + MSG(I)
	movf	I,W
	addlw	201
	movwf	FSR
	movf	INDF,W
	addwf	CHECKSUM,F
	btfsc	STATUS,C
	incf	CHECKSUM_H,F
;prog.bas:100: NEXT
	movlw	201
	movwf	FSR
	movf	INDF,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup1		
	movlw	high SysStringTable1
	movwf	PCLATH
	movlw	low SysStringTable1
	addwf	StringPointer, W
	movwf	PCL
SysStringTable1		
	retlw	37
	retlw	84	;T
	retlw	104	;h
	retlw	101	;e
	retlw	32	; 
	retlw	113	;q
	retlw	117	;u
	retlw	105	;i
	retlw	99	;c
	retlw	107	;k
	retlw	32	; 
	retlw	98	;b
	retlw	114	;r
	retlw	111	;o
	retlw	119	;w
	retlw	110	;n
	retlw	32	; 
	retlw	102	;f
	retlw	111	;o
	retlw	120	;x
	retlw	32	; 
	retlw	106	;j
	retlw	117	;u
	retlw	109	;m
	retlw	112	;p
	retlw	115	;s
	retlw	32	; 
	retlw	111	;o
	retlw	118	;v
	retlw	101	;e
	retlw	114	;r
	retlw	32	; 
	retlw	97	;a
	retlw	32	; 
	retlw	108	;l
	retlw	111	;o
	retlw	103	;g
	retlw	33	;!
	return	
		

 END
