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
DELAYTEMP	equ	12
DELAYTEMP2	equ	13
LEVEL	equ	14
SysWaitTemp10US	equ	15
SysWaitTempMS	equ	16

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
	movlw	0
	banksel	TRISB
	movwf	TRISB
SysDoLoop_S1		
	banksel	TRISA
	bcf	TRISA,0
	banksel	PORTA
	bcf	PORTA,0
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	banksel	TRISA
	bsf	TRISA,0
	banksel	LEVEL
	clrf	LEVEL
SysDoLoop_S2		
	btfsc	PORTA,0
	goto	SysDoLoop_E2
	incf	LEVEL,F
	movlw	255
	subwf	LEVEL,W
	btfsc	STATUS, Z
	goto	ENDPOT1
	movlw	7
	movwf	SysWaitTemp10US
	call	Delay_10US
	goto	SysDoLoop_S2
SysDoLoop_E2		
ENDPOT1		
	movf	LEVEL,W
	movwf	PORTB
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
	goto	SysDoLoop_S1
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
