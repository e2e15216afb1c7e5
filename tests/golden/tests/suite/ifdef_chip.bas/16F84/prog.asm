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
BIGRAM	equ	12
DEBUGGED	equ	13
FAMILY	equ	14
NESTED	equ	15
PORTS	equ	16
SPEED	equ	17
TRACED	equ	18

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
;prog.bas:13: FAMILY = 0
	clrf	FAMILY
;prog.bas:14: BIGRAM = 0
	clrf	BIGRAM
;prog.bas:16: FAMILY = 84
	movlw	84
	movwf	FAMILY
;prog.bas:17: PORTS = 2
	movlw	2
	movwf	PORTS
;prog.bas:39: DEBUGGED = 0
	clrf	DEBUGGED
;prog.bas:40: TRACED = 0
	clrf	TRACED
;prog.bas:41: NESTED = 0
	clrf	NESTED
;prog.bas:43: DEBUGGED = 1
	movlw	1
	movwf	DEBUGGED
;prog.bas:45: NESTED = 1
	movlw	1
	movwf	NESTED
;prog.bas:51: SPEED = CHIPMHZ
	movlw	4
	movwf	SPEED
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
