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
GOT	equ	34
SOFTSERIALRECEIVE	equ	35
StringPointer	equ	36
SysArrayTemp1	equ	37
SYSCALCTEMPA	equ	38
SYSCALCTEMPA_H	equ	39
SYSCALCTEMPB	equ	40
SYSCALCTEMPB_H	equ	41
SYSCALCTEMPX	equ	42
SYSCALCTEMPX_H	equ	43
SYSDIVMULTA	equ	44
SYSDIVMULTA_H	equ	45
SYSDIVMULTB	equ	46
SYSDIVMULTB_H	equ	47
SYSDIVMULTX	equ	48
SYSDIVMULTX_H	equ	49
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
SYSSOFTBITS	equ	60
SYSSOFTBYTE	equ	61
SYSSOFTCOUNT	equ	62
SYSSOFTINDEX	equ	63
SYSSOFTLENGTH	equ	64
SYSSOFTVALUE	equ	65
SYSSOFTVALUE_H	equ	66
SysSYSSOFTTEXTHandler	equ	67
SysSYSSOFTTEXTHandler_H	equ	68
SysTemp1	equ	69
SysTemp2	equ	70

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
	call	FN_SOFTSERIALRECEIVE
	movf	SOFTSERIALRECEIVE,W
	movwf	GOT
	movlw	255
	movwf	BIG_H
	movlw	255
	movwf	BIG
	movf	BIG,W
	movwf	SYSSOFTVALUE
	movf	BIG_H,W
	movwf	SYSSOFTVALUE_H
	call	SOFTSERIALPRINTNUMBER 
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
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	59
	movwf	SysSYSSOFTTEXTHandler
	bsf	SysSYSSOFTTEXTHandler_H,0
	call	SOFTSERIALPRINT 
	movf	GOT,W
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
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
	retlw	32	; 
	retlw	90	;Z
	retlw	61	;=
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_SOFTSERIALRECEIVE		
	banksel	TRISA
	bsf	TRISA,3
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
SYSSOFTRECEIVEWAIT		
	btfsc	PORTA,3
	goto	SYSSOFTRECEIVEWAIT
	movlw	7
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEHALFDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEHALFDELAY
	nop	
	nop	
SYSSOFTRECEIVENEXT		
	movlw	11
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEBITDELAY
	nop	
	nop	
	bcf	STATUS,0
	btfsc	PORTA,3
	bsf	STATUS,0
	rrf	SYSSOFTBYTE,1
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTRECEIVENEXT
	movf	SYSSOFTBYTE,0
	movwf	SOFTSERIALRECEIVE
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
		
SOFTSERIALPRINT		
	movlw	0
	addwf	SysSYSSOFTTEXTHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSYSSOFTTEXTHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SYSSOFTLENGTH
	clrf	SYSSOFTINDEX
SysDoLoop_S1		
	movf	SYSSOFTLENGTH,W
	subwf	SYSSOFTINDEX,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
	incf	SYSSOFTINDEX,F
	movf	SYSSOFTINDEX,W
	addwf	SysSYSSOFTTEXTHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSYSSOFTTEXTHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
	goto	SysDoLoop_S1
SysDoLoop_E1		
	return	
		
;********************************************************************************
		
SOFTSERIALPRINTNUMBER		
	movf	SYSSOFTVALUE,W
	movwf	SYSNUMBERVALUE
	movf	SYSSOFTVALUE_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
	movlw	52
	movwf	SysSYSSOFTTEXTHandler
	bsf	SysSYSSOFTTEXTHandler_H,0
	call	SOFTSERIALPRINT 
	return	
		
;********************************************************************************
		
SOFTSERIALSEND		
	bsf	PORTA,2
	banksel	TRISA
	bcf	TRISA,2
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
	bcf	PORTA,2
	movlw	12
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTARTDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTARTDELAY
	nop	
SYSSOFTSENDNEXT		
	rrf	SYSSOFTBYTE,1
	btfsc	STATUS,0
	goto	SYSSOFTSENDONE
	nop	
	bcf	PORTA,2
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDONE		
	bsf	PORTA,2
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDEDGED		
	movlw	10
	movwf	SYSSOFTCOUNT
SYSSOFTSENDBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDBITDELAY
	nop	
	nop	
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTSENDNEXT
	nop	
	goto	SYSSOFTSENDPAD
SYSSOFTSENDPAD		
	goto	SYSSOFTSENDSTOP
SYSSOFTSENDSTOP		
	bsf	PORTA,2
	movlw	14
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTOPDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTOPDELAY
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
	goto	ENDIF3
	movlw	0
	subwf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
ENDIF3		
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
	goto	ENDIF4
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF4		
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
