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
I	equ	34
PAD	equ	35
PAD2	equ	36
StringPointer	equ	37
T1	equ	40
T11	equ	41
T5	equ	42
TLEN	equ	43
U3	equ	44
ULEN	equ	45

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:18: PAD = 0
	clrf	PAD
;prog.bas:19: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
;prog.bas:20: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:21: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:22: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:23: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:24: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:25: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:26: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:27: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:28: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:29: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:30: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:31: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:32: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:33: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:34: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:35: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:36: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:37: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:38: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:39: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:40: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:41: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:42: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:43: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:44: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:45: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:46: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:47: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:48: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:49: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:50: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:51: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:52: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:53: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:54: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:55: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:56: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:57: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:58: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:59: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:60: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:61: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:62: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:63: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:64: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:65: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:66: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:67: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:68: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:69: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:70: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:71: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:72: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:73: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:74: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:75: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:76: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:77: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:78: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:79: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:80: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:81: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:82: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:83: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:84: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:85: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:86: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:87: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:88: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:89: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:90: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:91: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:92: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:93: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:94: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:95: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:96: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:97: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:98: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:99: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:100: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:101: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:102: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:103: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:104: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:105: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:106: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:107: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:108: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:109: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:110: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:111: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:112: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:113: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:114: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:115: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:116: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:117: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:118: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:119: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:120: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:121: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:122: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:123: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:124: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:125: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:126: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:127: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:128: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:129: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:130: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:131: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:132: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:133: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:134: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:135: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:136: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:137: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:138: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:139: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:140: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:141: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:142: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:143: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:144: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:145: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:146: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:147: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:148: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:149: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:150: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:151: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:152: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:153: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:154: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:155: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:156: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:157: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:158: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:159: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:160: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:161: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:162: PAD = PAD + 1 : PAD2 = PAD2 + 5
	incf	PAD,F
	addwf	PAD2,F
;prog.bas:163: TEXT$ = "Hello World"
	movlw	227
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	12
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:164: OTHER$ = "XYZ"
	movlw	222
	movwf	FSR
	clrf	StringPointer
SysReadString2		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString2
;prog.bas:165: TLEN = TEXT(0)
	movlw	227
	movwf	FSR
	movf	INDF,W
	movwf	TLEN
;prog.bas:166: T1 = TEXT(1)
	incf	FSR,F
	movf	INDF,W
	movwf	T1
;prog.bas:167: T5 = TEXT(5)
	movlw	232
	movwf	FSR
	movf	INDF,W
	movwf	T5
;prog.bas:168: T11 = TEXT(11)
	movlw	238
	movwf	FSR
	movf	INDF,W
	movwf	T11
;prog.bas:169: ULEN = OTHER(0)
	movlw	222
	movwf	FSR
	movf	INDF,W
	movwf	ULEN
;prog.bas:170: U3 = OTHER(3)
	movlw	225
	movwf	FSR
	movf	INDF,W
	movwf	U3
;prog.bas:171: CHECKSUM = 0
	clrf	CHECKSUM_H
	clrf	CHECKSUM
;prog.bas:172: FOR I = 1 TO TLEN
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:173: CHECKSUM = CHECKSUM + TEXT(I)
	movf	I,W
	addlw	227
	movwf	FSR
	movf	INDF,W
	addwf	CHECKSUM,F
	btfsc	STATUS,C
	incf	CHECKSUM_H,F
;prog.bas:174: NEXT
	movf	TLEN,W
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
	retlw	11
	retlw	72	;H
	retlw	101	;e
	retlw	108	;l
	retlw	108	;l
	retlw	111	;o
	retlw	32	; 
	retlw	87	;W
	retlw	111	;o
	retlw	114	;r
	retlw	108	;l
	retlw	100	;d
	return	
		
StringLookup2		
	movlw	high SysStringTable2
	movwf	PCLATH
	movlw	low SysStringTable2
	addwf	StringPointer, W
	movwf	PCL
SysStringTable2		
	retlw	3
	retlw	88	;X
	retlw	89	;Y
	retlw	90	;Z
	return	
		

 END
