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
COUNT	equ	32
COUNT_H	equ	33
DELAYTEMP	equ	34
LCDADDRESS	equ	35
LCDBITS	equ	36
LCDBYTE	equ	37
LCDCOLUMN	equ	38
LCDHIGH	equ	39
LCDINDEX	equ	40
LCDNUMBER	equ	41
LCDNUMBER_H	equ	42
LCDOUT	equ	43
LCDROW	equ	44
StringPointer	equ	45
SYSCALCTEMPA	equ	46
SYSCALCTEMPA_H	equ	47
SYSCALCTEMPB	equ	48
SYSCALCTEMPB_H	equ	49
SYSCALCTEMPX	equ	50
SYSCALCTEMPX_H	equ	51
SysDivLoop	equ	52
SysLCDTEXTHandler	equ	53
SysLCDTEXTHandler_H	equ	54
SYSNUMBERCHAR	equ	55
SYSNUMBERDIGIT	equ	56
SYSNUMBERLENGTH	equ	57
SYSNUMBERPOWER	equ	58
SYSNUMBERPOWER_H	equ	59
SYSNUMBERVALUE	equ	60
SYSNUMBERVALUE_H	equ	61
SysTemp1	equ	62
SysWaitTempMS	equ	63

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;lcd_counter.bas:7: LCDInit
;LCDINIT stands here, in place of its only call:
;lcd.h:33: sub LCDInit
LCDINIT		
;lcd.h:34: DIR LCD_RS OUT
	banksel	TRISB
	bcf	TRISB,2
;lcd.h:35: DIR LCD_E OUT
	bcf	TRISB,3
;lcd.h:36: DIR LCD_D4 OUT
	bcf	TRISB,4
;lcd.h:37: DIR LCD_D5 OUT
	bcf	TRISB,5
;lcd.h:38: DIR LCD_D6 OUT
	bcf	TRISB,6
;lcd.h:39: DIR LCD_D7 OUT
	bcf	TRISB,7
;lcd.h:40: SET LCD_RS OFF
	banksel	PORTB
	bcf	PORTB,2
;lcd.h:41: SET LCD_E OFF
	bcf	PORTB,3
;lcd.h:42: WAIT 40 ms
	movlw	40
	movwf	SysWaitTempMS
	call	Delay_MS
;lcd.h:44: LCDNibble 3
	movlw	3
	movwf	LCDBITS
	call	LCDNIBBLE 
;lcd.h:45: WAIT 5 ms
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;lcd.h:46: LCDNibble 3
	movlw	3
	movwf	LCDBITS
	call	LCDNIBBLE 
;lcd.h:47: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;lcd.h:48: LCDNibble 3
	movlw	3
	movwf	LCDBITS
	call	LCDNIBBLE 
;lcd.h:49: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;lcd.h:50: LCDNibble 2
	movlw	2
	movwf	LCDBITS
	call	LCDNIBBLE 
;lcd.h:51: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;lcd.h:53: LCDCommand 0x28
	movlw	0X28
	movwf	LCDBYTE
	call	LCDCOMMAND 
;lcd.h:54: LCDCommand 0x0C
	movlw	0X0C
	movwf	LCDBYTE
	call	LCDCOMMAND 
;lcd.h:55: LCDClear
;LCDCLEAR stands here, in place of its only call:
;lcd.h:59: sub LCDClear
LCDCLEAR		
;lcd.h:60: LCDCommand 1
	movlw	1
	movwf	LCDBYTE
	call	LCDCOMMAND 
;lcd.h:61: WAIT 2 ms
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;lcd.h:56: LCDCommand 0x06
	movlw	0X06
	movwf	LCDBYTE
	call	LCDCOMMAND 
;lcd_counter.bas:8: LCDPrint "Count:"
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	7
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	219
	movwf	SysLCDTEXTHandler
	bcf	SysLCDTEXTHandler_H,0
	call	LCDPRINT 
;lcd_counter.bas:9: LCDLocate 1, 0
	movlw	1
	movwf	LCDROW
	clrf	LCDCOLUMN
	call	LCDLOCATE 
;lcd_counter.bas:10: LCDPrint "Seconds:"
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString2		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	9
	btfss	STATUS, Z
	goto	SysReadString2
	movlw	219
	movwf	SysLCDTEXTHandler
	bcf	SysLCDTEXTHandler_H,0
	call	LCDPRINT 
;lcd_counter.bas:11: COUNT = 0
	clrf	COUNT_H
	clrf	COUNT
;lcd_counter.bas:12: DO
SysDoLoop_S1		
;lcd_counter.bas:13: LCDLocate 0, 7
	clrf	LCDROW
	movlw	7
	movwf	LCDCOLUMN
	call	LCDLOCATE 
;lcd_counter.bas:14: LCDPrintNumber COUNT
	movf	COUNT,W
	movwf	LCDNUMBER
	movf	COUNT_H,W
	movwf	LCDNUMBER_H
	call	LCDPRINTNUMBER 
;lcd_counter.bas:15: LCDLocate 1, 9
	movlw	1
	movwf	LCDROW
	movlw	9
	movwf	LCDCOLUMN
	call	LCDLOCATE 
;lcd_counter.bas:16: LCDPrintNumber COUNT / 10
	movf	COUNT,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	movf	COUNT_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
;SYSDIVSUB16 stands here, in place of its only call:
;math.h:98: SUB SysDivSub16
SYSDIVSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSDIV16STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,0
	btfss	STATUS,2
	goto	SYSDIV16FITS
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
	bsf	STATUS,0
SYSDIV16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
;lcd_counter.bas:16: LCDPrintNumber COUNT / 10
	movf	SYSCALCTEMPA_H,W
	movwf	LCDNUMBER_H
	movf	SYSCALCTEMPA,W
	movwf	LCDNUMBER
	call	LCDPRINTNUMBER 
;lcd_counter.bas:17: COUNT = COUNT + 1
	incf	COUNT,F
	btfsc	STATUS,Z
	incf	COUNT_H,F
;lcd_counter.bas:18: WAIT 100 ms
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
;lcd_counter.bas:19: LOOP
	goto	SysDoLoop_S1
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
	retlw	6
	retlw	67	;C
	retlw	111	;o
	retlw	117	;u
	retlw	110	;n
	retlw	116	;t
	retlw	58	;
	return	
		
StringLookup2		
	movlw	high SysStringTable2
	movwf	PCLATH
	movlw	low SysStringTable2
	addwf	StringPointer, W
	movwf	PCL
SysStringTable2		
	retlw	8
	retlw	83	;S
	retlw	101	;e
	retlw	99	;c
	retlw	111	;o
	retlw	110	;n
	retlw	100	;d
	retlw	115	;s
	retlw	58	;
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
		
		
;lcd.h:94: sub LCDCommand(#NR LCDByte)
LCDCOMMAND		
;lcd.h:95: SET LCD_RS OFF
	bcf	PORTB,2
;lcd.h:96: LCDSendByte LCDByte
	movf	LCDBYTE,W
	movwf	LCDOUT
	goto	LCDSENDBYTE
		
;********************************************************************************
		
		
;lcd.h:64: sub LCDLocate(#NR LCDRow, LCDColumn)
LCDLOCATE		
;lcd.h:66: LCDAddress = LCDColumn
	movf	LCDCOLUMN,W
	movwf	LCDADDRESS
;lcd.h:67: IF LCDRow = 1 THEN LCDAddress = LCDColumn + 64
	decf	LCDROW,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	64
	addwf	LCDCOLUMN,W
	movwf	LCDADDRESS
ENDIF1		
;lcd.h:68: IF LCDRow = 2 THEN LCDAddress = LCDColumn + 20
	movlw	2
	subwf	LCDROW,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	20
	addwf	LCDCOLUMN,W
	movwf	LCDADDRESS
ENDIF2		
;lcd.h:69: IF LCDRow = 3 THEN LCDAddress = LCDColumn + 84
	movlw	3
	subwf	LCDROW,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	84
	addwf	LCDCOLUMN,W
	movwf	LCDADDRESS
ENDIF3		
;lcd.h:70: LCDCommand LCDAddress OR 128
	movlw	128
	movwf	SysTemp1
	movf	LCDADDRESS,W
	iorwf	SysTemp1,W
	movwf	LCDBYTE
	goto	LCDCOMMAND
		
;********************************************************************************
		
;lcd.h:109: sub LCDNibble(#NR LCDBits)
LCDNIBBLE		
;lcd.h:110: LCD_D4 = LCDBits.0
	clrf	SysTemp1
	btfsc	LCDBITS,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,4
	btfss	STATUS, Z
	bsf	PORTB,4
;lcd.h:111: LCD_D5 = LCDBits.1
	clrf	SysTemp1
	btfsc	LCDBITS,1
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,5
	btfss	STATUS, Z
	bsf	PORTB,5
;lcd.h:112: LCD_D6 = LCDBits.2
	clrf	SysTemp1
	btfsc	LCDBITS,2
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,6
	btfss	STATUS, Z
	bsf	PORTB,6
;lcd.h:113: LCD_D7 = LCDBits.3
	clrf	SysTemp1
	btfsc	LCDBITS,3
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,7
	btfss	STATUS, Z
	bsf	PORTB,7
;lcd.h:114: SET LCD_E ON
	bsf	PORTB,3
	nop	
	nop	
;lcd.h:117: SET LCD_E OFF
	bcf	PORTB,3
	return	
		
;********************************************************************************
		
;lcd.h:73: sub LCDPrint(LCDText())
LCDPRINT		
;lcd.h:74: FOR LCDIndex = 1 TO LCDText(0)
	clrf	LCDINDEX
SysForLoop1		
	incf	LCDINDEX,F
;lcd.h:75: LCDWrite LCDText(LCDIndex)
	movf	LCDINDEX,W
	addwf	SysLCDTEXTHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	LCDBYTE
;LCDWRITE stands here, in place of its only call:
;lcd.h:89: sub LCDWrite(#NR LCDByte)
LCDWRITE		
;lcd.h:90: SET LCD_RS ON
	bsf	PORTB,2
;lcd.h:91: LCDSendByte LCDByte
	movf	LCDBYTE,W
	movwf	LCDOUT
	call	LCDSENDBYTE 
;lcd.h:76: NEXT
	movlw	0
	addwf	SysLCDTEXTHandler,W
	movwf	FSR
	movf	INDF,W
	subwf	LCDINDEX,W
	btfss	STATUS, C
	goto	SysForLoop1
	return	
		
;********************************************************************************
		
;lcd.h:79: sub LCDPrintNumber(#NR LCDNumber AS WORD)
LCDPRINTNUMBER		
;lcd.h:80: NumberToText LCDNumber
	movf	LCDNUMBER,W
	movwf	SYSNUMBERVALUE
	movf	LCDNUMBER_H,W
	movwf	SYSNUMBERVALUE_H
;NUMBERTOTEXT stands here, in place of its only call:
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
	movlw	212
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
;lcd.h:81: LCDPrint NumberText()
	movlw	212
	movwf	SysLCDTEXTHandler
	bcf	SysLCDTEXTHandler_H,0
	goto	LCDPRINT
		
;********************************************************************************
		
;lcd.h:100: sub LCDSendByte(#NR LCDOut)
LCDSENDBYTE		
;lcd.h:101: LCDHigh = LCDOut
	movf	LCDOUT,W
	movwf	LCDHIGH
	swapf	LCDHIGH,F
;lcd.h:103: LCDNibble LCDHigh
	movf	LCDHIGH,W
	movwf	LCDBITS
	call	LCDNIBBLE 
;lcd.h:104: LCDNibble LCDOut
	movf	LCDOUT,W
	movwf	LCDBITS
	call	LCDNIBBLE 
;lcd.h:105: WAIT 50 us
	movlw	16
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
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
	goto	ENDIF5
;digits.h:70: IF SysNumberLength = 0 THEN EXIT SUB
	movf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;digits.h:71: END IF
ENDIF5		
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
	goto	ENDIF6
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF6		
;digits.h:121: SysNumberLength = SysNumberLength + 1
	incf	SYSNUMBERLENGTH,F
;digits.h:122: NumberText(SysNumberLength) = SysNumberChar
	movf	SYSNUMBERLENGTH,W
	addlw	212
	movwf	FSR
	movf	SYSNUMBERCHAR,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
