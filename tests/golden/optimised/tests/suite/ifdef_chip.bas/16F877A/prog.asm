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
SYSCALCTEMPA	equ	38
SYSCALCTEMPB	equ	39
SYSCALCTEMPX	equ	40
TRACED	equ	41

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
	movlw	7
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
	clrf	FAMILY
	clrf	BIGRAM
	movlw	87
	movwf	FAMILY
	movlw	5
	movwf	PORTS
	movlw	1
	movwf	BIGRAM
	clrf	DEBUGGED
	clrf	TRACED
	clrf	NESTED
	movwf	DEBUGGED
	movwf	NESTED
	movlw	4
	movwf	SPEED
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
