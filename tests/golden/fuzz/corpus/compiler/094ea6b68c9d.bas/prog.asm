;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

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
;prog.bas:2: DIR PORTB B'11110000'
	movlw	B'11110000'
	banksel	TRISB
	movwf	TRISB
;prog.bas:3: DIR PORTB.5 OUT
	bcf	TRISB,5
;prog.bas:4: DIR PORTB.1 IN
	bsf	TRISB,1
;prog.bas:5: DIR PORTA.2 OUT
	bcf	TRISA,2
;prog.bas:6: SET PORTB.0 1
	banksel	PORTB
	bsf	PORTB,0
;prog.bas:7: SET PORTB.3 1
	bsf	PORTB,3
;prog.bas:8: SET PORTB.0 0
	bcf	PORTB,0
;prog.bas:9: SET PORTB.5 1
	bsf	PORTB,5
;prog.bas:10: SET PORTA.2 1
	bsf	PORTA,2
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
