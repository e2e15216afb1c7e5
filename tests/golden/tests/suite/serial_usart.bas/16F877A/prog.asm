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
EMPTY	equ	34
HB	equ	35
K	equ	36
LAST	equ	37
READY	equ	38
SERIALREADY	equ	39
SERIALRECEIVE	equ	40
StringPointer	equ	41
SysArrayTemp1	equ	42
SYSHEXDIGIT	equ	43
SYSHEXHIGH	equ	44
SYSHEXLOW	equ	45
SYSHEXSKIP	equ	46
SYSHEXVALUE	equ	47
SYSHEXVALUE_H	equ	48
SYSHEXWIDTH	equ	49
SysIFTemp	equ	50
SYSNUMBERCHAR	equ	51
SYSNUMBERDIGIT	equ	52
SYSNUMBERHIGH	equ	53
SYSNUMBERLENGTH	equ	54
SYSNUMBERLOW	equ	55
SYSNUMBERPOWER	equ	56
SYSNUMBERPOWER_H	equ	57
SYSNUMBERVALUE	equ	58
SYSNUMBERVALUE_H	equ	59
SYSSERIALBYTE	equ	60
SYSSERIALHEXVALUE	equ	61
SYSSERIALHEXVALUE_H	equ	62
SYSSERIALINDEX	equ	63
SYSSERIALLENGTH	equ	64
SYSSERIALMODE	equ	65
SYSSERIALRATE	equ	66
SYSSERIALVALUE	equ	67
SYSSERIALVALUE_H	equ	68
SYSSERIALWIDTH	equ	69
SysSYSSERIALTEXTHandler	equ	70
SysSYSSERIALTEXTHandler_H	equ	71
SysTemp1	equ	72
SysTemp2	equ	73
SysWaitTempMS	equ	74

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
	call	FN_SERIALREADY
	movf	SERIALREADY,W
	movwf	EMPTY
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
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	219
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
	movlw	4
	movwf	SYSSERIALVALUE_H
	movlw	210
	movwf	SYSSERIALVALUE
	call	SERIALPRINTNUMBER 
	movlw	32
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
	movlw	190
	movwf	SYSSERIALHEXVALUE_H
	movlw	239
	movwf	SYSSERIALHEXVALUE
	movlw	4
	movwf	SYSSERIALWIDTH
	call	SERIALPRINTHEX 
	movlw	32
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
	movlw	15
	movwf	HB
	movf	HB,W
	movwf	SYSSERIALHEXVALUE
	clrw	
	movwf	SYSSERIALHEXVALUE_H
	movlw	2
	movwf	SYSSERIALWIDTH
	call	SERIALPRINTHEX 
	call	SERIALNEWLINE
SysFnLoop1		
SysDoLoop_S1		
	call	FN_SERIALREADY
	movf	SERIALREADY,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysDoLoop_E1
	goto	SysFnLoop1
	goto	SysDoLoop_S1
SysDoLoop_E1		
	call	FN_SERIALREADY
	movf	SERIALREADY,W
	movwf	READY
	clrf	K
SysForLoop1		
	incf	K,F
	call	FN_SERIALRECEIVE
	movf	SERIALRECEIVE,W
	movwf	LAST
	movlw	91
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
	movlw	1
	addwf	LAST,W
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
	movlw	93
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
	movlw	3
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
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
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	32	; 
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
		
FN_SERIALREADY		
	call	SYSSERIALRESTART
	clrf	SERIALREADY
	btfsc	PIR1,5
	decf	SERIALREADY,1
	return	
		
;********************************************************************************
		
FN_SERIALRECEIVE		
SYSSERIALRECEIVEWAIT		
	call	SYSSERIALRESTART
	btfss	PIR1,5
	goto	SYSSERIALRECEIVEWAIT
	movf	RCREG,0
	movwf	SERIALRECEIVE
	return	
		
;********************************************************************************
		
NUMBERTOHEX		
	movf	SYSHEXVALUE,W
	movwf	SYSHEXLOW
	movf	SYSHEXVALUE_H,W
	movwf	SYSHEXHIGH
	clrf	SYSNUMBERLENGTH
	movlw	4
	movwf	SysIFTemp
	movf	SYSHEXWIDTH,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	clrf	SYSHEXWIDTH
	movlw	0
	subwf	SYSHEXWIDTH,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	4
	movwf	SYSHEXWIDTH
ENDIF3		
	movlw	4
	movwf	SysTemp1
	movf	SYSHEXWIDTH,W
	subwf	SysTemp1,W
	movwf	SYSHEXSKIP
SYSHEXSKIPDIGIT		
	movf	SYSHEXSKIP,1
	btfsc	STATUS,2
	goto	SYSHEXNEXTDIGIT
	call	SYSHEXDIGITUP
	decf	SYSHEXSKIP,1
	goto	SYSHEXSKIPDIGIT
SYSHEXNEXTDIGIT		
	swapf	SYSHEXHIGH,0
	andlw	15
	movwf	SYSHEXDIGIT
	movf	SYSHEXDIGIT,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
	call	SYSHEXDIGITUP
	decfsz	SYSHEXWIDTH,1
	goto	SYSHEXNEXTDIGIT
	movf	SYSNUMBERLENGTH,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	212
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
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
		
SERIALPRINTHEX		
	movf	SYSSERIALHEXVALUE,W
	movwf	SYSHEXVALUE
	movf	SYSSERIALHEXVALUE_H,W
	movwf	SYSHEXVALUE_H
	movf	SYSSERIALWIDTH,W
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
	movlw	212
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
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
		
SYSHEXDIGITUP		
	swapf	SYSHEXHIGH,0
	andlw	240
	movwf	SYSHEXHIGH
	swapf	SYSHEXLOW,0
	andlw	15
	iorwf	SYSHEXHIGH,1
	swapf	SYSHEXLOW,0
	andlw	240
	movwf	SYSHEXLOW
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
	goto	ENDIF4
	movlw	0
	subwf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
ENDIF4		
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
	goto	ENDIF5
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF5		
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
		
SYSSERIALRESTART		
	btfss	RCSTA,1
	goto	SYSSERIALRUNNING
	bcf	RCSTA,4
	bsf	RCSTA,4
SYSSERIALRUNNING		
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
