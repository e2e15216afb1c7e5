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
PORTB	equ	0
REMAINDER	equ	0
X	equ	0
Y	equ	0
Z	equ	0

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
;prog.bas:1: REMAINDER = 1
	movlw	1
	movwf	REMAINDER
;prog.bas:2: PORTB = B'00001111'
	movlw	B'00001111'
	movwf	PORTB
;prog.bas:3: PORTB = B'0101'
	movlw	B'0101'
	movwf	PORTB
;prog.bas:4: X = 5
	movlw	5
	movwf	X
;prog.bas:5: Y = 6
	movlw	6
	movwf	Y
;prog.bas:6: Z = 7
	movlw	7
	movwf	Z
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
