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
EMPTY	equ	33
HB	equ	34
K	equ	35
LAST	equ	36
READY	equ	37
SERIALREADY	equ	38
SERIALRECEIVE	equ	39
StringPointer	equ	40
SYSHEXDIGIT	equ	41
SYSHEXSKIP	equ	42
SYSHEXVALUE	equ	43
SYSHEXVALUE_H	equ	44
SYSHEXWIDTH	equ	45
SysIFTemp	equ	46
SYSNUMBERCHAR	equ	47
SYSNUMBERLENGTH	equ	48
SYSSERIALBYTE	equ	49
SYSSERIALDIGIT	equ	50
SYSSERIALHEXVALUE	equ	51
SYSSERIALHEXVALUE_H	equ	52
SYSSERIALINDEX	equ	53
SYSSERIALLENGTH	equ	54
SYSSERIALPOWER	equ	55
SYSSERIALPOWER_H	equ	56
SYSSERIALSTARTED	equ	57
SYSSERIALVALUE	equ	58
SYSSERIALVALUE_H	equ	59
SYSSERIALWIDTH	equ	60
SysSYSSERIALTEXTHandler	equ	61
SysSYSSERIALTEXTHandler_H	equ	62
SysTemp1	equ	63
SysWaitTempMS	equ	64

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:14: SerialStart 9600
	bsf	STATUS,RP0
	bcf	TRISC,6
	bsf	TRISC,7
	movlw	25
	movwf	SPBRG
	movlw	36
	movwf	TXSTA
	movlw	144
	bcf	STATUS,RP0
	movwf	RCSTA
;prog.bas:15: EMPTY = SerialReady
	call	FN_SERIALREADY
	movf	SERIALREADY,W
	movwf	EMPTY
;prog.bas:16: SerialPrint "Hi "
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
	bcf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
;prog.bas:17: SerialPrintNumber 1234
	movlw	4
	movwf	SYSSERIALVALUE_H
	movlw	210
	movwf	SYSSERIALVALUE
	call	SYSSERIALPRINTWORD 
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
	call	SYSSERIALNEWLINE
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
;FN_SERIALRECEIVE stands here, in place of its only call:
;serial.h:61: FUNCTION SerialReceive
FN_SERIALRECEIVE		
SYSSERIALRECEIVEWAIT		
;serial.h:63: SysSerialRestart
	call	SYSSERIALRESTART
	btfss	PIR1,5
	goto	SYSSERIALRECEIVEWAIT
	movf	RCREG,0
	movwf	SERIALRECEIVE
;prog.bas:27: LAST = SerialReceive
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
		
		
		
;serial.h:86: SUB SerialPrint(SysSerialText())
SERIALPRINT		
;serial.h:87: SysSerialLength = SysSerialText(0)
	movlw	0
	addwf	SysSYSSERIALTEXTHandler,W
	movwf	FSR
	movf	INDF,W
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
	movf	INDF,W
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
;NUMBERTOHEX stands here, in place of its only call:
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
;SYSNUMBERPUT stands here, in place of its only call:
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
	addlw	212
	movwf	FSR
	movf	SYSNUMBERCHAR,W
	movwf	INDF
;digits.h:94: SysHexDigitUp
	call	SYSHEXDIGITUP
	decfsz	SYSHEXWIDTH,1
	goto	SYSHEXNEXTDIGIT
;digits.h:97: NumberText(0) = SysNumberLength
	movlw	212
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
;serial.h:102: SerialPrint NumberText()
	movlw	212
	movwf	SysSYSSERIALTEXTHandler
	bcf	SysSYSSERIALTEXTHandler_H,0
	goto	SERIALPRINT
		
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
		
		
;serial.h:164: SUB SysSerialNewLine
SYSSERIALNEWLINE		
	movlw	13
;serial.h:167: SysSerialSendW
	call	SYSSERIALSENDW
	movlw	10
	goto	SYSSERIALSENDW
		
;********************************************************************************
		
;serial.h:114: SUB SysSerialPrintWord(#NR SysSerialValue AS WORD)
SYSSERIALPRINTWORD		
;serial.h:119: SysSerialStarted = 0
	clrf	SYSSERIALSTARTED
	movlw	39
	movwf	SYSSERIALPOWER_H
	movlw	16
	call	SYSSERIALDIGITW
	movlw	3
	movwf	SYSSERIALPOWER_H
	movlw	232
	call	SYSSERIALDIGITW
	clrf	SYSSERIALPOWER_H
	movlw	100
	call	SYSSERIALDIGITW
	movlw	10
	call	SYSSERIALDIGITW
	incf	SYSSERIALSTARTED,1
	movlw	1
SYSSERIALDIGITW		
	movwf	SYSSERIALPOWER
;serial.h:137: SysSerialDigit = 0
	clrf	SYSSERIALDIGIT
SYSSERIALSUBTRACT		
	movf	SYSSERIALPOWER,0
	subwf	SYSSERIALVALUE,1
	movf	SYSSERIALPOWER_H,0
	btfss	STATUS,0
	incf	SYSSERIALPOWER_H,0
	subwf	SYSSERIALVALUE_H,1
	btfss	STATUS,0
	goto	SYSSERIALRESTORE
	incf	SYSSERIALDIGIT,1
	goto	SYSSERIALSUBTRACT
SYSSERIALRESTORE		
	movf	SYSSERIALPOWER,0
	addwf	SYSSERIALVALUE,1
	movf	SYSSERIALPOWER_H,0
	btfsc	STATUS,0
	incf	SYSSERIALPOWER_H,0
	addwf	SYSSERIALVALUE_H,1
	movf	SYSSERIALDIGIT,0
	iorwf	SYSSERIALSTARTED,1
	btfsc	STATUS,2
	return	
	addlw	48
;serial.h:161: SysSerialSendW
	goto	SYSSERIALSENDW
		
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
		
;serial.h:172: SUB SysSerialSendW
SYSSERIALSENDW		
SYSSERIALSENDWWAIT		
	btfss	PIR1,4
	goto	SYSSERIALSENDWWAIT
	movwf	TXREG
	return	
		
;********************************************************************************

 END
