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
DELAYTEMP2	equ	33
EMPTY	equ	34
HB	equ	35
K	equ	36
LAST	equ	37
READY	equ	38
SERIALREADY	equ	39
SERIALRECEIVE	equ	40
StringPointer	equ	41
SysArrayTemp1	equ	42
SYSHEXDIGIT	equ	43
SYSHEXSKIP	equ	44
SYSHEXVALUE	equ	45
SYSHEXVALUE_H	equ	46
SYSHEXWIDTH	equ	47
SysIFTemp	equ	48
SYSNUMBERCHAR	equ	49
SYSNUMBERDIGIT	equ	50
SYSNUMBERLENGTH	equ	51
SYSNUMBERPOWER	equ	52
SYSNUMBERPOWER_H	equ	53
SYSNUMBERVALUE	equ	54
SYSNUMBERVALUE_H	equ	55
SYSSERIALBYTE	equ	56
SYSSERIALHEXVALUE	equ	57
SYSSERIALHEXVALUE_H	equ	58
SYSSERIALINDEX	equ	59
SYSSERIALLENGTH	equ	60
SYSSERIALMODE	equ	61
SYSSERIALRATE	equ	62
SYSSERIALVALUE	equ	63
SYSSERIALVALUE_H	equ	64
SYSSERIALWIDTH	equ	65
SysSYSSERIALTEXTHandler	equ	66
SysSYSSERIALTEXTHandler_H	equ	67
SysTemp1	equ	68
SysTemp2	equ	69
SysWaitTempMS	equ	70

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	bcf	STATUS,RP0

;********************************************************************************

;Start of the main program
;prog.bas:14: SerialStart 9600
	movlw	25
	movwf	SYSSERIALRATE
	movlw	36
	movwf	SYSSERIALMODE
	call	SYSSERIALSTART 
;prog.bas:15: EMPTY = SerialReady
	call	FN_SERIALREADY
	movf	SERIALREADY,W
	movwf	EMPTY
;prog.bas:16: SerialPrint "Hi "
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	219
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
;prog.bas:17: SerialPrintNumber 1234
	movlw	4
	movwf	SYSSERIALVALUE_H
	movlw	210
	movwf	SYSSERIALVALUE
	call	SERIALPRINTNUMBER 
;prog.bas:18: SerialSend 32
	movlw	32
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
;prog.bas:19: SerialPrintHex 0xBEEF, 4
	movlw	190
	movwf	SYSSERIALHEXVALUE_H
	movlw	239
	movwf	SYSSERIALHEXVALUE
	movlw	4
	movwf	SYSSERIALWIDTH
	call	SERIALPRINTHEX 
;prog.bas:20: SerialSend 32
	movlw	32
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
;prog.bas:21: HB = 15
	movlw	15
	movwf	HB
;prog.bas:22: SerialPrintHex HB, 2
	movwf	SYSSERIALHEXVALUE
	clrw	
	movwf	SYSSERIALHEXVALUE_H
	movlw	2
	movwf	SYSSERIALWIDTH
	call	SERIALPRINTHEX 
;prog.bas:23: SerialNewLine
	call	SERIALNEWLINE
;prog.bas:24: WAIT UNTIL SerialReady
SysFnLoop1		
SysDoLoop_S1		
	call	FN_SERIALREADY
	movf	SERIALREADY,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysDoLoop_E1
	goto	SysFnLoop1
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:25: READY = SerialReady
	call	FN_SERIALREADY
	movf	SERIALREADY,W
	movwf	READY
;prog.bas:26: FOR K = 1 TO 3
	clrf	K
SysForLoop1		
	incf	K,F
;prog.bas:27: LAST = SerialReceive
	call	FN_SERIALRECEIVE
	movf	SERIALRECEIVE,W
	movwf	LAST
;prog.bas:28: SerialSend 91
	movlw	91
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
;prog.bas:29: SerialSend LAST + 1
	movlw	1
	addwf	LAST,W
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
;prog.bas:30: SerialSend 93
	movlw	93
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
;prog.bas:31: NEXT
	movlw	3
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:32: WAIT 5 ms
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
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
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable1		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	32	; 
	return	
		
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
		
;serial.h:70: FUNCTION SerialReady
FN_SERIALREADY		
;serial.h:71: SysSerialRestart
	call	SYSSERIALRESTART
;serial.h:72: SerialReady = 0
	clrf	SERIALREADY
	btfsc	PIR1,5
	decf	SERIALREADY,1
	return	
		
;********************************************************************************
		
;serial.h:61: FUNCTION SerialReceive
FN_SERIALRECEIVE		
SYSSERIALRECEIVEWAIT		
;serial.h:63: SysSerialRestart
	call	SYSSERIALRESTART
	btfss	PIR1,5
	goto	SYSSERIALRECEIVEWAIT
	movf	RCREG,0
	movwf	SERIALRECEIVE
	return	
		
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
	goto	ENDIF3
	movlw	4
	movwf	SYSHEXWIDTH
ENDIF3		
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
	bsf	STATUS, IRP
	movlw	212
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
	bsf	STATUS, IRP
	movlw	212
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
;serial.h:105: SUB SerialNewLine
SERIALNEWLINE		
;serial.h:106: SerialSend 13
	movlw	13
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
;serial.h:107: SerialSend 10
	movlw	10
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
	return	
		
;********************************************************************************
		
;serial.h:86: SUB SerialPrint(SysSerialText())
SERIALPRINT		
;serial.h:87: SysSerialLength = SysSerialText(0)
	movlw	0
	addwf	SysSYSSERIALTEXTHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSYSSERIALTEXTHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SYSSERIALLENGTH
;serial.h:88: SysSerialIndex = 0
	clrf	SYSSERIALINDEX
;serial.h:89: DO WHILE SysSerialIndex < SysSerialLength
SysDoLoop_S2		
	movf	SYSSERIALLENGTH,W
	subwf	SYSSERIALINDEX,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
;serial.h:90: SysSerialIndex = SysSerialIndex + 1
	incf	SYSSERIALINDEX,F
;serial.h:91: SerialSend SysSerialText(SysSerialIndex)
	movf	SYSSERIALINDEX,W
	addwf	SysSYSSERIALTEXTHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSYSSERIALTEXTHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
;serial.h:92: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
	return	
		
;********************************************************************************
		
;serial.h:100: SUB SerialPrintHex(#NR SysSerialHexValue AS WORD, SysSerialWidth)
SERIALPRINTHEX		
;serial.h:101: NumberToHex SysSerialHexValue, SysSerialWidth
	movf	SYSSERIALHEXVALUE,W
	movwf	SYSHEXVALUE
	movf	SYSSERIALHEXVALUE_H,W
	movwf	SYSHEXVALUE_H
	movf	SYSSERIALWIDTH,W
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
;serial.h:102: SerialPrint NumberText()
	movlw	212
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
	return	
		
;********************************************************************************
		
;serial.h:95: SUB SerialPrintNumber(#NR SysSerialValue AS WORD)
SERIALPRINTNUMBER		
;serial.h:96: NumberToText SysSerialValue
	movf	SYSSERIALVALUE,W
	movwf	SYSNUMBERVALUE
	movf	SYSSERIALVALUE_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
;serial.h:97: SerialPrint NumberText()
	movlw	212
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
	return	
		
;********************************************************************************
		
;serial.h:53: SUB SerialSend(#NR SysSerialByte)
SERIALSEND		
SYSSERIALSENDWAIT		
	btfss	PIR1,4
	goto	SYSSERIALSENDWAIT
	movf	SYSSERIALBYTE,0
	movwf	TXREG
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
	goto	ENDIF4
;digits.h:70: IF SysNumberLength = 0 THEN EXIT SUB
	movf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;digits.h:71: END IF
ENDIF4		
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
	movf	SYSNUMBERCHAR,W
	sublw	57
	btfsc	STATUS, C
	goto	ENDIF5
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF5		
;digits.h:121: SysNumberLength = SysNumberLength + 1
	incf	SYSNUMBERLENGTH,F
;digits.h:122: NumberText(SysNumberLength) = SysNumberChar
	movf	SYSNUMBERCHAR,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	212
	movwf	SysTemp1
	movf	SYSNUMBERLENGTH,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
;serial.h:77: SUB SysSerialRestart
SYSSERIALRESTART		
	btfss	RCSTA,1
	goto	SYSSERIALRUNNING
	bcf	RCSTA,4
	bsf	RCSTA,4
SYSSERIALRUNNING		
	return	
		
;********************************************************************************
		
;serial.h:44: SUB SysSerialStart(#NR SysSerialRate, SysSerialMode)
SYSSERIALSTART		
;serial.h:46: DIR SysSerialTxPin OUT
	banksel	TRISC
	bcf	TRISC,6
;serial.h:47: DIR SysSerialRxPin IN
	bsf	TRISC,7
;serial.h:48: SPBRG = SysSerialRate
	banksel	SYSSERIALRATE
	movf	SYSSERIALRATE,W
	banksel	SPBRG
	movwf	SPBRG
;serial.h:49: TXSTA = SysSerialMode
	banksel	SYSSERIALMODE
	movf	SYSSERIALMODE,W
	banksel	TXSTA
	movwf	TXSTA
;serial.h:50: RCSTA = 0x90
	movlw	0X90
	banksel	RCSTA
	movwf	RCSTA
	return	
		
;********************************************************************************

 END
