;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=12F675, r=DEC
#include <p12f675.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
BIGRAM	equ	32
DEBUGGED	equ	33
FAMILY	equ	34
NESTED	equ	35
PORTS	equ	36
SPEED	equ	37
TRACED	equ	38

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
;prog.bas:13: FAMILY = 0
	clrf	FAMILY
;prog.bas:14: BIGRAM = 0
	clrf	BIGRAM
;prog.bas:27: FAMILY = 67
	movlw	67
	movwf	FAMILY
;prog.bas:28: PORTS = 1
	movlw	1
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
