;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F690, r=DEC
#include <p16f690.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
ADCREAD8	equ	32
DELAYTEMP	equ	33
HIGH8	equ	34
HIGHV	equ	35
HIGHV_H	equ	36
LOW8	equ	37
LOWV	equ	38
LOWV_H	equ	39
SYSADCCHANNEL	equ	40
SYSADCCOUNT	equ	41
SYSADCINPUT	equ	42
SYSADCMASK	equ	43
SYSADCRESULT	equ	44
SYSADCRESULT_H	equ	45
SYSADCRIGHT	equ	46
SYSADCSELECT	equ	47
SysIFTemp	equ	48
SysTemp1	equ	49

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
	banksel	ANSEL
	clrf	ANSEL
	clrf	ANSELH
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:27: ADCRead10 1, LOWV
	movlw	1
	movwf	SYSADCCHANNEL
	movf	LOWV,W
	movwf	SYSADCRESULT
	movf	LOWV_H,W
	movwf	SYSADCRESULT_H
	call	ADCREAD10 
	movf	SYSADCRESULT,W
	movwf	LOWV
	movf	SYSADCRESULT_H,W
	movwf	LOWV_H
;prog.bas:28: ADCRead10 0, HIGHV
	clrf	SYSADCCHANNEL
	movf	HIGHV,W
	movwf	SYSADCRESULT
	movf	HIGHV_H,W
	movwf	SYSADCRESULT_H
	call	ADCREAD10 
	movf	SYSADCRESULT,W
	movwf	HIGHV
	movf	SYSADCRESULT_H,W
	movwf	HIGHV_H
;prog.bas:29: HIGH8 = ADCRead8(0)
	clrf	SYSADCCHANNEL
	call	FN_ADCREAD8
	movf	ADCREAD8,W
	movwf	HIGH8
;prog.bas:30: LOW8 = ADCRead8(1)
	movlw	1
	movwf	SYSADCCHANNEL
	call	FN_ADCREAD8
	movf	ADCREAD8,W
	movwf	LOW8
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
;adc.h:112: SysADCHighPins
	call	SYSADCHIGHPINS
;adc.h:113: ADCON1 = SysADCAnselClock
	movlw	16
	banksel	ADCON1
	movwf	ADCON1
;adc.h:114: ADCON0 = SysADCSelect + SysADCRight + 1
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
;adc.h:127: SysADCAnalog
	call	SYSADCANALOG
;adc.h:128: IF SysADCInput < 8 THEN ANSEL = ANSEL OR SysADCMask
	movlw	8
	subwf	SYSADCINPUT,W
	btfsc	STATUS, C
	goto	ENDIF1
	banksel	ANSEL
	movf	ANSEL,W
	banksel	SYSADCMASK
	iorwf	SYSADCMASK,W
	banksel	ANSEL
	movwf	ANSEL
ENDIF1		
;adc.h:129: IF SysADCInput > 7 THEN ANSELH = ANSELH OR SysADCMask
	movlw	7
	banksel	SysIFTemp
	movwf	SysIFTemp
	movf	SYSADCINPUT,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF2
	banksel	ANSELH
	movf	ANSELH,W
	banksel	SYSADCMASK
	iorwf	SYSADCMASK,W
	banksel	ANSELH
	movwf	ANSELH
ENDIF2		
;adc.h:123: SUB SysADCHighPins
	banksel	STATUS
	return	
		
;********************************************************************************

 END
