;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _WDT_OFF & _PWRTE_ON & _XT_OSC

;********************************************************************************

;Set aside memory locations for variables
X	equ	12

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
INTERRUPT
;Interrupt code will be inserted here in a later version
	bcf	INTCON, 2
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;Initialise interrupt
	clrf	INTCON
	clrf	TMR0
	banksel	OPTION_REG
	bcf	OPTION_REG, T0CS
	bcf	OPTION_REG, PSA
	banksel	INTCON
	bsf	INTCON, 5
	bsf	INTCON, GIE

;********************************************************************************

;Start of the main program
;prog.bas:12: X = 1
	movlw	1
	movwf	X
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
