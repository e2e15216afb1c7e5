;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
CHARGED	equ	32
DELAYTEMP	equ	33
DELAYTEMP2	equ	34
LEVEL	equ	35
READING	equ	36
SysWaitTemp10US	equ	37
SysWaitTempMS	equ	38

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
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
	banksel	TRISA
	bsf	TRISA,0
	bcf	TRISA,1
	banksel	PORTA
	bcf	PORTA,1
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	banksel	TRISA
	bsf	TRISA,1
	banksel	LEVEL
	clrf	LEVEL
SysDoLoop_S1		
	btfsc	PORTA,1
	goto	SysDoLoop_E1
	incf	LEVEL,F
	movlw	255
	subwf	LEVEL,W
	btfsc	STATUS, Z
	goto	ENDPOT1
	movlw	7
	movwf	SysWaitTemp10US
	call	Delay_10US
	goto	SysDoLoop_S1
SysDoLoop_E1		
ENDPOT1		
	clrf	READING
	btfss	PORTA,0
	goto	ENDIF2
	movlw	1
	movwf	READING
ENDIF2		
	clrf	CHARGED
	btfss	PORTA,1
	goto	ENDIF3
	movlw	1
	movwf	CHARGED
ENDIF3		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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

 END
