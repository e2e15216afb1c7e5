;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
BIG	equ	12
BIG_H	equ	13
GOT	equ	14
SOFTSERIALRECEIVE	equ	15
StringPointer	equ	16
SysArrayTemp1	equ	17
SYSCALCTEMPA	equ	18
SYSCALCTEMPA_H	equ	19
SYSCALCTEMPB	equ	20
SYSCALCTEMPB_H	equ	21
SYSCALCTEMPX	equ	22
SYSCALCTEMPX_H	equ	23
SYSDIVMULTA	equ	24
SYSDIVMULTA_H	equ	25
SYSDIVMULTB	equ	26
SYSDIVMULTB_H	equ	27
SYSDIVMULTX	equ	28
SYSDIVMULTX_H	equ	29
SysIFTemp	equ	30
SYSNUMBERCHAR	equ	31
SYSNUMBERDIGIT	equ	32
SYSNUMBERHIGH	equ	33
SYSNUMBERLENGTH	equ	34
SYSNUMBERLOW	equ	35
SYSNUMBERPOWER	equ	36
SYSNUMBERPOWER_H	equ	37
SYSNUMBERVALUE	equ	38
SYSNUMBERVALUE_H	equ	39
SYSSOFTBITS	equ	40
SYSSOFTBYTE	equ	41
SYSSOFTCOUNT	equ	42
SYSSOFTINDEX	equ	43
SYSSOFTLENGTH	equ	44
SYSSOFTVALUE	equ	45
SYSSOFTVALUE_H	equ	46
SysSYSSOFTTEXTHandler	equ	47
SysSYSSOFTTEXTHandler_H	equ	48
SysTemp1	equ	49
SysTemp2	equ	50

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
	bcf	STATUS, IRP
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
	bcf	SysSYSSOFTTEXTHandler_H,0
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
	movlw	44
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEHALFDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEHALFDELAY
SYSSOFTRECEIVENEXT		
	movlw	84
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEBITDELAY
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
	bcf	STATUS, IRP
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
	bcf	SysSYSSOFTTEXTHandler_H,0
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
	movlw	84
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTARTDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTARTDELAY
	nop	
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
	movlw	83
	movwf	SYSSOFTCOUNT
SYSSOFTSENDBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDBITDELAY
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTSENDNEXT
	nop	
	goto	SYSSOFTSENDPAD
SYSSOFTSENDPAD		
	goto	SYSSOFTSENDSTOP
SYSSOFTSENDSTOP		
	bsf	PORTA,2
	movlw	86
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTOPDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTOPDELAY
	nop	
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
	bcf	STATUS, IRP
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
