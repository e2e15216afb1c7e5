;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F877A, r=DEC
#include <p16f877a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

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

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:13: FAMILY = 0
	clrf	FAMILY
;prog.bas:14: BIGRAM = 0
	clrf	BIGRAM
;prog.bas:23: FAMILY = 87
	movlw	87
	movwf	FAMILY
;prog.bas:24: PORTS = 5
	movlw	5
	movwf	PORTS
;prog.bas:37: BIGRAM = 1
	movlw	1
	movwf	BIGRAM
;prog.bas:39: DEBUGGED = 0
	clrf	DEBUGGED
;prog.bas:40: TRACED = 0
	clrf	TRACED
;prog.bas:41: NESTED = 0
	clrf	NESTED
;prog.bas:43: DEBUGGED = 1
	movwf	DEBUGGED
;prog.bas:45: NESTED = 1
	movwf	NESTED
;prog.bas:51: SPEED = CHIPMHZ
	movlw	4
	movwf	SPEED
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
