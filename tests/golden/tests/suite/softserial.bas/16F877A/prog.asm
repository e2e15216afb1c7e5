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
K	equ	32
LAST	equ	33
SOFTSERIALRECEIVE	equ	34
SysArrayTemp1	equ	35
SYSCALCTEMPA	equ	36
SYSCALCTEMPB	equ	37
SYSCALCTEMPX	equ	38
SYSHEXDIGIT	equ	39
SYSHEXHIGH	equ	40
SYSHEXLOW	equ	41
SYSHEXSKIP	equ	42
SYSHEXVALUE	equ	43
SYSHEXVALUE_H	equ	44
SYSHEXWIDTH	equ	45
SysIFTemp	equ	46
SYSNUMBERCHAR	equ	47
SYSNUMBERDIGIT	equ	48
SYSNUMBERHIGH	equ	49
SYSNUMBERLENGTH	equ	50
SYSNUMBERLOW	equ	51
SYSNUMBERPOWER	equ	52
SYSNUMBERPOWER_H	equ	53
SYSNUMBERVALUE	equ	54
SYSNUMBERVALUE_H	equ	55
SYSSOFTBITS	equ	56
SYSSOFTBYTE	equ	57
SYSSOFTCOUNT	equ	58
SYSSOFTHEXVALUE	equ	59
SYSSOFTHEXVALUE_H	equ	60
SYSSOFTINDEX	equ	61
SYSSOFTLENGTH	equ	62
SYSSOFTVALUE	equ	63
SYSSOFTVALUE_H	equ	64
SYSSOFTWIDTH	equ	65
SysSYSSOFTTEXTHandler	equ	66
SysSYSSOFTTEXTHandler_H	equ	67
SysTemp1	equ	68
SysTemp2	equ	69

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
	movlw	72
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
	movlw	105
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
	movlw	32
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
	movlw	4
	movwf	SYSSOFTVALUE_H
	movlw	210
	movwf	SYSSOFTVALUE
	call	SOFTSERIALPRINTNUMBER 
	movlw	32
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
	clrf	SYSSOFTHEXVALUE_H
	movlw	15
	movwf	SYSSOFTHEXVALUE
	movlw	2
	movwf	SYSSOFTWIDTH
	call	SOFTSERIALPRINTHEX 
	call	SOFTSERIALNEWLINE
	clrf	K
SysForLoop1		
	incf	K,F
	call	FN_SOFTSERIALRECEIVE
	movf	SOFTSERIALRECEIVE,W
	movwf	LAST
	movlw	91
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
	movlw	1
	addwf	LAST,W
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
	movlw	93
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
	movlw	3
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_SOFTSERIALRECEIVE		
	banksel	TRISB
	bsf	TRISB,1
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
SYSSOFTRECEIVEWAIT		
	btfsc	PORTB,1
	goto	SYSSOFTRECEIVEWAIT
	movlw	18
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEHALFDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEHALFDELAY
SYSSOFTRECEIVENEXT		
	movlw	32
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEBITDELAY
	bcf	STATUS,0
	btfsc	PORTB,1
	bsf	STATUS,0
	rrf	SYSSOFTBYTE,1
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTRECEIVENEXT
	movf	SYSSOFTBYTE,0
	movwf	SOFTSERIALRECEIVE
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
	goto	ENDIF5
	movlw	4
	movwf	SYSHEXWIDTH
ENDIF5		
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
	movlw	233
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
	movlw	233
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
SOFTSERIALNEWLINE		
	movlw	13
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
	movlw	10
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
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
		
SOFTSERIALPRINTHEX		
	movf	SYSSOFTHEXVALUE,W
	movwf	SYSHEXVALUE
	movf	SYSSOFTHEXVALUE_H,W
	movwf	SYSHEXVALUE_H
	movf	SYSSOFTWIDTH,W
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
	movlw	233
	movwf	SysSYSSOFTTEXTHandler
	bsf	SysSYSSOFTTEXTHandler_H,0
	call	SOFTSERIALPRINT 
	return	
		
;********************************************************************************
		
SOFTSERIALPRINTNUMBER		
	movf	SYSSOFTVALUE,W
	movwf	SYSNUMBERVALUE
	movf	SYSSOFTVALUE_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
	movlw	233
	movwf	SysSYSSOFTTEXTHandler
	bsf	SysSYSSOFTTEXTHandler_H,0
	call	SOFTSERIALPRINT 
	return	
		
;********************************************************************************
		
SOFTSERIALSEND		
	bsf	PORTB,0
	banksel	TRISB
	bcf	TRISB,0
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
	bcf	PORTB,0
	movlw	32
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
	bcf	PORTB,0
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDONE		
	bsf	PORTB,0
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDEDGED		
	movlw	31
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
	bsf	PORTB,0
	movlw	34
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
	movlw	233
	movwf	SysTemp1
	movf	SYSNUMBERLENGTH,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
