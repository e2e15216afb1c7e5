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
SYSEEPROMADDRESS	equ	41
SYSEEPROMINTCON	equ	42
SYSEEPROMVALUE	equ	43
SysIFTemp	equ	44
SYSSERIALVALUE	equ	45
SYSSERIALVALUE_H	equ	46
SysTemp1	equ	47
SysTemp2	equ	48
SysTemp3	equ	49
SysTemp4	equ	50
X	equ	51
Y	equ	52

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
		
SERIALPRINTNUMBER		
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

 END
