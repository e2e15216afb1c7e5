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
SysIFTemp	equ	47
SysTemp1	equ	48
SysTemp2	equ	49
SysTemp3	equ	50
SysTemp4	equ	51
SysWaitTempMS	equ	52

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
;prog.bas:21: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:22: SHORT = ADCRead8(0)
	clrf	SYSADCCHANNEL
	call	FN_ADCREAD8
	movf	ADCREAD8,W
	movwf	SHORT
;prog.bas:23: ADCRead10 0, READING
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
;prog.bas:24: DIGITAL = 0
	clrf	DIGITAL
;prog.bas:26: IF GPIO.1 ON THEN DIGITAL = 1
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
		
Delay_MS		
DMS_TURN		
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	movlw	7
	movwf	DELAYTEMP2
DMS_PAD2		
	movlw	236
	movwf	DELAYTEMP
DMS_PAD1		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD2
	return	
DMS_FULL		
	movlw	7
	movwf	DELAYTEMP2
DMS_PAD4		
	movlw	236
	movwf	DELAYTEMP
DMS_PAD3		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD3
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD4
	nop	
	nop	
	nop	
	goto	DMS_TURN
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
	movlw	32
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
	movlw	33
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
;adc.h:117: bsf ADCON0,SysADCGoBit
	bsf	ADCON0,1
SYSADCCONVERTING		
;adc.h:119: btfsc ADCON0,SysADCGoBit
	btfsc	ADCON0,1
	goto	SYSADCCONVERTING
	return	
		
;********************************************************************************

 END
