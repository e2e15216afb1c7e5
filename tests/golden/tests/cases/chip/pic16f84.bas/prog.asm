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
LOOPS_H	equ	15
SYSCALCTEMPA	equ	16
SYSCALCTEMPA_H	equ	17
SYSCALCTEMPB	equ	18
SYSCALCTEMPB_H	equ	19
SYSCALCTEMPX	equ	20
SYSCALCTEMPX_H	equ	21
SYSDIVMULTA	equ	22
SYSDIVMULTA_H	equ	23
SYSDIVMULTB	equ	24
SYSDIVMULTB_H	equ	25
SYSDIVMULTX	equ	26
SYSDIVMULTX_H	equ	27
TALLY	equ	28
TALLY_H	equ	29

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
