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
COUNT	equ	32
COUNT_H	equ	33
DELAYTEMP	equ	34
DELAYTEMP2	equ	35
LCDADDRESS	equ	36
LCDBITS	equ	37
LCDBYTE	equ	38
LCDCOLUMN	equ	39
LCDHIGH	equ	40
LCDINDEX	equ	41
LCDNUMBER	equ	42
LCDNUMBER_H	equ	43
LCDOUT	equ	44
LCDROW	equ	45
StringPointer	equ	46
SysArrayTemp1	equ	47
SYSCALCTEMPA	equ	48
SYSCALCTEMPA_H	equ	49
SYSCALCTEMPB	equ	50
SYSCALCTEMPB_H	equ	51
SYSCALCTEMPX	equ	52
SYSCALCTEMPX_H	equ	53
SysDivLoop	equ	54
SYSDIVMULTA	equ	55
SYSDIVMULTA_H	equ	56
SYSDIVMULTB	equ	57
SYSDIVMULTB_H	equ	58
SYSDIVMULTX	equ	59
SYSDIVMULTX_H	equ	60
SysIFTemp	equ	61
SysLCDTEXTHandler	equ	62
SysLCDTEXTHandler_H	equ	63
SYSNUMBERCHAR	equ	64
SYSNUMBERDIGIT	equ	65
SYSNUMBERHIGH	equ	66
SYSNUMBERLENGTH	equ	67
SYSNUMBERLOW	equ	68
SYSNUMBERPOWER	equ	69
SYSNUMBERPOWER_H	equ	70
SYSNUMBERVALUE	equ	71
SYSNUMBERVALUE_H	equ	72
SysTemp1	equ	73
SysTemp1_H	equ	74
SysTemp2	equ	75
SysWaitTempMS	equ	76
SysWaitTempUS	equ	77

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
	call	LCDINIT
	bsf	STATUS, IRP
	movlw	59
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	7
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	59
	movwf	SysLCDTEXTHandler
	bsf	SysLCDTEXTHandler_H,0
	call	LCDPRINT 
	movlw	1
	movwf	LCDROW
	clrf	LCDCOLUMN
	call	LCDLOCATE 
	bsf	STATUS, IRP
	movlw	59
	movwf	FSR
	clrf	StringPointer
SysReadString2		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	9
	btfss	STATUS, Z
	goto	SysReadString2
	movlw	59
	movwf	SysLCDTEXTHandler
	bsf	SysLCDTEXTHandler_H,0
	call	LCDPRINT 
	clrf	COUNT_H
	clrf	COUNT
SysDoLoop_S1		
	clrf	LCDROW
	movlw	7
	movwf	LCDCOLUMN
	call	LCDLOCATE 
	movf	COUNT,W
	movwf	LCDNUMBER
	movf	COUNT_H,W
	movwf	LCDNUMBER_H
	call	LCDPRINTNUMBER 
	movlw	1
	movwf	LCDROW
	movlw	9
	movwf	LCDCOLUMN
	call	LCDLOCATE 
	movf	COUNT,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	movf	COUNT_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	LCDNUMBER_H
	movf	SYSCALCTEMPA,W
	movwf	LCDNUMBER
	call	LCDPRINTNUMBER 
	bcf	STATUS, C
	movlw	1
	addwf	COUNT,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	COUNT_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	COUNT
	movf	SysTemp1_H,W
	movwf	COUNT_H
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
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
	retlw	6
	retlw	67	;C
	retlw	111	;o
	retlw	117	;u
	retlw	110	;n
	retlw	116	;t
	retlw	58	;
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
	retlw	8
	retlw	83	;S
	retlw	101	;e
	retlw	99	;c
	retlw	111	;o
	retlw	110	;n
	retlw	100	;d
	retlw	115	;s
	retlw	58	;
	return	
		
;********************************************************************************
;Subroutines included in program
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
		
Delay_US		
DUS_START		
	decfsz	SysWaitTempUS, F
	goto	DUS_START
	return	
		
;********************************************************************************
		
LCDCLEAR		
	movlw	1
	movwf	LCDBYTE
	call	LCDCOMMAND 
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	return	
		
;********************************************************************************
		
LCDCOMMAND		
	bcf	PORTB,2
	movf	LCDBYTE,W
	movwf	LCDOUT
	call	LCDSENDBYTE 
	return	
		
;********************************************************************************
		
LCDINIT		
	banksel	TRISB
	bcf	TRISB,2
	bcf	TRISB,3
	bcf	TRISB,4
	bcf	TRISB,5
	bcf	TRISB,6
	bcf	TRISB,7
	banksel	PORTB
	bcf	PORTB,2
	bcf	PORTB,3
	movlw	40
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	3
	movwf	LCDBITS
	call	LCDNIBBLE 
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	3
	movwf	LCDBITS
	call	LCDNIBBLE 
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	3
	movwf	LCDBITS
	call	LCDNIBBLE 
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	2
	movwf	LCDBITS
	call	LCDNIBBLE 
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	0X28
	movwf	LCDBYTE
	call	LCDCOMMAND 
	movlw	0X0C
	movwf	LCDBYTE
	call	LCDCOMMAND 
	call	LCDCLEAR
	movlw	0X06
	movwf	LCDBYTE
	call	LCDCOMMAND 
	return	
		
;********************************************************************************
		
LCDLOCATE		
	movf	LCDCOLUMN,W
	movwf	LCDADDRESS
	movlw	1
	subwf	LCDROW,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	64
	addwf	LCDCOLUMN,W
	movwf	LCDADDRESS
ENDIF1		
	movlw	2
	subwf	LCDROW,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	20
	addwf	LCDCOLUMN,W
	movwf	LCDADDRESS
ENDIF2		
	movlw	3
	subwf	LCDROW,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	84
	addwf	LCDCOLUMN,W
	movwf	LCDADDRESS
ENDIF3		
	movlw	128
	movwf	SysTemp1
	movf	LCDADDRESS,W
	iorwf	SysTemp1,W
	movwf	LCDBYTE
	call	LCDCOMMAND 
	return	
		
;********************************************************************************
		
LCDNIBBLE		
	clrf	SysTemp1
	btfsc	LCDBITS,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,4
	btfss	STATUS, Z
	bsf	PORTB,4
	clrf	SysTemp1
	btfsc	LCDBITS,1
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,5
	btfss	STATUS, Z
	bsf	PORTB,5
	clrf	SysTemp1
	btfsc	LCDBITS,2
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,6
	btfss	STATUS, Z
	bsf	PORTB,6
	clrf	SysTemp1
	btfsc	LCDBITS,3
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,7
	btfss	STATUS, Z
	bsf	PORTB,7
	bsf	PORTB,3
	nop	
	nop	
	bcf	PORTB,3
	return	
		
;********************************************************************************
		
LCDPRINT		
	clrf	LCDINDEX
SysForLoop1		
	incf	LCDINDEX,F
	movf	LCDINDEX,W
	addwf	SysLCDTEXTHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysLCDTEXTHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LCDBYTE
	call	LCDWRITE 
	movlw	0
	addwf	SysLCDTEXTHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysLCDTEXTHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	subwf	LCDINDEX,W
	btfss	STATUS, C
	goto	SysForLoop1
	return	
		
;********************************************************************************
		
LCDPRINTNUMBER		
	movf	LCDNUMBER,W
	movwf	SYSNUMBERVALUE
	movf	LCDNUMBER_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
	movlw	52
	movwf	SysLCDTEXTHandler
	bsf	SysLCDTEXTHandler_H,0
	call	LCDPRINT 
	return	
		
;********************************************************************************
		
LCDSENDBYTE		
	movf	LCDOUT,W
	movwf	LCDHIGH
	swapf	LCDHIGH,F
	movf	LCDHIGH,W
	movwf	LCDBITS
	call	LCDNIBBLE 
	movf	LCDOUT,W
	movwf	LCDBITS
	call	LCDNIBBLE 
	movlw	15
	movwf	SysWaitTempUS
	call	Delay_US
	return	
		
;********************************************************************************
		
LCDWRITE		
	bsf	PORTB,2
	movf	LCDBYTE,W
	movwf	LCDOUT
	call	LCDSENDBYTE 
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
	movlw	52
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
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
	goto	ENDIF5
	movlw	0
	subwf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
ENDIF5		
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
	goto	ENDIF6
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF6		
	incf	SYSNUMBERLENGTH,F
	movf	SYSNUMBERCHAR,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	52
	movwf	SysTemp1
	movf	SYSNUMBERLENGTH,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
