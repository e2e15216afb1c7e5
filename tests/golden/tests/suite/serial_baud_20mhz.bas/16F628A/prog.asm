;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BIG	equ	32
BIG_H	equ	33
DELAYTEMP	equ	34
DELAYTEMP2	equ	35
SysArrayTemp1	equ	36
SYSCALCTEMPA	equ	37
SYSCALCTEMPA_H	equ	38
SYSCALCTEMPB	equ	39
SYSCALCTEMPB_H	equ	40
SYSCALCTEMPX	equ	41
SYSCALCTEMPX_H	equ	42
SYSDIVMULTA	equ	43
SYSDIVMULTA_H	equ	44
SYSDIVMULTB	equ	45
SYSDIVMULTB_H	equ	46
SYSDIVMULTX	equ	47
SYSDIVMULTX_H	equ	48
SysIFTemp	equ	49
SYSNUMBERCHAR	equ	50
SYSNUMBERDIGIT	equ	51
SYSNUMBERHIGH	equ	52
SYSNUMBERLENGTH	equ	53
SYSNUMBERLOW	equ	54
SYSNUMBERPOWER	equ	55
SYSNUMBERPOWER_H	equ	56
SYSNUMBERVALUE	equ	57
SYSNUMBERVALUE_H	equ	58
SYSSERIALBYTE	equ	59
SYSSERIALINDEX	equ	60
SYSSERIALLENGTH	equ	61
SYSSERIALMODE	equ	62
SYSSERIALRATE	equ	63
SYSSERIALVALUE	equ	64
SYSSERIALVALUE_H	equ	65
SysSYSSERIALTEXTHandler	equ	66
SysSYSSERIALTEXTHandler_H	equ	67
SysTemp1	equ	68
SysTemp2	equ	69
SysWaitTempMS	equ	70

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
	movwf	CMCON

;********************************************************************************

;Start of the main program
	call	SETUP
	movlw	255
	movwf	BIG_H
	movlw	255
	movwf	BIG
	movf	BIG,W
	movwf	SYSSERIALVALUE
	movf	BIG_H,W
	movwf	SYSSERIALVALUE_H
	call	SERIALPRINTNUMBER 
	movlw	44
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
	clrf	SYSSERIALVALUE_H
	clrf	SYSSERIALVALUE
	call	SERIALPRINTNUMBER 
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
	bsf	STATUS, IRP
	movlw	73
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
SERIALPRINT		
	movlw	0
	addwf	SysSYSSERIALTEXTHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSYSSERIALTEXTHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SYSSERIALLENGTH
	clrf	SYSSERIALINDEX
SysDoLoop_S1		
	movf	SYSSERIALLENGTH,W
	subwf	SYSSERIALINDEX,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
	incf	SYSSERIALINDEX,F
	movf	SYSSERIALINDEX,W
	addwf	SysSYSSERIALTEXTHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSYSSERIALTEXTHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
	goto	SysDoLoop_S1
SysDoLoop_E1		
	return	
		
;********************************************************************************
		
SERIALPRINTNUMBER		
	movf	SYSSERIALVALUE,W
	movwf	SYSNUMBERVALUE
	movf	SYSSERIALVALUE_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
	movlw	73
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
	return	
		
;********************************************************************************
		
SERIALSEND		
SYSSERIALSENDWAIT		
	btfss	PIR1,4
	goto	SYSSERIALSENDWAIT
	movf	SYSSERIALBYTE,0
	movwf	TXREG
	return	
		
;********************************************************************************
		
SETUP		
	movlw	10
	movwf	SYSSERIALRATE
	movlw	36
	movwf	SYSSERIALMODE
	call	SYSSERIALSTART 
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
	bsf	STATUS, IRP
	movlw	73
	movwf	SysTemp1
	movf	SYSNUMBERLENGTH,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
SYSSERIALSTART		
	banksel	TRISB
	bcf	TRISB,2
	bsf	TRISB,1
	banksel	SYSSERIALRATE
	movf	SYSSERIALRATE,W
	banksel	SPBRG
	movwf	SPBRG
	banksel	SYSSERIALMODE
	movf	SYSSERIALMODE,W
	banksel	TXSTA
	movwf	TXSTA
	movlw	0X90
	banksel	RCSTA
	movwf	RCSTA
	return	
		
;********************************************************************************

 END
