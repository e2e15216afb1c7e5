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
DELAYTEMP	equ	32
EEPROMREAD	equ	33
LEVEL	equ	34
SYSEEPROMADDRESS	equ	35
SYSEEPROMINTCON	equ	36
SYSEEPROMVALUE	equ	37
SysWaitTempMS	equ	38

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
	movlw	7
	movwf	CMCON

;********************************************************************************

;Start of the main program
;setting.bas:7: DIR PORTB 0
	bsf	STATUS,RP0
	clrf	TRISB
;setting.bas:8: DIR PORTA.0 IN
;bsf TRISA,0 left out: every reset sets it so
;setting.bas:9: LEVEL = EEPROMRead(0)
	bcf	STATUS,RP0
	clrf	SYSEEPROMADDRESS
;FN_EEPROMREAD stands here, in place of its only call:
;eeprom.h:38: FUNCTION EEPROMRead(SysEEPROMAddress)
FN_EEPROMREAD		
;eeprom.h:39: EEADR = SysEEPROMAddress
	movf	SYSEEPROMADDRESS,W
	banksel	EEADR
	movwf	EEADR
	bcf	EECON1,7
	bsf	EECON1,0
	movf	EEDATA,0
;eeprom.h:43: movwf EEPROMRead
	banksel	EEPROMREAD
	movwf	EEPROMREAD
;setting.bas:9: LEVEL = EEPROMRead(0)
	movwf	LEVEL
;setting.bas:10: IF LEVEL > 7 THEN LEVEL = 3
	sublw	7
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	3
	movwf	LEVEL
ENDIF1		
;setting.bas:11: PORTB = LEVEL
	movf	LEVEL,W
	movwf	PORTB
;setting.bas:12: DO
SysDoLoop_S1		
;setting.bas:13: WAIT UNTIL PORTA.0 = 1
SysWaitLoop1		
	btfss	PORTA,0
	goto	SysWaitLoop1
;setting.bas:14: LEVEL = LEVEL + 1
	incf	LEVEL,F
;setting.bas:15: IF LEVEL > 7 THEN LEVEL = 0
	movf	LEVEL,W
	sublw	7
	btfss	STATUS, C
	clrf	LEVEL
;setting.bas:16: PORTB = LEVEL
	movf	LEVEL,W
	movwf	PORTB
;setting.bas:17: EEPROMWrite 0, LEVEL
	clrf	SYSEEPROMADDRESS
	movwf	SYSEEPROMVALUE
;EEPROMWRITE stands here, in place of its only call:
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
;setting.bas:18: WAIT 20 ms
	movlw	20
	movwf	SysWaitTempMS
	call	Delay_MS
;setting.bas:19: WAIT UNTIL PORTA.0 = 0
SysWaitLoop2		
	btfsc	PORTA,0
	goto	SysWaitLoop2
;setting.bas:20: WAIT 20 ms
	movlw	20
	movwf	SysWaitTempMS
	call	Delay_MS
;setting.bas:21: LOOP
	goto	SysDoLoop_S1
BASPROGRAMEND		
	sleep	
	goto	$
		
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
		
		

 END
