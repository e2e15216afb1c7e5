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
D	equ	0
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
;prog.bas:1: X = 1
	movlw	1
	movwf	X
;prog.bas:2: Y = 2
	movlw	2
	movwf	Y
;prog.bas:3: Z = 3
	movlw	3
	movwf	Z
LABEL		
;prog.bas:5: A() = %STRING1%
;A() = %STRING1%
;prog.bas:6: B() = %STRING2%
;B() = %STRING2%
;prog.bas:7: C() = %STRING3%
;C() = %STRING3%
;prog.bas:8: D = 1
	movlw	1
	movwf	D
;prog.bas:9: X = 1
	movlw	1
	movwf	X
	movwf	Y
;prog.bas:11: X = 1
	movlw	1
	movwf	X
;prog.bas:12: Y = 2
	movlw	2
	movwf	Y
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
