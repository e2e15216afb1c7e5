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
BACK	equ	12
BACK_H	equ	13
BADDEC	equ	14
BADHEX	equ	15
CHECKED	equ	16
CHECKED_H	equ	17
DG	equ	18
HEXCHECKED	equ	19
HEXCHECKED_H	equ	20
K	equ	21
SysArrayTemp1	equ	22
SYSCALCTEMPA	equ	23
SYSCALCTEMPA_H	equ	24
SYSCALCTEMPB	equ	25
SYSCALCTEMPB_H	equ	26
SYSCALCTEMPX	equ	27
SYSCALCTEMPX_H	equ	28
SYSDIVLOOP	equ	29
SYSDIVMULTA	equ	30
SYSDIVMULTA_H	equ	31
SYSDIVMULTB	equ	32
SYSDIVMULTB_H	equ	33
SYSDIVMULTX	equ	34
SYSDIVMULTX_H	equ	35
SYSHEXDIGIT	equ	36
SYSHEXHIGH	equ	37
SYSHEXLOW	equ	38
SYSHEXSKIP	equ	39
SYSHEXVALUE	equ	40
SYSHEXVALUE_H	equ	41
SYSHEXWIDTH	equ	42
SysIFTemp	equ	43
SYSNUMBERCHAR	equ	44
SYSNUMBERDIGIT	equ	45
SYSNUMBERHIGH	equ	46
SYSNUMBERLENGTH	equ	47
SYSNUMBERLOW	equ	48
SYSNUMBERPOWER	equ	49
SYSNUMBERPOWER_H	equ	50
SYSNUMBERVALUE	equ	51
SYSNUMBERVALUE_H	equ	52
SysTemp1	equ	53
SysTemp1_H	equ	54
SysTemp2	equ	55
SysTemp2_H	equ	56
SysTemp3	equ	57
SysTemp3_H	equ	58
V	equ	59
V_H	equ	60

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
	clrf	BADDEC
	clrf	CHECKED_H
	clrf	CHECKED
	clrf	V_H
	clrf	V
SysDoLoop_S1		
	movf	V,W
	movwf	SYSNUMBERVALUE
	movf	V_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
	clrf	BACK_H
	clrf	BACK
	clrf	K
SysForLoop1		
	incf	K,F
	movlw	73
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	BACK,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	movf	BACK_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysArrayTemp1,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	bcf	STATUS, C
	movlw	48
	subwf	SysTemp2,W
	movwf	SysTemp3
	clrf	SysTemp3_H
	btfss	STATUS,C
	decf	SysTemp3_H,F
	movf	SysTemp2_H,W
	addwf	SysTemp3_H,F
	movf	SysTemp3,W
	movwf	BACK
	movf	SysTemp3_H,W
	movwf	BACK_H
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
	movf	BACK,W
	movwf	SYSCALCTEMPA
	movf	V,W
	movwf	SYSCALCTEMPB
	movf	BACK_H,W
	movwf	SYSCALCTEMPA_H
	movf	V_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADDEC,F
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	1
	movwf	SysIFTemp
	movf	SysArrayTemp1,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF3
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	48
	subwf	SysArrayTemp1,W
	btfsc	STATUS, Z
	incf	BADDEC,F
ENDIF3		
	bcf	STATUS, C
	movlw	1
	addwf	CHECKED,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	CHECKED_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	CHECKED
	movf	SysTemp1_H,W
	movwf	CHECKED_H
	bcf	STATUS, C
	movlw	13
	addwf	V,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	V_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	V
	movf	SysTemp1_H,W
	movwf	V_H
	movf	V,W
	movwf	SYSCALCTEMPA_H
	movf	V_H,W
	movwf	SYSCALCTEMPA
	movlw	13
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
	clrf	BADHEX
	clrf	HEXCHECKED_H
	clrf	HEXCHECKED
	clrf	V_H
	movlw	3
	movwf	V
SysDoLoop_S2		
	movf	V,W
	movwf	SYSHEXVALUE
	movf	V_H,W
	movwf	SYSHEXVALUE_H
	movlw	4
	movwf	SYSHEXWIDTH
	call	NUMBERTOHEX 
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	4
	subwf	SysArrayTemp1,W
	btfss	STATUS, Z
	incf	BADHEX,F
	clrf	BACK_H
	clrf	BACK
	clrf	K
SysForLoop2		
	incf	K,F
	movlw	73
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	48
	subwf	SysArrayTemp1,W
	movwf	DG
	movlw	9
	movwf	SysIFTemp
	movf	DG,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF5
	movlw	7
	subwf	DG,F
ENDIF5		
	movf	BACK,W
	movwf	SYSCALCTEMPA
	movlw	16
	movwf	SYSCALCTEMPB
	movf	BACK_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	DG,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	BACK
	movf	SysTemp2_H,W
	movwf	BACK_H
	movlw	4
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
	movf	BACK,W
	movwf	SYSCALCTEMPA
	movf	V,W
	movwf	SYSCALCTEMPB
	movf	BACK_H,W
	movwf	SYSCALCTEMPA_H
	movf	V_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BADHEX,F
	bcf	STATUS, C
	movlw	1
	addwf	HEXCHECKED,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	HEXCHECKED_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	HEXCHECKED
	movf	SysTemp1_H,W
	movwf	HEXCHECKED_H
	bcf	STATUS, C
	movlw	7
	addwf	V,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	V_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	V
	movf	SysTemp1_H,W
	movwf	V_H
	movf	V,W
	movwf	SYSCALCTEMPA_H
	movf	V_H,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_S2
SysDoLoop_E2		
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
	goto	ENDIF9
	movlw	4
	movwf	SYSHEXWIDTH
ENDIF9		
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
		
SYSCOMPLESSTHAN16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	btfss	STATUS,2
	goto	SYSCOMPLT16DONE
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPLT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
SYSCOMPNOTEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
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
		
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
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
	decfsz	SYSDIVLOOP,1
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
	goto	ENDIF10
	movlw	0
	subwf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
ENDIF10		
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
	goto	ENDIF11
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF11		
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
