;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=, r=DEC
#include <P.inc>
 __CONFIG _HS_OSC

;********************************************************************************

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
;prog.bas:1: DO condition not understood, expected WHILE or UNTIL and a condition! Command:DO FOREVER
SysDoLoop_S1		
SysDoLoop_S2		
;prog.bas:2: LOOP condition not understood, expected WHILE or UNTIL and a condition! Command:LOOP WHILE
	goto	SysDoLoop_S2
	goto	SysDoLoop_S1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
