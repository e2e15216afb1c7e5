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
;prog.bas:1: DIR PORTB B'11110000'
;DIR PORTB B'11110000'
;prog.bas:2: DIR PORTB.5 OUT
	bcf	TRISB,5
;prog.bas:3: DIR PORTB.1 IN
	bsf	TRISB,1
;prog.bas:4: DIR PORTA.2 OUT
	bcf	TRISA,2
;prog.bas:5: SET PORTB.0 1
	bsf	PORTB,0
;prog.bas:6: SET PORTB.3 1
	bsf	PORTB,3
;prog.bas:7: SET PORTB.0 0
	bcf	PORTB,0
;prog.bas:8: SET PORTB.5 1
	bsf	PORTB,5
;prog.bas:9: SET PORTA.2 1
	bsf	PORTA,2
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
