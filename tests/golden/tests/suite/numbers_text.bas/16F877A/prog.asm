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
BV	equ	32
BYTE1	equ	33
BYTELEN	equ	34
HEX1	equ	35
HEX11	equ	36
HEX1LEN	equ	37
HEX2	equ	38
HEX21	equ	39
HEX22	equ	40
HEX2LEN	equ	41
HEX3	equ	42
HEX4	equ	43
HEXLEN	equ	44
HEXWIDE1	equ	45
HEXWIDELEN	equ	46
MAX1	equ	47
MAX5	equ	48
MAXLEN	equ	49
MID2	equ	50
MID3	equ	51
MID4	equ	52
MIDLEN	equ	53
SysArrayTemp1	equ	54
SYSCALCTEMPA	equ	55
SYSCALCTEMPA_H	equ	56
SYSCALCTEMPB	equ	57
SYSCALCTEMPB_H	equ	58
SYSCALCTEMPX	equ	59
SYSCALCTEMPX_H	equ	60
SYSDIVMULTA	equ	61
SYSDIVMULTA_H	equ	62
SYSDIVMULTB	equ	63
SYSDIVMULTB_H	equ	64
SYSDIVMULTX	equ	65
SYSDIVMULTX_H	equ	66
SYSHEXDIGIT	equ	67
SYSHEXHIGH	equ	68
SYSHEXLOW	equ	69
SYSHEXSKIP	equ	70
SYSHEXVALUE	equ	71
SYSHEXVALUE_H	equ	72
SYSHEXWIDTH	equ	73
SysIFTemp	equ	74
SYSNUMBERCHAR	equ	75
SYSNUMBERDIGIT	equ	76
SYSNUMBERHIGH	equ	77
SYSNUMBERLENGTH	equ	78
SYSNUMBERLOW	equ	79
SYSNUMBERPOWER	equ	80
SYSNUMBERPOWER_H	equ	81
SYSNUMBERVALUE	equ	82
SYSNUMBERVALUE_H	equ	83
SysTemp1	equ	84
SysTemp2	equ	85
V	equ	86
V_H	equ	87
ZERO1	equ	88
ZEROLEN	equ	89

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
	movlw	255
	movwf	V_H
	movlw	255
	movwf	V
	movf	V,W
	movwf	SYSNUMBERVALUE
	movf	V_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
	movlw	233
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MAXLEN
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MAX1
	movlw	238
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MAX5
	clrf	SYSNUMBERVALUE_H
	clrf	SYSNUMBERVALUE
	call	NUMBERTOTEXT 
	movlw	233
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ZEROLEN
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ZERO1
	movlw	3
	movwf	SYSNUMBERVALUE_H
	movlw	237
	movwf	SYSNUMBERVALUE
	call	NUMBERTOTEXT 
	movlw	233
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MIDLEN
	movlw	235
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MID2
	movlw	236
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MID3
	movlw	237
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MID4
	movlw	200
	movwf	BV
	movf	BV,W
	movwf	SYSNUMBERVALUE
	clrw	
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
	movlw	233
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	BYTELEN
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	BYTE1
	movlw	26
	movwf	SYSHEXVALUE_H
	movlw	47
	movwf	SYSHEXVALUE
	movlw	4
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
	movlw	233
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEXLEN
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX1
	movlw	235
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX2
	movlw	236
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX3
	movlw	237
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX4
	movlw	26
	movwf	SYSHEXVALUE_H
	movlw	47
	movwf	SYSHEXVALUE
	movlw	2
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
	movlw	233
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX2LEN
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX21
	movlw	235
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX22
	movlw	26
	movwf	SYSHEXVALUE_H
	movlw	47
	movwf	SYSHEXVALUE
	movlw	1
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
	movlw	233
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX1LEN
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX11
	movlw	10
	movwf	SYSHEXVALUE_H
	movlw	47
	movwf	SYSHEXVALUE
	movlw	9
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
	movlw	233
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEXWIDELEN
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEXWIDE1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
	goto	ENDIF2
	movlw	4
	movwf	SYSHEXWIDTH
ENDIF2		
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
