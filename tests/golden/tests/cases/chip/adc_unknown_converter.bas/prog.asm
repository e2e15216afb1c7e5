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
RV	equ	33
RV_H	equ	34
SYSADCCHANNEL	equ	35
SYSADCINPUT	equ	36
SYSADCRESULT	equ	37
SYSADCRESULT_H	equ	38
SYSADCRIGHT	equ	39
SYSADCSELECT	equ	40
SYSCALCTEMPA	equ	41
SYSCALCTEMPA_H	equ	42
SYSCALCTEMPB	equ	43
SYSCALCTEMPB_H	equ	44
SYSCALCTEMPX	equ	45
SYSCALCTEMPX_H	equ	46
SYSDIVMULTA	equ	47
SYSDIVMULTA_H	equ	48
SYSDIVMULTB	equ	49
SYSDIVMULTB_H	equ	50
SYSDIVMULTX	equ	51
SYSDIVMULTX_H	equ	52
SysTemp1	equ	53
SysWaitTempUS	equ	54
X	equ	55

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
	movlw	2
	movwf	SYSADCCHANNEL
	call	FN_ADCREAD8
	movf	ADCREAD8,W
	movwf	X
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
		
Delay_US		
DUS_START		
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
	return	
		
;********************************************************************************
		
SYSADCCONVERT		
	movf	SYSADCINPUT,W
	addwf	SYSADCINPUT,W
	movwf	SYSADCSELECT
	movf	SYSADCSELECT,W
	addwf	SYSADCSELECT,F
	movlw	5
	movwf	SysWaitTempUS
	call	Delay_US
	bsf	ADCON0,SYSADCGOBIT
SYSADCCONVERTING		
	btfsc	ADCON0,SYSADCGOBIT
	goto	SYSADCCONVERTING
	return	
		
;********************************************************************************
		
SYSADCHIGHPINS		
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
