;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=, r=DEC
#include <P.inc>
 __CONFIG _HS_OSC

;********************************************************************************

;Set aside memory locations for variables
PORTA	equ	0
PORTB	equ	0
TRISA	equ	0
TRISB	equ	0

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
;DIR PORTB B'11110000'
	bcf	TRISB,5
	bsf	TRISB,1
	bcf	TRISA,2
	bsf	PORTB,0
	bsf	PORTB,3
	bcf	PORTB,0
	bsf	PORTB,5
	bsf	PORTA,2
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
