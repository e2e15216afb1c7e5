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
AVALUE	equ	32
B2	equ	33
BEEPS	equ	34
CLIPPED	equ	35
CMAX	equ	36
CVALUE	equ	37
DELAYTEMP	equ	38
DELAYTEMP2	equ	39
GRAND	equ	40
GRAND_H	equ	41
LOGGED	equ	42
N	equ	43
SCALED	equ	44
SCALEDUP	equ	45
SYSCALCTEMPA	equ	46
SYSCALCTEMPA_H	equ	47
SYSCALCTEMPB	equ	48
SYSCALCTEMPB_H	equ	49
SYSCALCTEMPX	equ	50
SYSCALCTEMPX_H	equ	51
SYSDIVMULTA	equ	52
SYSDIVMULTA_H	equ	53
SYSDIVMULTB	equ	54
SYSDIVMULTB_H	equ	55
SYSDIVMULTX	equ	56
SYSDIVMULTX_H	equ	57
SysTemp1	equ	58
SysTemp1_H	equ	59
SysWaitTemp10US	equ	60
SysWaitTempMS	equ	61
TIMESTEN	equ	62
TVALUE	equ	63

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
	bcf	PORTB,2
	clrf	GRAND_H
	clrf	GRAND
	clrf	LOGGED
	clrf	BEEPS
	clrf	N
SysForLoop1		
	incf	N,F
	movf	N,W
	movwf	SYSCALCTEMPA
	movlw	8
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	AVALUE
	call	ACCUMULATE 
	movlw	3
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop1
	bcf	STATUS, C
	movlw	92
	addwf	GRAND,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	GRAND_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	3
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	GRAND
	movf	SysTemp1_H,W
	movwf	GRAND_H
	movlw	6
	movwf	TVALUE
	call	FN_TIMESTEN
	movf	TIMESTEN,W
	movwf	SCALEDUP
	movlw	90
	movwf	CLIPPED
	movf	CLIPPED,W
	movwf	CVALUE
	movlw	50
	movwf	CMAX
	call	CLIP 
	movf	CVALUE,W
	movwf	CLIPPED
	call	SIGNAL
	goto	DONE?
SIGNAL		
	clrf	B2
SysForLoop2		
	incf	B2,F
	call	BEEP
	movlw	3
	subwf	B2,W
	btfss	STATUS, C
	goto	SysForLoop2
	return	
DONE?		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
ACCUMULATE		
	movf	AVALUE,W
	movwf	TVALUE
	call	FN_TIMESTEN
	movf	TIMESTEN,W
	movwf	SCALED
	movf	SCALED,W
	movwf	CVALUE
	movlw	150
	movwf	CMAX
	call	CLIP 
	movf	CVALUE,W
	movwf	SCALED
	bcf	STATUS, C
	movf	SCALED,W
	addwf	GRAND,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	GRAND_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	GRAND
	movf	SysTemp1_H,W
	movwf	GRAND_H
	return	
		
;********************************************************************************
		
BEEP		
	bsf	PORTB,2
	movlw	1
	movwf	SysWaitTemp10US
	call	Delay_10US
	bcf	PORTB,2
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	incf	BEEPS,F
	return	
		
;********************************************************************************
		
CLIP		
	movf	CVALUE,W
	subwf	CMAX,W
	btfsc	STATUS, C
	goto	ENDIF3
	movf	CMAX,W
	movwf	CVALUE
ENDIF3		
	return	
		
;********************************************************************************
		
Delay_10US		
D10US_START		
	movlw	3
	movwf	DELAYTEMP
D10US_LOOP		
	decfsz	DELAYTEMP, F
	goto	D10US_LOOP
	decfsz	SysWaitTemp10US, F
	goto	D10US_START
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
		
FN_TIMESTEN		
	call	LOGIT
	movf	TVALUE,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	TIMESTEN
	return	
		
;********************************************************************************
		
LOGIT		
	incf	LOGGED,F
	return	
		
;********************************************************************************
		
SYSMULTSUB		
	clrf	SYSCALCTEMPX
	movf	SYSCALCTEMPA,0
	btfsc	SYSCALCTEMPB,7
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,6
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,5
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,4
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,3
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,2
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,1
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPX,1
	return	
		
;********************************************************************************

 END
