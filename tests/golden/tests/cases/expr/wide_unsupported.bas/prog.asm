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
L	equ	12
L_E	equ	13
L_H	equ	14
L_U	equ	15
N	equ	16
T	equ	17
T_H	equ	18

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
;prog.bas:8: N = 2
	movlw	2
	movwf	N
;prog.bas:9: T = T ^ N
;T = T ^ N
;prog.bas:10: L = SQR(L)
;L = SQR(L)
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
