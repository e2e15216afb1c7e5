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
AGAIN	equ	32
EEPROMREAD	equ	33
FIRST	equ	34
K	equ	35
SUM	equ	36
SysCalcTempA	equ	37
SysCalcTempB	equ	38
SysCalcTempX	equ	39
SYSEEPROMADDRESS	equ	40
SYSEEPROMINTCON	equ	41
SYSEEPROMVALUE	equ	42
SysTemp1	equ	43
SysTemp2	equ	44
TOP	equ	45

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
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
	movlw	255
	movwf	K
SysForLoop1		
	incf	K,F
	movlw	3
	addwf	K,W
	movwf	SYSEEPROMADDRESS
	movf	K,W
	movwf	SysCalcTempA
	movlw	7
	movwf	SysCalcTempB
	call	SYSMULTSUB
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
	movlw	9
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
	movlw	63
	movwf	SYSEEPROMADDRESS
	movlw	0XA5
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
	movlw	20
	movwf	SYSEEPROMADDRESS
	movlw	8
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
	movlw	20
	movwf	SYSEEPROMADDRESS
	movlw	9
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
	clrf	SUM
	movlw	255
	movwf	K
SysForLoop2		
	incf	K,F
	movlw	3
	addwf	K,W
	movwf	SYSEEPROMADDRESS
	call	FN_EEPROMREAD
	movf	EEPROMREAD,W
	addwf	SUM,F
	movlw	9
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
	movlw	63
	movwf	SYSEEPROMADDRESS
	call	FN_EEPROMREAD
	movf	EEPROMREAD,W
	movwf	TOP
	movlw	3
	movwf	SYSEEPROMADDRESS
	call	FN_EEPROMREAD
	movf	EEPROMREAD,W
	movwf	FIRST
	movlw	20
	movwf	SYSEEPROMADDRESS
	call	FN_EEPROMREAD
	movf	EEPROMREAD,W
	movwf	AGAIN
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
	banksel	EECON1
	bcf	EECON1,7
	bsf	EECON1,0
	banksel	EEDATA
	movf	EEDATA,0
	banksel	EEPROMREAD
	movwf	EEPROMREAD
	return	
		
;********************************************************************************
		
SYSMULTSUB		
	clrf	SysCalcTempX
	movf	SysCalcTempA,0
	btfsc	SysCalcTempB,7
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,6
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,5
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,4
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,3
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,2
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,1
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,0
	addwf	SysCalcTempX,1
	return	
		
;********************************************************************************

 END
