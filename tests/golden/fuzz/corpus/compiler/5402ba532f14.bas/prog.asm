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
DELAYTEMP	equ	0
DELAYTEMP2	equ	0
SysWaitTemp10MS	equ	0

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
;prog.bas:1: WAIT 5 10MSEC
	movlw	5
	movwf	SysWaitTemp10MS
	call	Delay_10MS
;prog.bas:2: SysWaitTemp10MS=5
	movlw	5
	movwf	SysWaitTemp10MS
	call	Delay_10MS
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_10MS		
D10MS_TURN		
	decfsz	SysWaitTemp10MS, F
	goto	D10MS_FULL
	movlw	13
	movwf	DELAYTEMP2
D10MS_PAD2		
	movlw	254
	movwf	DELAYTEMP
D10MS_PAD1		
	decfsz	DELAYTEMP, F
	goto	D10MS_PAD1
	nop	
	nop	
	decfsz	DELAYTEMP2, F
	goto	D10MS_PAD2
	movlw	2
	movwf	DELAYTEMP
D10MS_PAD3		
	decfsz	DELAYTEMP, F
	goto	D10MS_PAD3
	return	
D10MS_FULL		
	movlw	13
	movwf	DELAYTEMP2
D10MS_PAD5		
	movlw	254
	movwf	DELAYTEMP
D10MS_PAD4		
	decfsz	DELAYTEMP, F
	goto	D10MS_PAD4
	nop	
	nop	
	decfsz	DELAYTEMP2, F
	goto	D10MS_PAD5
	movlw	3
	movwf	DELAYTEMP
D10MS_PAD6		
	decfsz	DELAYTEMP, F
	goto	D10MS_PAD6
	goto	D10MS_TURN
	return	
		
;********************************************************************************

 END
