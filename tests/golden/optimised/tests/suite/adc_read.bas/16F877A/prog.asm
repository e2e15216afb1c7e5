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
DELAYTEMP	equ	32
DELAYTEMP2	equ	33
DIGITAL	equ	34
READING	equ	35
READING_H	equ	36
SHORT	equ	37
SYSADCCHANNEL	equ	38
SYSADCINPUT	equ	39
SYSADCPINS	equ	40
SYSADCRESULT	equ	41
SYSADCRESULT_H	equ	42
SYSADCRIGHT	equ	43
SYSADCSELECT	equ	44
SysTemp1	equ	45
SysWaitTempMS	equ	46

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	bcf	STATUS,RP0

;********************************************************************************

;Start of the main program
;prog.bas:21: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:22: SHORT = ADCRead8(0)
	movlw	14
	bsf	STATUS,RP0
	movwf	ADCON1
	movlw	129
	bcf	STATUS,RP0
	movwf	ADCON0
;SYSADCGO stands here, in place of its only call:
;adc.h:160: SUB SysADCGo
SYSADCGO		
;adc.h:164: WAIT 20 us
	movlw	33
	movwf	DELAYTEMP
SysDelay2		
	decfsz	DELAYTEMP, F
	goto	SysDelay2
;adc.h:165: bsf ADCON0,SysADCGoBit
	bsf	ADCON0,2
SYSADCGOCONVERTING		
;adc.h:167: btfsc ADCON0,SysADCGoBit
	btfsc	ADCON0,2
	goto	SYSADCGOCONVERTING
;prog.bas:22: SHORT = ADCRead8(0)
	movf	ADRESH,W
	movwf	SHORT
;prog.bas:23: ADCRead10 0, READING
	clrf	SYSADCCHANNEL
	movf	READING,W
	movwf	SYSADCRESULT
	movf	READING_H,W
	movwf	SYSADCRESULT_H
;ADCREAD10 stands here, in place of its only call:
;adc.h:69: SUB ADCRead10(SysADCChannel, SysADCResult AS WORD)
ADCREAD10		
;adc.h:70: SysADCConvert SysADCChannel, 128
	movf	SYSADCCHANNEL,W
	movwf	SYSADCINPUT
	movlw	128
	movwf	SYSADCRIGHT
;SYSADCCONVERT stands here, in place of its only call:
;adc.h:76: SUB SysADCConvert(#NR SysADCInput, SysADCRight)
SYSADCCONVERT		
;adc.h:81: SysADCSelect = SysADCInput + SysADCInput
	movf	SYSADCINPUT,W
	addwf	SYSADCINPUT,W
	movwf	SYSADCSELECT
;adc.h:82: SysADCSelect = SysADCSelect + SysADCSelect
	movf	SYSADCSELECT,W
	addwf	SYSADCSELECT,F
;adc.h:84: SysADCSelect = SysADCSelect + SysADCSelect
	movf	SYSADCSELECT,W
	addwf	SYSADCSELECT,F
;adc.h:85: SysADCPins = 0
	clrf	SYSADCPINS
;adc.h:86: IF SysADCInput = 0 THEN SysADCPins = 14
	movf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	14
	movwf	SYSADCPINS
ENDIF2		
;adc.h:87: IF SysADCInput = 1 THEN SysADCPins = 4
	decf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	4
	movwf	SYSADCPINS
ENDIF3		
;adc.h:88: IF SysADCInput = 3 THEN SysADCPins = 4
	movlw	3
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF4
	movlw	4
	movwf	SYSADCPINS
ENDIF4		
;adc.h:89: IF SysADCInput = 2 THEN SysADCPins = 2
	movlw	2
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF5
	movlw	2
	movwf	SYSADCPINS
ENDIF5		
;adc.h:90: IF SysADCInput = 4 THEN SysADCPins = 2
	movlw	4
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF6
	movlw	2
	movwf	SYSADCPINS
ENDIF6		
;adc.h:91: ADCON1 = SysADCPins + SysADCRight + SysADCCon1Clock
	movf	SYSADCRIGHT,W
	addwf	SYSADCPINS,W
	movwf	SysTemp1
	movlw	0
	addwf	SysTemp1,W
	banksel	ADCON1
	movwf	ADCON1
;adc.h:92: ADCON0 = SysADCSelect + SysADCCon0Clock + 1
	movlw	128
	banksel	SYSADCSELECT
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
	bsf	ADCON0,2
SYSADCCONVERTING		
;adc.h:119: btfsc ADCON0,SysADCGoBit
	btfsc	ADCON0,2
	goto	SYSADCCONVERTING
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
;prog.bas:23: ADCRead10 0, READING
	movf	SYSADCRESULT,W
	movwf	READING
	movf	SYSADCRESULT_H,W
	movwf	READING_H
;prog.bas:24: DIGITAL = 0
	clrf	DIGITAL
;prog.bas:29: IF PORTA.1 ON THEN DIGITAL = 1
	btfss	PORTA,1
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
		
		
Delay_MS		
DMS_TURN		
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
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	return	
DMS_FULL		
	goto	$+1
	nop	
	goto	DMS_TURN
		
;********************************************************************************
		
		

 END
