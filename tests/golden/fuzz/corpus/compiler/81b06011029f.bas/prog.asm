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
SysIFTemp	equ	0
TIMERCOUNT	equ	0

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
;prog.bas:1: IF CHIPMHZ > 20 THEN
	movlw	20
	movwf	SysIFTemp
	movlw	0
	subwf	SysIFTemp,W
	btfss	STATUS, C
ERROR	CLOCK	TOO FAST
;prog.bas:4: TIMERCOUNT = CHIPMHZ * 250
	clrf	TIMERCOUNT
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
