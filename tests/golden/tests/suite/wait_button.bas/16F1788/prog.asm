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
PRESSES	equ	33
STEPS	equ	34
SysWaitTemp10US	equ	35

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
	banksel	TRISB
	bsf	TRISB,0
	bcf	TRISB,1
	banksel	PORTB
	bcf	PORTB,1
	clrf	PRESSES
SysWaitLoop1		
	btfss	PORTB,0
	goto	SysWaitLoop1
	incf	PRESSES,F
	bsf	PORTB,1
SysWaitLoop2		
	btfsc	PORTB,0
	goto	SysWaitLoop2
	bcf	PORTB,1
	clrf	STEPS
SysDoLoop_S1		
	btfsc	PORTB,0
	goto	SysDoLoop_E1
	movlw	7
	movwf	SysWaitTemp10US
	call	Delay_10US
	incf	STEPS,F
	goto	SysDoLoop_S1
SysDoLoop_E1		
	incf	PRESSES,F
	bsf	PORTB,1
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

 END
