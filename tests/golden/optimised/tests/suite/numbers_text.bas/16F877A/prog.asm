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
BV	equ	32
BYTE1	equ	33
BYTELEN	equ	34
HEX1	equ	35
HEX11	equ	36
HEX1LEN	equ	37
HEX2	equ	38
HEX21	equ	39
HEX22	equ	40
HEX2LEN	equ	41
HEX3	equ	42
HEX4	equ	43
HEXLEN	equ	44
HEXWIDE1	equ	45
HEXWIDELEN	equ	46
MAX1	equ	47
MAX5	equ	48
MAXLEN	equ	49
MID2	equ	50
MID3	equ	51
MID4	equ	52
MIDLEN	equ	53
SYSHEXDIGIT	equ	54
SYSHEXSKIP	equ	55
SYSHEXVALUE	equ	56
SYSHEXVALUE_H	equ	57
SYSHEXWIDTH	equ	58
SYSNUMBERCHAR	equ	59
SYSNUMBERDIGIT	equ	60
SYSNUMBERLENGTH	equ	61
SYSNUMBERPOWER	equ	62
SYSNUMBERPOWER_H	equ	63
SYSNUMBERVALUE	equ	64
SYSNUMBERVALUE_H	equ	65
SysTemp1	equ	66
V	equ	67
V_H	equ	68
ZERO1	equ	69
ZEROLEN	equ	70

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:31: V = 65535
	movlw	255
	movwf	V_H
	movwf	V
;prog.bas:32: NumberToText V
	movwf	SYSNUMBERVALUE
	movf	V_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
;prog.bas:33: MAXLEN = NumberText(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	MAXLEN
;prog.bas:34: MAX1 = NumberText(1)
	incf	FSR,F
	movf	INDF,W
	movwf	MAX1
;prog.bas:35: MAX5 = NumberText(5)
	movlw	238
	movwf	FSR
	movf	INDF,W
	movwf	MAX5
;prog.bas:36: NumberToText 0
	clrf	SYSNUMBERVALUE_H
	clrf	SYSNUMBERVALUE
	call	NUMBERTOTEXT 
;prog.bas:37: ZEROLEN = NumberText(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	ZEROLEN
;prog.bas:38: ZERO1 = NumberText(1)
	incf	FSR,F
	movf	INDF,W
	movwf	ZERO1
;prog.bas:39: NumberToText 1005
	movlw	3
	movwf	SYSNUMBERVALUE_H
	movlw	237
	movwf	SYSNUMBERVALUE
	call	NUMBERTOTEXT 
;prog.bas:40: MIDLEN = NumberText(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	MIDLEN
;prog.bas:41: MID2 = NumberText(2)
	movlw	235
	movwf	FSR
	movf	INDF,W
	movwf	MID2
;prog.bas:42: MID3 = NumberText(3)
	incf	FSR,F
	movf	INDF,W
	movwf	MID3
;prog.bas:43: MID4 = NumberText(4)
	incf	FSR,F
	movf	INDF,W
	movwf	MID4
;prog.bas:44: BV = 200
	movlw	200
	movwf	BV
;prog.bas:45: NumberToText BV
	movwf	SYSNUMBERVALUE
	clrw	
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
;prog.bas:46: BYTELEN = NumberText(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	BYTELEN
;prog.bas:47: BYTE1 = NumberText(1)
	incf	FSR,F
	movf	INDF,W
	movwf	BYTE1
;prog.bas:49: NumberToHex 0x1A2F, 4
	movlw	26
	movwf	SYSHEXVALUE_H
	movlw	47
	movwf	SYSHEXVALUE
	movlw	4
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
;prog.bas:50: HEXLEN = NumberText(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	HEXLEN
;prog.bas:51: HEX1 = NumberText(1)
	incf	FSR,F
	movf	INDF,W
	movwf	HEX1
;prog.bas:52: HEX2 = NumberText(2)
	incf	FSR,F
	movf	INDF,W
	movwf	HEX2
;prog.bas:53: HEX3 = NumberText(3)
	incf	FSR,F
	movf	INDF,W
	movwf	HEX3
;prog.bas:54: HEX4 = NumberText(4)
	incf	FSR,F
	movf	INDF,W
	movwf	HEX4
;prog.bas:55: NumberToHex 0x1A2F, 2
	movlw	26
	movwf	SYSHEXVALUE_H
	movlw	47
	movwf	SYSHEXVALUE
	movlw	2
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
;prog.bas:56: HEX2LEN = NumberText(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	HEX2LEN
;prog.bas:57: HEX21 = NumberText(1)
	incf	FSR,F
	movf	INDF,W
	movwf	HEX21
;prog.bas:58: HEX22 = NumberText(2)
	incf	FSR,F
	movf	INDF,W
	movwf	HEX22
;prog.bas:59: NumberToHex 0x1A2F, 1
	movlw	26
	movwf	SYSHEXVALUE_H
	movlw	47
	movwf	SYSHEXVALUE
	movlw	1
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
;prog.bas:60: HEX1LEN = NumberText(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	HEX1LEN
;prog.bas:61: HEX11 = NumberText(1)
	incf	FSR,F
	movf	INDF,W
	movwf	HEX11
;prog.bas:62: NumberToHex 0x0A2F, 9
	movlw	10
	movwf	SYSHEXVALUE_H
	movlw	47
	movwf	SYSHEXVALUE
	movlw	9
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
;prog.bas:63: HEXWIDELEN = NumberText(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	HEXWIDELEN
;prog.bas:64: HEXWIDE1 = NumberText(1)
	incf	FSR,F
	movf	INDF,W
	movwf	HEXWIDE1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;digits.h:75: SUB NumberToHex(#NR SysHexValue AS WORD, SysHexWidth)
NUMBERTOHEX		
;digits.h:78: SysNumberLength = 0
	clrf	SYSNUMBERLENGTH
;digits.h:79: IF SysHexWidth > 4 THEN SysHexWidth = 0
	movf	SYSHEXWIDTH,W
	sublw	4
	btfss	STATUS, C
	clrf	SYSHEXWIDTH
;digits.h:80: IF SysHexWidth = 0 THEN SysHexWidth = 4
	movf	SYSHEXWIDTH,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	4
	movwf	SYSHEXWIDTH
ENDIF2		
;digits.h:81: SysHexSkip = 4 - SysHexWidth
	movlw	4
	movwf	SysTemp1
	movf	SYSHEXWIDTH,W
	subwf	SysTemp1,W
	movwf	SYSHEXSKIP
SYSHEXSKIPDIGIT		
	movf	SYSHEXSKIP,1
	btfsc	STATUS,2
	goto	SYSHEXNEXTDIGIT
;digits.h:86: SysHexDigitUp
	call	SYSHEXDIGITUP
	decf	SYSHEXSKIP,1
	goto	SYSHEXSKIPDIGIT
SYSHEXNEXTDIGIT		
	swapf	SYSHEXVALUE_H,0
	andlw	15
	movwf	SYSHEXDIGIT
;digits.h:93: SysNumberPut SysHexDigit
	movf	SYSHEXDIGIT,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
;digits.h:94: SysHexDigitUp
	call	SYSHEXDIGITUP
	decfsz	SYSHEXWIDTH,1
	goto	SYSHEXNEXTDIGIT
;digits.h:97: NumberText(0) = SysNumberLength
	movlw	233
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
	return	
		
;********************************************************************************
		
;digits.h:32: SUB NumberToText(#NR SysNumberValue AS WORD)
NUMBERTOTEXT		
;digits.h:35: SysNumberLength = 0
	clrf	SYSNUMBERLENGTH
;digits.h:36: SysNumberDigitOf 10000
	movlw	39
	movwf	SYSNUMBERPOWER_H
	movlw	16
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:37: SysNumberDigitOf 1000
	movlw	3
	movwf	SYSNUMBERPOWER_H
	movlw	232
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:38: SysNumberDigitOf 100
	clrf	SYSNUMBERPOWER_H
	movlw	100
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:39: SysNumberDigitOf 10
	clrf	SYSNUMBERPOWER_H
	movlw	10
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:40: SysNumberPut SysNumberValue
	movf	SYSNUMBERVALUE,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
;digits.h:41: NumberText(0) = SysNumberLength
	movlw	233
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
	return	
		
;********************************************************************************
		
;digits.h:100: SUB SysHexDigitUp
SYSHEXDIGITUP		
	swapf	SYSHEXVALUE_H,0
	andlw	240
	movwf	SYSHEXVALUE_H
	swapf	SYSHEXVALUE,0
	andlw	15
	iorwf	SYSHEXVALUE_H,1
	swapf	SYSHEXVALUE,0
	andlw	240
	movwf	SYSHEXVALUE
	return	
		
;********************************************************************************
		
;digits.h:44: SUB SysNumberDigitOf(#NR SysNumberPower AS WORD)
SYSNUMBERDIGITOF		
;digits.h:47: SysNumberDigit = 0
	clrf	SYSNUMBERDIGIT
SYSNUMBERDIGITTRY		
	movf	SYSNUMBERPOWER_H,0
	subwf	SYSNUMBERVALUE_H,0
	btfss	STATUS,0
	goto	SYSNUMBERDIGITFOUND
	btfss	STATUS,2
	goto	SYSNUMBERDIGITTAKE
	movf	SYSNUMBERPOWER,0
	subwf	SYSNUMBERVALUE,0
	btfss	STATUS,0
	goto	SYSNUMBERDIGITFOUND
SYSNUMBERDIGITTAKE		
	movf	SYSNUMBERPOWER,0
	subwf	SYSNUMBERVALUE,1
	btfss	STATUS,0
	decf	SYSNUMBERVALUE_H,1
	movf	SYSNUMBERPOWER_H,0
	subwf	SYSNUMBERVALUE_H,1
	incf	SYSNUMBERDIGIT,1
	goto	SYSNUMBERDIGITTRY
SYSNUMBERDIGITFOUND		
;digits.h:69: IF SysNumberDigit = 0 THEN
	movf	SYSNUMBERDIGIT,W
	btfss	STATUS, Z
	goto	ENDIF3
;digits.h:70: IF SysNumberLength = 0 THEN EXIT SUB
	movf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;digits.h:71: END IF
ENDIF3		
;digits.h:72: SysNumberPut SysNumberDigit
	movf	SYSNUMBERDIGIT,W
	movwf	SYSNUMBERCHAR
	goto	SYSNUMBERPUT
		
;********************************************************************************
		
;digits.h:113: SUB SysNumberPut(#NR SysNumberChar)
SYSNUMBERPUT		
;digits.h:119: SysNumberChar = SysNumberChar + 48
	movlw	48
	addwf	SYSNUMBERCHAR,F
;digits.h:120: IF SysNumberChar > 57 THEN SysNumberChar = SysNumberChar + 7
	movf	SYSNUMBERCHAR,W
	sublw	57
	btfsc	STATUS, C
	goto	ENDIF4
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF4		
;digits.h:121: SysNumberLength = SysNumberLength + 1
	incf	SYSNUMBERLENGTH,F
;digits.h:122: NumberText(SysNumberLength) = SysNumberChar
	movf	SYSNUMBERLENGTH,W
	addlw	233
	movwf	FSR
	movf	SYSNUMBERCHAR,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
