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
DELAYTEMP2	equ	33
EEPROMREAD	equ	34
LEVEL	equ	35
SYSEEPROMADDRESS	equ	36
SYSEEPROMINTCON	equ	37
SYSEEPROMVALUE	equ	38
SysIFTemp	equ	39
SysWaitTempMS	equ	40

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
	movlw	0
	banksel	TRISB
	movwf	TRISB
	bsf	TRISA,0
	banksel	SYSEEPROMADDRESS
	clrf	SYSEEPROMADDRESS
	call	FN_EEPROMREAD
	movf	EEPROMREAD,W
	movwf	LEVEL
	movlw	7
	movwf	SysIFTemp
	movf	LEVEL,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	3
	movwf	LEVEL
ENDIF1		
	movf	LEVEL,W
	movwf	PORTB
SysDoLoop_S1		
SysWaitLoop1		
	btfss	PORTA,0
	goto	SysWaitLoop1
	incf	LEVEL,F
	movlw	7
	movwf	SysIFTemp
	movf	LEVEL,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	clrf	LEVEL
	movf	LEVEL,W
	movwf	PORTB
	clrf	SYSEEPROMADDRESS
	movf	LEVEL,W
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
	movlw	20
	movwf	SysWaitTempMS
	call	Delay_MS
SysWaitLoop2		
	btfsc	PORTA,0
	goto	SysWaitLoop2
	movlw	20
	movwf	SysWaitTempMS
	call	Delay_MS
	goto	SysDoLoop_S1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_START		
	movlw	10
	movwf	DELAYTEMP2
DMS_OUTER		
	movlw	33
	movwf	DELAYTEMP
DMS_INNER		
	decfsz	DELAYTEMP, F
	goto	DMS_INNER
	decfsz	DELAYTEMP2, F
	goto	DMS_OUTER
	decfsz	SysWaitTempMS, F
	goto	DMS_START
	return	
		
;********************************************************************************
		
EEPROMWRITE		
	movf	SYSEEPROMADDRESS,W
	banksel	EEADR
	movwf	EEADR
	banksel	SYSEEPROMVALUE
	movf	SYSEEPROMVALUE,W
	banksel	EEDATA
	movwf	EEDATA
	banksel	INTCON
	movf	INTCON,0
	movwf	SYSEEPROMINTCON
	bcf	INTCON,7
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
	banksel	SYSEEPROMINTCON
	btfsc	SYSEEPROMINTCON,7
	bsf	INTCON,7
	return	
		
;********************************************************************************
		
FN_EEPROMREAD		
	movf	SYSEEPROMADDRESS,W
	banksel	EEADR
	movwf	EEADR
	bcf	EECON1,7
	bsf	EECON1,0
	movf	EEDATA,0
	banksel	EEPROMREAD
	movwf	EEPROMREAD
	return	
		
;********************************************************************************

 END
