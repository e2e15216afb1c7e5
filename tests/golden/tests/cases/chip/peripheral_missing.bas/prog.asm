;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
ADCREAD8	equ	12
SERIALREADY	equ	13
StringPointer	equ	14
SYSADCCHANNEL	equ	15
SYSEEPROMADDRESS	equ	16
SYSEEPROMINTCON	equ	17
SYSEEPROMVALUE	equ	18
SysSYSSERIALTEXTHandler	equ	19
SysSYSSERIALTEXTHandler_H	equ	20
X	equ	21
Y	equ	22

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

;********************************************************************************

;Start of the main program
;prog.bas:7: SerialPrint "x"
	bcf	STATUS, IRP
	movlw	59
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	2
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	59
	movwf	SysSYSSERIALTEXTHandler
	bcf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
;prog.bas:8: X = SerialReady
	call	FN_SERIALREADY
	movf	SERIALREADY,W
	movwf	X
;prog.bas:9: Y = ADCRead8(0)
	clrf	SYSADCCHANNEL
	call	FN_ADCREAD8
	movf	ADCREAD8,W
	movwf	Y
;prog.bas:10: EEPROMWrite 1, 2
	movlw	1
	movwf	SYSEEPROMADDRESS
	movlw	2
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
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
	retlw	1
	retlw	120	;x
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;eeprom.h:17: SUB EEPROMWrite(#NR SysEEPROMAddress, SysEEPROMValue)
EEPROMWRITE		
;eeprom.h:18: EEADR = SysEEPROMAddress
	movf	SYSEEPROMADDRESS,W
	movwf	EEADR
;eeprom.h:19: EEDATA = SysEEPROMValue
	movf	SYSEEPROMVALUE,W
	movwf	EEDATA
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
		
FN_ADCREAD8		
	return	
		
;********************************************************************************
		
FN_SERIALREADY		
	return	
		
;********************************************************************************
		
SERIALPRINT		
	return	
		
;********************************************************************************

 END
