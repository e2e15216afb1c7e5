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
CELSIUS	equ	32
CELSIUS_H	equ	33
DELAYTEMP	equ	34
DELAYTEMP2	equ	35
DELAYTEMP4	equ	36
READING	equ	37
READING_H	equ	38
StringPointer	equ	39
SYSADCCHANNEL	equ	40
SYSADCCOUNT	equ	41
SYSADCINPUT	equ	42
SYSADCMASK	equ	43
SYSADCPINS	equ	44
SYSADCRESULT	equ	45
SYSADCRESULT_H	equ	46
SYSADCRIGHT	equ	47
SYSADCSELECT	equ	48
SysArrayTemp1	equ	49
SYSCALCTEMPA	equ	50
SYSCALCTEMPA_H	equ	51
SYSCALCTEMPB	equ	52
SYSCALCTEMPB_H	equ	53
SYSCALCTEMPX	equ	54
SYSCALCTEMPX_H	equ	55
SysDivLoop	equ	56
SYSDIVMULTA	equ	57
SYSDIVMULTA_H	equ	58
SYSDIVMULTB	equ	59
SYSDIVMULTB_H	equ	60
SYSDIVMULTX	equ	61
SYSDIVMULTX_H	equ	62
SysIFTemp	equ	63
SYSNUMBERCHAR	equ	64
SYSNUMBERDIGIT	equ	65
SYSNUMBERHIGH	equ	66
SYSNUMBERLENGTH	equ	67
SYSNUMBERLOW	equ	68
SYSNUMBERPOWER	equ	69
SYSNUMBERPOWER_H	equ	70
SYSNUMBERVALUE	equ	71
SYSNUMBERVALUE_H	equ	72
SYSSERIALBYTE	equ	73
SYSSERIALINDEX	equ	74
SYSSERIALLENGTH	equ	75
SYSSERIALMODE	equ	76
SYSSERIALRATE	equ	77
SYSSERIALVALUE	equ	78
SYSSERIALVALUE_H	equ	79
SysSYSSERIALTEXTHandler	equ	80
SysSYSSERIALTEXTHandler_H	equ	81
SysTemp1	equ	82
SysTemp1_H	equ	83
SysTemp2	equ	84
SysWaitTempMS	equ	85
SysWaitTempS	equ	86
SysWaitTempUS	equ	87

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
	movlw	25
	movwf	SYSSERIALRATE
	movlw	36
	movwf	SYSSERIALMODE
	call	SYSSERIALSTART 
SysDoLoop_S1		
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
	movf	READING,W
	movwf	SYSCALCTEMPA
	movlw	49
	movwf	SYSCALCTEMPB
	movf	READING_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	CELSIUS_H
	movf	SYSCALCTEMPA,W
	movwf	CELSIUS
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	14
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	219
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
	movf	CELSIUS,W
	movwf	SYSSERIALVALUE
	movf	CELSIUS_H,W
	movwf	SYSSERIALVALUE_H
	call	SERIALPRINTNUMBER 
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString2		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	3
	btfss	STATUS, Z
	goto	SysReadString2
	movlw	219
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
	call	SERIALNEWLINE
	movlw	1
	movwf	SysWaitTempS
	call	Delay_S
	goto	SysDoLoop_S1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup1		
	movlw	high SysStringTable1
	movwf	PCLATH
	movlw	low SysStringTable1
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable1		
	retlw	13
	retlw	84	;T
	retlw	101	;e
	retlw	109	;m
	retlw	112	;p
	retlw	101	;e
	retlw	114	;r
	retlw	97	;a
	retlw	116	;t
	retlw	117	;u
	retlw	114	;r
	retlw	101	;e
	retlw	58	;
	retlw	32	; 
	return	
		
StringLookup2		
	movlw	high SysStringTable2
	movwf	PCLATH
	movlw	low SysStringTable2
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable2		
	retlw	2
	retlw	32	; 
	retlw	67	;C
	return	
		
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
	movlw	33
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
		
Delay_S		
DS_START		
	movlw	10
	movwf	DELAYTEMP4
DS_OUTER		
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
	decfsz	DELAYTEMP4, F
	goto	DS_OUTER
	decfsz	SysWaitTempS, F
	goto	DS_START
	return	
		
;********************************************************************************
		
Delay_US		
DUS_START		
	decfsz	SysWaitTempUS, F
	goto	DUS_START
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
	movlw	212
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
SERIALNEWLINE		
	movlw	13
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
	movlw	10
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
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
SysDoLoop_S2		
	movf	SYSSERIALLENGTH,W
	subwf	SYSSERIALINDEX,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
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
	goto	SysDoLoop_S2
SysDoLoop_E2		
	return	
		
;********************************************************************************
		
SERIALPRINTNUMBER		
	movf	SYSSERIALVALUE,W
	movwf	SYSNUMBERVALUE
	movf	SYSSERIALVALUE_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
	movlw	212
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
		
SYSADCANALOG		
	movlw	1
	movwf	SYSADCMASK
	movf	SYSADCINPUT,W
	movwf	SYSADCCOUNT
SysDoLoop_S3		
	clrf	SysIFTemp
	movf	SYSADCCOUNT,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysDoLoop_E3
	movf	SYSADCMASK,W
	addwf	SYSADCMASK,F
	decf	SYSADCCOUNT,F
	goto	SysDoLoop_S3
SysDoLoop_E3		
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
		
SYSDIVSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSDIV16STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,0
	btfss	STATUS,2
	goto	SYSDIV16FITS
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
	bsf	STATUS,0
SYSDIV16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	return	
		
;********************************************************************************
		
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSMULT16STEP		
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	rlf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
	btfss	STATUS,0
	goto	SYSMULT16COUNT
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	btfsc	STATUS,0
	incf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPA_H,0
	addwf	SYSCALCTEMPX_H,1
SYSMULT16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSMULT16STEP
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
	goto	ENDIF6
	movlw	0
	subwf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
ENDIF6		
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
	goto	ENDIF7
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF7		
	incf	SYSNUMBERLENGTH,F
	movf	SYSNUMBERCHAR,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	212
	movwf	SysTemp1
	movf	SYSNUMBERLENGTH,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
SYSSERIALSTART		
	banksel	TRISC
	bcf	TRISC,6
	bsf	TRISC,7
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
