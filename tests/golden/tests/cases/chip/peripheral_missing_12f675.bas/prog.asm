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
ADCREAD8	equ	32
DELAYTEMP	equ	33
SERIALRECEIVE	equ	34
SYSADCCHANNEL	equ	35
SYSADCCOUNT	equ	36
SYSADCINPUT	equ	37
SYSADCMASK	equ	38
SYSADCRIGHT	equ	39
SYSADCSELECT	equ	40
SysArrayTemp1	equ	41
SYSEEPROMADDRESS	equ	42
SYSEEPROMINTCON	equ	43
SYSEEPROMVALUE	equ	44
SysIFTemp	equ	45
SYSNUMBERCHAR	equ	46
SYSNUMBERDIGIT	equ	47
SYSNUMBERLENGTH	equ	48
SYSNUMBERPOWER	equ	49
SYSNUMBERPOWER_H	equ	50
SYSNUMBERVALUE	equ	51
SYSNUMBERVALUE_H	equ	52
SYSSERIALVALUE	equ	53
SYSSERIALVALUE_H	equ	54
SysTemp1	equ	55
SysTemp2	equ	56
SysTemp3	equ	57
SysTemp4	equ	58
SysTemp5	equ	59
X	equ	60
Y	equ	61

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
;prog.bas:5: Y = ADCRead8(1)
	movlw	1
	movwf	SYSADCCHANNEL
	call	FN_ADCREAD8
	movf	ADCREAD8,W
	movwf	Y
;prog.bas:6: X = SerialReceive
	call	FN_SERIALRECEIVE
	movf	SERIALRECEIVE,W
	movwf	X
;prog.bas:7: EEPROMWrite 1, Y
	movlw	1
	movwf	SYSEEPROMADDRESS
	movf	Y,W
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
;prog.bas:8: SerialPrintNumber Y
	movf	Y,W
	movwf	SYSSERIALVALUE
	clrw	
	movwf	SYSSERIALVALUE_H
	call	SERIALPRINTNUMBER 
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;eeprom.h:17: SUB EEPROMWrite(#NR SysEEPROMAddress, SysEEPROMValue)
EEPROMWRITE		
;eeprom.h:18: EEADR = SysEEPROMAddress
	movf	SYSEEPROMADDRESS,W
	banksel	EEADR
	movwf	EEADR
;eeprom.h:19: EEDATA = SysEEPROMValue
	banksel	SYSEEPROMVALUE
	movf	SYSEEPROMVALUE,W
	banksel	EEDATA
	movwf	EEDATA
;eeprom.h:20: movf INTCON,0
	banksel	INTCON
	movf	INTCON,0
	movwf	SYSEEPROMINTCON
	bcf	INTCON,7
;eeprom.h:23: bcf EECON1,7
	banksel	EECON1
	bcf	EECON1,7
	bsf	EECON1,2
	movlw	85
	movwf	EECON2
	movlw	170
	movwf	EECON2
	bsf	EECON1,1
	bcf	EECON1,2
SYSEEPROMWRITING		
	btfsc	EECON1,1
	goto	SYSEEPROMWRITING
;eeprom.h:34: btfsc SysEEPROMIntcon,7
	banksel	SYSEEPROMINTCON
	btfsc	SYSEEPROMINTCON,7
	bsf	INTCON,7
	return	
		
;********************************************************************************
		
;adc.h:64: FUNCTION ADCRead8(SysADCChannel)
FN_ADCREAD8		
;adc.h:65: SysADCConvert SysADCChannel, 0
	movf	SYSADCCHANNEL,W
	movwf	SYSADCINPUT
	clrf	SYSADCRIGHT
	call	SYSADCCONVERT 
;adc.h:66: ADCRead8 = ADRESH
	movf	ADRESH,W
	movwf	ADCREAD8
	return	
		
;********************************************************************************
		
FN_SERIALRECEIVE		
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
		
SERIALPRINT		
	return	
		
;********************************************************************************
		
SERIALPRINTNUMBER		
	return	
		
;********************************************************************************
		
SERIALSEND		
	return	
		
;********************************************************************************
		
;adc.h:133: SUB SysADCAnalog
SYSADCANALOG		
;adc.h:137: SysADCMask = 1
	movlw	1
	movwf	SYSADCMASK
;adc.h:138: SysADCCount = SysADCInput AND 7
	movlw	7
	movwf	SysTemp1
	movf	SYSADCINPUT,W
	andwf	SysTemp1,W
	movwf	SYSADCCOUNT
;adc.h:139: DO WHILE SysADCCount > 0
SysDoLoop_S1		
	clrf	SysIFTemp
	movf	SYSADCCOUNT,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;adc.h:140: SysADCMask = SysADCMask + SysADCMask
	movf	SYSADCMASK,W
	addwf	SYSADCMASK,F
;adc.h:141: SysADCCount = SysADCCount - 1
	decf	SYSADCCOUNT,F
;adc.h:142: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
	return	
		
;********************************************************************************
		
;adc.h:76: SUB SysADCConvert(#NR SysADCInput, SysADCRight)
SYSADCCONVERT		
;adc.h:81: SysADCSelect = SysADCInput + SysADCInput
	movf	SYSADCINPUT,W
	addwf	SYSADCINPUT,W
	movwf	SYSADCSELECT
;adc.h:82: SysADCSelect = SysADCSelect + SysADCSelect
	movf	SYSADCSELECT,W
	addwf	SYSADCSELECT,F
;adc.h:102: SysADCAnalog
	call	SYSADCANALOG
;adc.h:103: ANSEL = (ANSEL AND 15) OR SysADCMask OR SysADCAnselClock
	movlw	15
	movwf	SysTemp1
	banksel	ANSEL
	movf	ANSEL,W
	banksel	SysTemp1
	andwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp2,W
	iorwf	SYSADCMASK,W
	movwf	SysTemp3
	movlw	16
	movwf	SysTemp4
	movf	SysTemp3,W
	iorwf	SysTemp4,W
	banksel	ANSEL
	movwf	ANSEL
;adc.h:104: ADCON0 = SysADCSelect + SysADCRight + 1
	banksel	SYSADCRIGHT
	movf	SYSADCRIGHT,W
	addwf	SYSADCSELECT,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	ADCON0
;adc.h:116: WAIT 20 us
	movlw	6
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
;adc.h:117: bsf ADCON0,SysADCGoBit
	bsf	ADCON0,1
SYSADCCONVERTING		
;adc.h:119: btfsc ADCON0,SysADCGoBit
	btfsc	ADCON0,1
	goto	SYSADCCONVERTING
	return	
		
;********************************************************************************
		
;adc.h:123: SUB SysADCHighPins
SYSADCHIGHPINS		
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
	goto	ENDIF1
;digits.h:70: IF SysNumberLength = 0 THEN EXIT SUB
	movlw	0
	subwf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;digits.h:71: END IF
ENDIF1		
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
	goto	ENDIF2
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF2		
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
		
SYSSERIALRESTART		
	return	
		
;********************************************************************************

 END
