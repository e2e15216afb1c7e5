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
HIGH8	equ	33
HIGHV	equ	34
HIGHV_H	equ	35
LOW8	equ	36
LOWV	equ	37
LOWV_H	equ	38
SYSADCCHANNEL	equ	39
SYSADCINPUT	equ	40
SYSADCPINS	equ	41
SYSADCREAD8FIXED	equ	42
SYSADCRESULT	equ	43
SYSADCRESULT_H	equ	44
SYSADCRIGHT	equ	45
SYSADCSELECT	equ	46
SYSADCSETUP0	equ	47
SYSADCSETUP1	equ	48
SYSCALCTEMPA	equ	49
SYSCALCTEMPA_H	equ	50
SYSCALCTEMPB	equ	51
SYSCALCTEMPB_H	equ	52
SYSCALCTEMPX	equ	53
SYSCALCTEMPX_H	equ	54
SYSDIVMULTA	equ	55
SYSDIVMULTA_H	equ	56
SYSDIVMULTB	equ	57
SYSDIVMULTB_H	equ	58
SYSDIVMULTX	equ	59
SYSDIVMULTX_H	equ	60
SysTemp1	equ	61
SysTemp2	equ	62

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
	movlw	14
	movwf	SYSADCSETUP1
	movlw	65
	movwf	SYSADCSETUP0
	call	FN_SYSADCREAD8FIXED
	movf	SYSADCREAD8FIXED,W
	movwf	HIGH8
;prog.bas:30: LOW8 = ADCRead8(1)
	movlw	4
	movwf	SYSADCSETUP1
	movlw	73
	movwf	SYSADCSETUP0
	call	FN_SYSADCREAD8FIXED
	movf	SYSADCREAD8FIXED,W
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
		
;adc.h:146: FUNCTION SysADCRead8Fixed(SysADCSetup1, SysADCSetup0)
FN_SYSADCREAD8FIXED		
;adc.h:150: ADCON1 = SysADCSetup1
	movf	SYSADCSETUP1,W
	banksel	ADCON1
	movwf	ADCON1
;adc.h:151: ADCON0 = SysADCSetup0
	banksel	SYSADCSETUP0
	movf	SYSADCSETUP0,W
	movwf	ADCON0
;adc.h:152: WAIT 20 us
	movlw	6
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
;adc.h:153: bsf ADCON0,SysADCGoBit
	bsf	ADCON0,2
SYSADCFIXEDCONVERTING		
;adc.h:155: btfsc ADCON0,SysADCGoBit
	btfsc	ADCON0,2
	goto	SYSADCFIXEDCONVERTING
;adc.h:157: SysADCRead8Fixed = ADRESH
	movf	ADRESH,W
	movwf	SYSADCREAD8FIXED
	return	
		
;********************************************************************************
		
;adc.h:133: SUB SysADCAnalog
SYSADCANALOG		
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
;adc.h:84: SysADCSelect = SysADCSelect + SysADCSelect
	movf	SYSADCSELECT,W
	addwf	SYSADCSELECT,F
;adc.h:85: SysADCPins = 0
	clrf	SYSADCPINS
;adc.h:86: IF SysADCInput = 0 THEN SysADCPins = 14
	movf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	14
	movwf	SYSADCPINS
ENDIF1		
;adc.h:87: IF SysADCInput = 1 THEN SysADCPins = 4
	movlw	1
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	4
	movwf	SYSADCPINS
ENDIF2		
;adc.h:88: IF SysADCInput = 3 THEN SysADCPins = 4
	movlw	3
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	4
	movwf	SYSADCPINS
ENDIF3		
;adc.h:89: IF SysADCInput = 2 THEN SysADCPins = 2
	movlw	2
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF4
	movlw	2
	movwf	SYSADCPINS
ENDIF4		
;adc.h:90: IF SysADCInput = 4 THEN SysADCPins = 2
	movlw	4
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF5
	movlw	2
	movwf	SYSADCPINS
ENDIF5		
;adc.h:91: ADCON1 = SysADCPins + SysADCRight + SysADCCon1Clock
	movf	SYSADCRIGHT,W
	addwf	SYSADCPINS,W
	movwf	SysTemp1
	movlw	0
	addwf	SysTemp1,W
	banksel	ADCON1
	movwf	ADCON1
;adc.h:92: ADCON0 = SysADCSelect + SysADCCon0Clock + 1
	movlw	64
	banksel	SYSADCSELECT
	addwf	SYSADCSELECT,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	ADCON0
;adc.h:116: WAIT 20 us
	movlw	6
	movwf	DELAYTEMP
SysDelay2		
	decfsz	DELAYTEMP, F
	goto	SysDelay2
	nop	
;adc.h:117: bsf ADCON0,SysADCGoBit
	bsf	ADCON0,2
SYSADCCONVERTING		
;adc.h:119: btfsc ADCON0,SysADCGoBit
	btfsc	ADCON0,2
	goto	SYSADCCONVERTING
	return	
		
;********************************************************************************
		
;adc.h:123: SUB SysADCHighPins
SYSADCHIGHPINS		
	return	
		
;********************************************************************************

 END
