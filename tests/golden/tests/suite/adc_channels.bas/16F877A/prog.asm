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
ADCREAD8	equ	32
HIGH8	equ	33
HIGHV	equ	34
HIGHV_H	equ	35
LOW8	equ	36
LOWV	equ	37
LOWV_H	equ	38
SYSADCCHANNEL	equ	39
SYSADCCOUNT	equ	40
SYSADCINPUT	equ	41
SYSADCMASK	equ	42
SYSADCPINS	equ	43
SYSADCRESULT	equ	44
SYSADCRESULT_H	equ	45
SYSADCRIGHT	equ	46
SYSADCSELECT	equ	47
SYSCALCTEMPA	equ	48
SYSCALCTEMPA_H	equ	49
SYSCALCTEMPB	equ	50
SYSCALCTEMPB_H	equ	51
SYSCALCTEMPX	equ	52
SYSCALCTEMPX_H	equ	53
SYSDIVMULTA	equ	54
SYSDIVMULTA_H	equ	55
SYSDIVMULTB	equ	56
SYSDIVMULTB_H	equ	57
SYSDIVMULTX	equ	58
SYSDIVMULTX_H	equ	59
SysIFTemp	equ	60
SysTemp1	equ	61
SysTemp2	equ	62
SysWaitTempUS	equ	63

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
	clrf	SYSADCCHANNEL
	call	FN_ADCREAD8
	movf	ADCREAD8,W
	movwf	HIGH8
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
	movf	SYSADCSELECT,W
	addwf	SYSADCSELECT,F
	clrf	SYSADCPINS
	movlw	0
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	14
	movwf	SYSADCPINS
ENDIF1		
	movlw	1
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	4
	movwf	SYSADCPINS
ENDIF2		
	movlw	3
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	4
	movwf	SYSADCPINS
ENDIF3		
	movlw	2
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF4
	movlw	2
	movwf	SYSADCPINS
ENDIF4		
	movlw	4
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF5
	movlw	2
	movwf	SYSADCPINS
ENDIF5		
	movf	SYSADCRIGHT,W
	addwf	SYSADCPINS,W
	movwf	SysTemp1
	movlw	0
	addwf	SysTemp1,W
	banksel	ADCON1
	movwf	ADCON1
	movlw	64
	banksel	SYSADCSELECT
	addwf	SYSADCSELECT,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	ADCON0
	movlw	5
	movwf	SysWaitTempUS
	call	Delay_US
	bsf	ADCON0,2
SYSADCCONVERTING		
	btfsc	ADCON0,2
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
