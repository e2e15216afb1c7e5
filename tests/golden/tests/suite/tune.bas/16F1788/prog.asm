;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
DELAYTEMP	equ	32
DELAYTEMP2	equ	33
I	equ	34
NOTES	equ	35
PITCH	equ	36
SysTemp1	equ	37
SysWaitTemp10MS	equ	38
SysWaitTempMS	equ	39
TONEBITS	equ	40
TONEH	equ	41
TONEH_H	equ	42
TONEH_U	equ	43
TONELENGTH	equ	44
TONELENGTH_H	equ	45
TONEPHASE	equ	46
TONEQ	equ	47
TONEQ0	equ	48
TONEQ0_H	equ	49
TONEQ_H	equ	50
TONER	equ	51
TONER_H	equ	52
TONER_U	equ	53
TONER_X	equ	54
TONEVALUE	equ	55
TONEVALUE_H	equ	56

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
	movlw	100
	movwf	PITCH
	clrf	NOTES
	clrf	I
SysForLoop1		
	incf	I,F
	movf	PITCH,W
	movwf	TONEVALUE
	clrw	
	movwf	TONEVALUE_H
	clrf	TONELENGTH_H
	movlw	1
	movwf	TONELENGTH
	call	TONE 
	incf	NOTES,F
	movlw	50
	addwf	PITCH,F
	movlw	3
	subwf	I,W
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	2
	movwf	SysWaitTemp10MS
	call	Delay_10MS
ENDIF1		
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_10MS		
D10MS_START		
	movlw	10
	movwf	SysWaitTempMS
	call	Delay_MS
	decfsz	SysWaitTemp10MS, F
	goto	D10MS_START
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
		
TONE		
	banksel	TRISB
	bcf	TRISB,1
	banksel	TONELENGTH
	movf	TONELENGTH,W
	movwf	TONEQ0
	movf	TONELENGTH_H,W
	movwf	TONEQ0_H
	clrf	TONER
	clrf	TONER_H
	clrf	TONER_U
	clrf	TONER_X
	movlw	16
	movwf	TONEQ
	clrf	TONEQ_H
	movlw	24
	movwf	TONEBITS
	clrf	TONEPHASE
	clrf	TONEH
	clrf	TONEH_H
	clrf	TONEH_U
	movf	TONEQ0,W
	iorwf	TONEQ0_H,W
	btfsc	STATUS,Z
	goto	TONEDONE
	movlw	LOW 10000
	movwf	TONEH
	movlw	HIGH 10000
	movwf	TONEH_H
	movlw	UPPER 10000
	movwf	TONEH_U
TONEMULLOOP		
	bcf	STATUS,C
	rlf	TONER,F
	rlf	TONER_H,F
	rlf	TONER_U,F
	rlf	TONER_X,F
	rlf	TONEQ0,F
	rlf	TONEQ0_H,F
	btfsc	STATUS,C
	goto	TONEMULADD
	goto	TONEMULPAD1
TONEMULPAD1		
	goto	TONEMULPAD2
TONEMULPAD2		
	goto	TONEMULPAD3
TONEMULPAD3		
	goto	TONEMULPAD4
TONEMULPAD4		
	goto	TONEMULPAD5
TONEMULPAD5		
	movlw	0
	goto	TONEMULNEXT
TONEMULADD		
	movf	TONEH,W
	addwf	TONER,F
	movf	TONEH_H,W
	btfsc	STATUS,C
	incfsz	TONEH_H,W
	addwf	TONER_H,F
	movf	TONEH_U,W
	btfsc	STATUS,C
	incfsz	TONEH_U,W
	addwf	TONER_U,F
	btfsc	STATUS,C
	incf	TONER_X,F
TONEMULNEXT		
	decfsz	TONEQ,F
	goto	TONEMULLOOP
	movf	TONEVALUE,W
	movwf	TONEQ0
	movf	TONEVALUE_H,W
	movwf	TONEQ0_H
	movlw	LOW 50000
	movwf	TONEH
	movlw	HIGH 50000
	movwf	TONEH_H
	movlw	UPPER 50000
	movwf	TONEH_U
	bcf	STATUS,C
	rrf	TONEQ0_H,W
	movwf	TONEQ_H
	rrf	TONEQ0,W
	addwf	TONEH,F
	movf	TONEQ_H,W
	btfsc	STATUS,C
	incfsz	TONEQ_H,W
	addwf	TONEH_H,F
	btfsc	STATUS,C
	incf	TONEH_U,F
	clrf	TONEQ
	clrf	TONEQ_H
TONEDIVLOOP		
	bcf	STATUS,C
	rlf	TONEH,F
	rlf	TONEH_H,F
	rlf	TONEH_U,F
	rlf	TONEQ,F
	rlf	TONEQ_H,F
	clrf	TONEPHASE
	rlf	TONEPHASE,F
	movf	TONEQ0,W
	subwf	TONEQ,F
	movf	TONEQ0_H,W
	btfss	STATUS,C
	incfsz	TONEQ0_H,W
	subwf	TONEQ_H,F
	btfsc	TONEPHASE,0
	bsf	STATUS,C
	btfss	STATUS,C
	goto	TONEDIVRESTORE
	bsf	TONEH,0
	goto	TONEDIVPAD1
TONEDIVPAD1		
	goto	TONEDIVPAD2
TONEDIVPAD2		
	goto	TONEDIVPAD3
TONEDIVPAD3		
	goto	TONEDIVNEXT
TONEDIVRESTORE		
	movf	TONEQ0,W
	addwf	TONEQ,F
	movf	TONEQ0_H,W
	btfsc	STATUS,C
	incfsz	TONEQ0_H,W
	addwf	TONEQ_H,F
	goto	TONEDIVNEXT
TONEDIVNEXT		
	decfsz	TONEBITS,F
	goto	TONEDIVLOOP
	clrf	TONEPHASE
	movf	TONEQ0,W
	iorwf	TONEQ0_H,W
	movlw	1
	btfss	STATUS,Z
	goto	TONESOUNDPAD1
	movwf	TONEPHASE
	clrf	TONEH
	movlw	4
	movwf	TONEH_H
	clrf	TONEH_U
	movlw	0
	goto	TONESOUNDING
TONESOUNDPAD1		
	goto	TONESOUNDPAD2
TONESOUNDPAD2		
	goto	TONESOUNDPAD3
TONESOUNDPAD3		
	movlw	1
	goto	TONESOUNDING
TONESOUNDING		
	movwf	TONEVALUE_H
	movlw	221
	subwf	TONER,F
	movlw	4
	btfss	STATUS,C
	movlw	5
	subwf	TONER_H,F
	movlw	1
	btfss	STATUS,C
	subwf	TONER_U,F
	btfss	STATUS,C
	subwf	TONER_X,F
	btfss	STATUS,C
	goto	TONEDONE
	movlw	44
	subwf	TONEH,W
	movwf	TONEQ0
	movf	TONEH_H,W
	movwf	TONEQ0_H
	movf	TONEH_U,W
	movwf	TONEQ
	movlw	1
	btfss	STATUS,C
	subwf	TONEQ0_H,F
	btfss	STATUS,C
	subwf	TONEQ,F
	btfsc	STATUS,C
	goto	TONESPLIT
	clrf	TONEQ0
	clrf	TONEQ0_H
	clrf	TONEQ
	movlw	44
	movwf	TONEH
	clrf	TONEH_H
	clrf	TONEH_U
TONESPLIT		
	movf	TONEQ0,W
	andlw	7
	movwf	TONEBITS
	bcf	STATUS,C
	rrf	TONEQ,F
	rrf	TONEQ0_H,F
	rrf	TONEQ0,F
	bcf	STATUS,C
	rrf	TONEQ,F
	rrf	TONEQ0_H,F
	rrf	TONEQ0,F
	bcf	STATUS,C
	rrf	TONEQ,F
	rrf	TONEQ0_H,F
	rrf	TONEQ0,F
TONEHALF		
	movf	TONEH,W
	subwf	TONER,F
	movf	TONEH_H,W
	btfss	STATUS,C
	incfsz	TONEH_H,W
	subwf	TONER_H,F
	movf	TONEH_U,W
	btfss	STATUS,C
	incfsz	TONEH_U,W
	subwf	TONER_U,F
	movlw	1
	btfss	STATUS,C
	subwf	TONER_X,F
	btfss	STATUS,C
	goto	TONEEND
	btfsc	TONEPHASE,0
	goto	TONELOWEDGE
	movlw	0
	bsf	PORTB,1
	goto	TONEEDGED
TONELOWEDGE		
	bcf	PORTB,1
	goto	TONEEDGED
TONEEDGED		
	movf	TONEVALUE_H,W
	xorwf	TONEPHASE,F
	movf	TONEQ0,W
	movwf	TONEQ
	movf	TONEQ0_H,W
	movwf	TONEQ_H
TONEDELAY		
	movlw	1
	subwf	TONEQ,F
	btfss	STATUS,C
	subwf	TONEQ_H,F
	btfss	STATUS,C
	goto	TONEDELAYED
	goto	TONEDELAY
TONEDELAYED		
	btfsc	TONEBITS,0
	goto	TONEBIT0
TONEBIT0		
	btfss	TONEBITS,1
	goto	TONEBIT1
	movlw	0
	goto	TONEBIT1
TONEBIT1		
	btfss	TONEBITS,2
	goto	TONEBIT2
	movlw	0
	goto	TONEBIT2A
TONEBIT2A		
	goto	TONEBIT2
TONEBIT2		
	goto	TONEHALF
TONEEND		
	movf	TONEH,W
	addwf	TONER,F
	movf	TONEH_H,W
	btfsc	STATUS,C
	incfsz	TONEH_H,W
	addwf	TONER_H,F
	movf	TONEH_U,W
	btfsc	STATUS,C
	incfsz	TONEH_U,W
	addwf	TONER_U,F
	bcf	PORTB,1
	movlw	57
	subwf	TONER,W
	movwf	TONEQ
	movf	TONER_H,W
	movwf	TONEQ_H
	movf	TONER_U,W
	movwf	TONER_X
	movlw	1
	btfss	STATUS,C
	subwf	TONEQ_H,F
	btfss	STATUS,C
	subwf	TONER_X,F
	btfss	STATUS,C
	goto	TONEDONE
	movf	TONEQ,W
	andlw	7
	movwf	TONEBITS
	bcf	STATUS,C
	rrf	TONER_X,F
	rrf	TONEQ_H,F
	rrf	TONEQ,F
	bcf	STATUS,C
	rrf	TONER_X,F
	rrf	TONEQ_H,F
	rrf	TONEQ,F
	bcf	STATUS,C
	rrf	TONER_X,F
	rrf	TONEQ_H,F
	rrf	TONEQ,F
TONETAILDELAY		
	movlw	1
	subwf	TONEQ,F
	btfss	STATUS,C
	subwf	TONEQ_H,F
	btfss	STATUS,C
	goto	TONETAILDELAYED
	goto	TONETAILDELAY
TONETAILDELAYED		
	btfsc	TONEBITS,0
	goto	TONETAILBIT0
TONETAILBIT0		
	btfss	TONEBITS,1
	goto	TONETAILBIT1
	movlw	0
	goto	TONETAILBIT1
TONETAILBIT1		
	btfss	TONEBITS,2
	goto	TONETAILBIT2
	movlw	0
	goto	TONETAILBIT2A
TONETAILBIT2A		
	goto	TONETAILBIT2
TONETAILBIT2		
TONEDONE		
	return	
		
;********************************************************************************

 END
