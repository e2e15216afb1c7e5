;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=12F675, r=DEC
#include <p12f675.inc>
 __CONFIG _HS_OSC & _WDT_OFF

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
	call	0x3FF
	banksel	OSCCAL
	movwf	OSCCAL
	movlw	7
	banksel	CMCON
	movwf	CMCON
	banksel	ANSEL
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
	banksel	ANSEL
	clrf	ANSEL
	movlw	7
	banksel	CMCON
	movwf	CMCON
	banksel	TRISIO
	bsf	TRISIO,0
	bcf	TRISIO,1
	banksel	GPIO
	bcf	GPIO,1
	clrf	PRESSES
SysWaitLoop1		
	btfss	GPIO,0
	goto	SysWaitLoop1
	incf	PRESSES,F
	bsf	GPIO,1
SysWaitLoop2		
	btfsc	GPIO,0
	goto	SysWaitLoop2
	bcf	GPIO,1
	clrf	STEPS
SysDoLoop_S1		
	btfsc	GPIO,0
	goto	SysDoLoop_E1
	movlw	7
	movwf	SysWaitTemp10US
	call	Delay_10US
	incf	STEPS,F
	goto	SysDoLoop_S1
SysDoLoop_E1		
	incf	PRESSES,F
	bsf	GPIO,1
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
