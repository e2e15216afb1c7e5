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
	clrf	FAMILY
	clrf	BIGRAM
	movlw	67
	movwf	FAMILY
	movlw	1
	movwf	PORTS
	clrf	DEBUGGED
	clrf	TRACED
	clrf	NESTED
	movlw	1
	movwf	DEBUGGED
	movlw	1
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
