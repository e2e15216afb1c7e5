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
SysWaitTempMS	equ	0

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
	goto	SYSWAITLOOP2
;prog.bas:2: SysWaitTempMS=1
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD2		
	movlw	163
	movwf	DELAYTEMP
DMS_PAD1		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD2
	nop	
	return	
DMS_FULL		
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD4		
	movlw	164
	movwf	DELAYTEMP
DMS_PAD3		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD3
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD4
	goto	DMS_TURN
	return	
		
;********************************************************************************

 END
