;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F819, r=DEC
#include <p16f819.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
ADCREAD8	equ	32
DELAYTEMP	equ	33
RV	equ	34
RV_H	equ	35
SYSADCCHANNEL	equ	36
SYSADCINPUT	equ	37
SYSADCRESULT	equ	38
SYSADCRESULT_H	equ	39
SYSADCRIGHT	equ	40
SYSADCSELECT	equ	41
X	equ	42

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
	movlw	6
	banksel	ADCON1
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:7: X = ADCRead8(2)
	movlw	2
	movwf	SYSADCCHANNEL
	call	FN_ADCREAD8
	movf	ADCREAD8,W
	movwf	X
;prog.bas:8: ADCRead10 3, RV
	movlw	3
	movwf	SYSADCCHANNEL
	movf	RV,W
	movwf	SYSADCRESULT
	movf	RV_H,W
	movwf	SYSADCRESULT_H
	call	ADCREAD10 
	movf	SYSADCRESULT,W
	movwf	RV
	movf	SYSADCRESULT_H,W
	movwf	RV_H
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;adc.h:69: SUB ADCRead10(SysADCChannel, SysADCResult AS WORD)
ADCREAD10		
;adc.h:70: SysADCConvert SysADCChannel, 128
	movf	SYSADCCHANNEL,W
	movwf	SYSADCINPUT
	movlw	128
	movwf	SYSADCRIGHT
	call	SYSADCCONVERT 
;adc.h:72: SysADCResult = ADRESL
	banksel	ADRESL
	movf	ADRESL,W
	banksel	SYSADCRESULT
	movwf	SYSADCRESULT
	clrw	
	movwf	SYSADCRESULT_H
;adc.h:73: SysADCResult_H = ADRESH
	movf	ADRESH,W
	movwf	SYSADCRESULT_H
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
		
;adc.h:76: SUB SysADCConvert(#NR SysADCInput, SysADCRight)
SYSADCCONVERT		
;adc.h:81: SysADCSelect = SysADCInput + SysADCInput
	movf	SYSADCINPUT,W
	addwf	SYSADCINPUT,W
	movwf	SYSADCSELECT
;adc.h:82: SysADCSelect = SysADCSelect + SysADCSelect
	movf	SYSADCSELECT,W
	addwf	SYSADCSELECT,F
;adc.h:116: WAIT 20 us
	movlw	6
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
	bsf	ADCON0,SYSADCGOBIT
SYSADCCONVERTING		
	btfsc	ADCON0,SYSADCGOBIT
	goto	SYSADCCONVERTING
	return	
		
;********************************************************************************

 END
