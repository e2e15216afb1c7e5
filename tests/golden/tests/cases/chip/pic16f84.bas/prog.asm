;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _PWRTE_ON & _XT_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
COUNTER	equ	12
COUNTER_H	equ	13
LOOPS	equ	14
TALLY	equ	15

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
	bsf	STATUS,RP0
	clrf	TRISB
	bcf	STATUS,RP0
	movlw	5
	movwf	COUNTER
	movlw	1
	movwf	COUNTER_H
	goto	SKIP
	incf	COUNTER,F
SKIP		
	incf	COUNTER,F
	incf	COUNTER,F
	clrf	TALLY
	movlw	3
	movwf	LOOPS
AGAIN		
	incf	TALLY,F
	decfsz	LOOPS,F
	goto	AGAIN
	movlw	15
	movwf	PORTB
	bsf	PORTB,7
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
