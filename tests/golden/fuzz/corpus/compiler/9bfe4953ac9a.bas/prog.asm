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
DELAYTEMP	equ	12
SysWaitTemp10US	equ	13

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
;prog.bas:2: WAIT 10 10us
	movlw	33
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
;prog.bas:3: SysWaitTemp10US=10
	movlw	10
	movwf	SysWaitTemp10US
	call	Delay_10US
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_10US		
D10US_TURN		
	decfsz	SysWaitTemp10US, F
	goto	D10US_FULL
	nop	
	nop	
	return	
D10US_FULL		
	movlw	1
	movwf	DELAYTEMP
D10US_PAD1		
	decfsz	DELAYTEMP, F
	goto	D10US_PAD1
	nop	
	goto	D10US_TURN
	return	
		
;********************************************************************************

 END
