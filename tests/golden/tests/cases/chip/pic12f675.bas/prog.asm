;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=12F675, r=DEC
#include <p12f675.inc>
 __CONFIG _MCLRE_ON & _PWRTE_ON & _INTRC_OSC_NOCLKOUT & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
COUNTER	equ	32
COUNTER_H	equ	33
LOOPS	equ	34
TALLY	equ	35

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
	bsf	STATUS,RP0
	clrf	ANSEL
	movlw	8
	movwf	TRISIO
	bcf	STATUS,RP0
	movlw	7
	movwf	CMCON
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
	movlw	3
	movwf	GPIO
	bsf	GPIO,4
	bsf	GPIO,5
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
