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
DELAYTEMP2	equ	34
DIGITAL	equ	35
READING	equ	36
READING_H	equ	37
SHORT	equ	38
SYSADCCHANNEL	equ	39
SYSADCCOUNT	equ	40
SYSADCINPUT	equ	41
SYSADCMASK	equ	42
SYSADCRESULT	equ	43
SYSADCRESULT_H	equ	44
SYSADCRIGHT	equ	45
SYSADCSELECT	equ	46
SYSCALCTEMPA	equ	47
SYSCALCTEMPA_H	equ	48
SYSCALCTEMPB	equ	49
SYSCALCTEMPB_H	equ	50
SYSCALCTEMPX	equ	51
SYSCALCTEMPX_H	equ	52
SYSDIVMULTA	equ	53
SYSDIVMULTA_H	equ	54
SYSDIVMULTB	equ	55
SYSDIVMULTB_H	equ	56
SYSDIVMULTX	equ	57
SYSDIVMULTX_H	equ	58
SysIFTemp	equ	59
SysTemp1	equ	60
SysTemp2	equ	61
SysTemp3	equ	62
SysTemp4	equ	63
SysTemp5	equ	64
SysWaitTempMS	equ	65
SysWaitTempUS	equ	66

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
	movwf	SysWaitTempMS
	call	Delay_MS
	clrf	SYSADCCHANNEL
	call	FN_ADCREAD8
	movf	ADCREAD8,W
	movwf	SHORT
	clrf	SYSADCCHANNEL
	movf	READING,W
	movwf	SYSADCRESULT
	movf	READING_H,W
	movwf	SYSADCRESULT_H
	call	ADCREAD10 
	movf	SYSADCRESULT,W
	movwf	READING
	movf	SYSADCRESULT_H,W
	movwf	READING_H
	clrf	DIGITAL
	btfss	GPIO,1
	goto	ENDIF1
	movlw	1
	movwf	DIGITAL
ENDIF1		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
ADCREAD10		
	movf	SYSADCCHANNEL,W
	movwf	SYSADCINPUT
	movlw	128
	movwf	SYSADCRIGHT
	call	SYSADCCONVERT 
	banksel	ADRESL
	movf	ADRESL,W
	banksel	SYSADCRESULT
	movwf	SYSADCRESULT
	clrw	
	movwf	SYSADCRESULT_H
	movf	ADRESH,W
	movwf	SYSADCRESULT_H
	return	
		
;********************************************************************************
		
Delay_MS		
DMS_START		
	movlw	10
	movwf	DELAYTEMP2
DMS_OUTER		
	movlw	166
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
		
Delay_US		
DUS_START		
	nop	
	nop	
	decfsz	SysWaitTempUS, F
	goto	DUS_START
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
	movlw	32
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
	movlw	20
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

 END
