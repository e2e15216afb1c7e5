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
SysWaitTempUS	equ	13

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
;prog.bas:2: WAIT 7 US
	movlw	2
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
;prog.bas:3: SysWaitTempUS=7
	movlw	7
	movwf	SysWaitTempUS
	call	Delay_US
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_US		
	movf	SysWaitTempUS, F
	btfsc	STATUS, Z
	goto	DUS_ALL
	swapf	SysWaitTempUS, F
	movlw	15
	andwf	SysWaitTempUS, F
	movf	SysWaitTempUS, F
	btfsc	STATUS, Z
	return	
DUS_TURN		
	decfsz	SysWaitTempUS, F
	goto	DUS_FULL
	movlw	2
	movwf	DELAYTEMP
DUS_PAD1		
	decfsz	DELAYTEMP, F
	goto	DUS_PAD1
	return	
DUS_FULL		
	movlw	3
	movwf	DELAYTEMP
DUS_PAD2		
	decfsz	DELAYTEMP, F
	goto	DUS_PAD2
	nop	
	goto	DUS_TURN
DUS_ALL		
	movlw	15
	movwf	SysWaitTempUS
	movlw	2
	movwf	DELAYTEMP
DUS_PAD3		
	decfsz	DELAYTEMP, F
	goto	DUS_PAD3
	goto	DUS_TURN
	return	
		
;********************************************************************************

 END
