;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BIGRAM	equ	32
DEBUGGED	equ	33
FAMILY	equ	34
NESTED	equ	35
SPEED	equ	36
TRACED	equ	37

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
;prog.bas:10: FAMILY = 0
	clrf	FAMILY
;prog.bas:11: BIGRAM = 0
	clrf	BIGRAM
;prog.bas:36: DEBUGGED = 0
	clrf	DEBUGGED
;prog.bas:37: TRACED = 0
	clrf	TRACED
;prog.bas:38: NESTED = 0
	clrf	NESTED
;prog.bas:40: DEBUGGED = 1
	movlw	1
	movwf	DEBUGGED
;prog.bas:42: NESTED = 1
	movlw	1
	movwf	NESTED
;prog.bas:48: SPEED = CHIPMHZ
	movlw	4
	movwf	SPEED
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
