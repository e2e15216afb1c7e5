;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=12F675, r=DEC
#include <p12f675.inc>
 __CONFIG _HS_OSC & _WDT_OFF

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
SysArrayTemp1	equ	54
SYSHEXDIGIT	equ	55
SYSHEXSKIP	equ	56
SYSHEXVALUE	equ	57
SYSHEXVALUE_H	equ	58
SYSHEXWIDTH	equ	59
SysIFTemp	equ	60
SYSNUMBERCHAR	equ	61
SYSNUMBERDIGIT	equ	62
SYSNUMBERLENGTH	equ	63
SYSNUMBERPOWER	equ	64
SYSNUMBERPOWER_H	equ	65
SYSNUMBERVALUE	equ	66
SYSNUMBERVALUE_H	equ	67
SysTemp1	equ	68
V	equ	69
V_H	equ	70
ZERO1	equ	71
ZEROLEN	equ	72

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
	call	0x3FF
	banksel	OSCCAL
	movwf	OSCCAL
	movlw	7
	banksel	CMCON
	movwf	CMCON
	banksel	ANSEL
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:31: V = 65535
	movlw	255
	movwf	V_H
	movlw	255
	movwf	V
;prog.bas:32: NumberToText V
	movf	V,W
	movwf	SYSNUMBERVALUE
	movf	V_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
;prog.bas:33: MAXLEN = NumberText(0)
	movlw	89
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MAXLEN
;prog.bas:34: MAX1 = NumberText(1)
	movlw	90
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MAX1
;prog.bas:35: MAX5 = NumberText(5)
	movlw	94
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MAX5
;prog.bas:36: NumberToText 0
	clrf	SYSNUMBERVALUE_H
	clrf	SYSNUMBERVALUE
	call	NUMBERTOTEXT 
;prog.bas:37: ZEROLEN = NumberText(0)
	movlw	89
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ZEROLEN
;prog.bas:38: ZERO1 = NumberText(1)
	movlw	90
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ZERO1
;prog.bas:39: NumberToText 1005
	movlw	3
	movwf	SYSNUMBERVALUE_H
	movlw	237
	movwf	SYSNUMBERVALUE
	call	NUMBERTOTEXT 
;prog.bas:40: MIDLEN = NumberText(0)
	movlw	89
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MIDLEN
;prog.bas:41: MID2 = NumberText(2)
	movlw	91
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MID2
;prog.bas:42: MID3 = NumberText(3)
	movlw	92
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MID3
;prog.bas:43: MID4 = NumberText(4)
	movlw	93
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MID4
;prog.bas:44: BV = 200
	movlw	200
	movwf	BV
;prog.bas:45: NumberToText BV
	movf	BV,W
	movwf	SYSNUMBERVALUE
	clrw	
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
;prog.bas:46: BYTELEN = NumberText(0)
	movlw	89
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	BYTELEN
;prog.bas:47: BYTE1 = NumberText(1)
	movlw	90
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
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
	movlw	89
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEXLEN
;prog.bas:51: HEX1 = NumberText(1)
	movlw	90
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX1
;prog.bas:52: HEX2 = NumberText(2)
	movlw	91
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX2
;prog.bas:53: HEX3 = NumberText(3)
	movlw	92
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX3
;prog.bas:54: HEX4 = NumberText(4)
	movlw	93
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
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
	movlw	89
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX2LEN
;prog.bas:57: HEX21 = NumberText(1)
	movlw	90
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX21
;prog.bas:58: HEX22 = NumberText(2)
	movlw	91
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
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
	movlw	89
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX1LEN
;prog.bas:61: HEX11 = NumberText(1)
	movlw	90
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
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
	movlw	89
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEXWIDELEN
;prog.bas:64: HEXWIDE1 = NumberText(1)
	movlw	90
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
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
	movlw	4
	movwf	SysIFTemp
	movf	SYSHEXWIDTH,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	clrf	SYSHEXWIDTH
;digits.h:80: IF SysHexWidth = 0 THEN SysHexWidth = 4
	movlw	0
	subwf	SYSHEXWIDTH,W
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
	movf	SYSNUMBERLENGTH,W
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	89
	movwf	FSR
	movf	SysArrayTemp1,W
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
	movf	SYSNUMBERLENGTH,W
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	89
	movwf	FSR
	movf	SysArrayTemp1,W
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
	movlw	0
	subwf	SYSNUMBERDIGIT,W
	btfss	STATUS, Z
	goto	ENDIF3
;digits.h:70: IF SysNumberLength = 0 THEN EXIT SUB
	movlw	0
	subwf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;digits.h:71: END IF
ENDIF3		
;digits.h:72: SysNumberPut SysNumberDigit
	movf	SYSNUMBERDIGIT,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
	return	
		
;********************************************************************************
		
;digits.h:113: SUB SysNumberPut(#NR SysNumberChar)
SYSNUMBERPUT		
;digits.h:119: SysNumberChar = SysNumberChar + 48
	movlw	48
	addwf	SYSNUMBERCHAR,F
;digits.h:120: IF SysNumberChar > 57 THEN SysNumberChar = SysNumberChar + 7
	movlw	57
	movwf	SysIFTemp
	movf	SYSNUMBERCHAR,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF4
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF4		
;digits.h:121: SysNumberLength = SysNumberLength + 1
	incf	SYSNUMBERLENGTH,F
;digits.h:122: NumberText(SysNumberLength) = SysNumberChar
	movf	SYSNUMBERCHAR,W
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	89
	movwf	SysTemp1
	movf	SYSNUMBERLENGTH,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
