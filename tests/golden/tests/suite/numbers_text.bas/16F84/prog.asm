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
BV	equ	12
BYTE1	equ	13
BYTELEN	equ	14
HEX1	equ	15
HEX11	equ	16
HEX1LEN	equ	17
HEX2	equ	18
HEX21	equ	19
HEX22	equ	20
HEX2LEN	equ	21
HEX3	equ	22
HEX4	equ	23
HEXLEN	equ	24
HEXWIDE1	equ	25
HEXWIDELEN	equ	26
MAX1	equ	27
MAX5	equ	28
MAXLEN	equ	29
MID2	equ	30
MID3	equ	31
MID4	equ	32
MIDLEN	equ	33
SysArrayTemp1	equ	34
SYSCALCTEMPA	equ	35
SYSCALCTEMPA_H	equ	36
SYSCALCTEMPB	equ	37
SYSCALCTEMPB_H	equ	38
SYSCALCTEMPX	equ	39
SYSCALCTEMPX_H	equ	40
SYSDIVMULTA	equ	41
SYSDIVMULTA_H	equ	42
SYSDIVMULTB	equ	43
SYSDIVMULTB_H	equ	44
SYSDIVMULTX	equ	45
SYSDIVMULTX_H	equ	46
SYSHEXDIGIT	equ	47
SYSHEXHIGH	equ	48
SYSHEXLOW	equ	49
SYSHEXSKIP	equ	50
SYSHEXVALUE	equ	51
SYSHEXVALUE_H	equ	52
SYSHEXWIDTH	equ	53
SysIFTemp	equ	54
SYSNUMBERCHAR	equ	55
SYSNUMBERDIGIT	equ	56
SYSNUMBERHIGH	equ	57
SYSNUMBERLENGTH	equ	58
SYSNUMBERLOW	equ	59
SYSNUMBERPOWER	equ	60
SYSNUMBERPOWER_H	equ	61
SYSNUMBERVALUE	equ	62
SYSNUMBERVALUE_H	equ	63
SysTemp1	equ	64
SysTemp2	equ	65
V	equ	66
V_H	equ	67
ZERO1	equ	68
ZEROLEN	equ	69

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
	movlw	255
	movwf	V_H
	movlw	255
	movwf	V
	movf	V,W
	movwf	SYSNUMBERVALUE
	movf	V_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MAXLEN
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MAX1
	movlw	78
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MAX5
	clrf	SYSNUMBERVALUE_H
	clrf	SYSNUMBERVALUE
	call	NUMBERTOTEXT 
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ZEROLEN
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ZERO1
	movlw	3
	movwf	SYSNUMBERVALUE_H
	movlw	237
	movwf	SYSNUMBERVALUE
	call	NUMBERTOTEXT 
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MIDLEN
	movlw	75
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MID2
	movlw	76
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MID3
	movlw	77
	movwf	FSR
	bcf	STATUS, IRP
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
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	BYTELEN
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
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
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEXLEN
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX1
	movlw	75
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX2
	movlw	76
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX3
	movlw	77
	movwf	FSR
	bcf	STATUS, IRP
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
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX2LEN
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX21
	movlw	75
	movwf	FSR
	bcf	STATUS, IRP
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
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEX1LEN
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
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
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	HEXWIDELEN
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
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
	bcf	STATUS, IRP
	movlw	73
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
	bcf	STATUS, IRP
	movlw	73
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
	bcf	STATUS, IRP
	movlw	73
	movwf	SysTemp1
	movf	SYSNUMBERLENGTH,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
