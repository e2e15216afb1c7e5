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
SERIALRECEIVE	equ	33
SYSADCCHANNEL	equ	34
SYSADCCOUNT	equ	35
SYSADCINPUT	equ	36
SYSADCMASK	equ	37
SYSADCRIGHT	equ	38
SYSADCSELECT	equ	39
SysArrayTemp1	equ	40
SYSCALCTEMPA	equ	41
SYSCALCTEMPB	equ	42
SYSCALCTEMPX	equ	43
SYSEEPROMADDRESS	equ	44
SYSEEPROMINTCON	equ	45
SYSEEPROMVALUE	equ	46
SysIFTemp	equ	47
SYSNUMBERCHAR	equ	48
SYSNUMBERDIGIT	equ	49
SYSNUMBERHIGH	equ	50
SYSNUMBERLENGTH	equ	51
SYSNUMBERLOW	equ	52
SYSNUMBERPOWER	equ	53
SYSNUMBERPOWER_H	equ	54
SYSNUMBERVALUE	equ	55
SYSNUMBERVALUE_H	equ	56
SYSSERIALVALUE	equ	57
SYSSERIALVALUE_H	equ	58
SysTemp1	equ	59
SysTemp2	equ	60
SysTemp3	equ	61
SysTemp4	equ	62
SysTemp5	equ	63
SysWaitTempUS	equ	64
X	equ	65
Y	equ	66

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
	movlw	1
	movwf	SYSADCCHANNEL
	call	FN_ADCREAD8
	movf	ADCREAD8,W
	movwf	Y
	call	FN_SERIALRECEIVE
	movf	SERIALRECEIVE,W
	movwf	X
	movlw	1
	movwf	SYSEEPROMADDRESS
	movf	Y,W
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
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
		
Delay_US		
DUS_START		
	decfsz	SysWaitTempUS, F
	goto	DUS_START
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
		
FN_ADCREAD8		
	movf	SYSADCCHANNEL,W
	movwf	SYSADCINPUT
	clrf	SYSADCRIGHT
	call	SYSADCCONVERT 
	movf	ADRESH,W
	movwf	ADCREAD8
	return	
		
;********************************************************************************
		
FN_SERIALRECEIVE		
	return	
		
;********************************************************************************
		
NUMBERTOTEXT		
	movf	SYSNUMBERVALUE,W
	movwf	SYSNUMBERLOW
	movf	SYSNUMBERVALUE_H,W
	movwf	SYSNUMBERHIGH
	clrf	SYSNUMBERLENGTH
	movlw	39
	movwf	SYSNUMBERPOWER_H
	movlw	16
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
	movlw	3
	movwf	SYSNUMBERPOWER_H
	movlw	232
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
	clrf	SYSNUMBERPOWER_H
	movlw	100
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
	clrf	SYSNUMBERPOWER_H
	movlw	10
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
	movf	SYSNUMBERLOW,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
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
		
SYSADCANALOG		
	movlw	1
	movwf	SYSADCMASK
	movf	SYSADCINPUT,W
	movwf	SYSADCCOUNT
SysDoLoop_S1		
	clrf	SysIFTemp
	movf	SYSADCCOUNT,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
	movf	SYSADCMASK,W
	addwf	SYSADCMASK,F
	decf	SYSADCCOUNT,F
	goto	SysDoLoop_S1
SysDoLoop_E1		
	return	
		
;********************************************************************************
		
SYSADCCONVERT		
	movf	SYSADCINPUT,W
	addwf	SYSADCINPUT,W
	movwf	SYSADCSELECT
	movf	SYSADCSELECT,W
	addwf	SYSADCSELECT,F
	call	SYSADCANALOG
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
	banksel	SYSADCRIGHT
	movf	SYSADCRIGHT,W
	addwf	SYSADCSELECT,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	ADCON0
	movlw	5
	movwf	SysWaitTempUS
	call	Delay_US
	bsf	ADCON0,1
SYSADCCONVERTING		
	btfsc	ADCON0,1
	goto	SYSADCCONVERTING
	return	
		
;********************************************************************************
		
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
SYSNUMBERDIGITOF		
	clrf	SYSNUMBERDIGIT
SYSNUMBERDIGITTRY		
	movf	SYSNUMBERPOWER_H,0
	subwf	SYSNUMBERHIGH,0
	btfss	STATUS,0
	goto	SYSNUMBERDIGITFOUND
	btfss	STATUS,2
	goto	SYSNUMBERDIGITTAKE
	movf	SYSNUMBERPOWER,0
	subwf	SYSNUMBERLOW,0
	btfss	STATUS,0
	goto	SYSNUMBERDIGITFOUND
SYSNUMBERDIGITTAKE		
	movf	SYSNUMBERPOWER,0
	subwf	SYSNUMBERLOW,1
	btfss	STATUS,0
	decf	SYSNUMBERHIGH,1
	movf	SYSNUMBERPOWER_H,0
	subwf	SYSNUMBERHIGH,1
	incf	SYSNUMBERDIGIT,1
	goto	SYSNUMBERDIGITTRY
SYSNUMBERDIGITFOUND		
	movlw	0
	subwf	SYSNUMBERDIGIT,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	0
	subwf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
ENDIF1		
	movf	SYSNUMBERDIGIT,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
	return	
		
;********************************************************************************
		
SYSNUMBERPUT		
	movlw	48
	addwf	SYSNUMBERCHAR,F
	movlw	57
	movwf	SysIFTemp
	movf	SYSNUMBERCHAR,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF2
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF2		
	incf	SYSNUMBERLENGTH,F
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
