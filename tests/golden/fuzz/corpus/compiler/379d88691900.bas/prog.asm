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
;prog.bas:1: Missing . in SET command! Command:SET PORTB 1
MISSING	.	IN SET COMMAND! COMMAND
SET	PORTB	1
;prog.bas:2: Missing value in SET command! Command:SET PORTB.3
MISSING	VALUE	IN SET COMMAND! COMMAND
SET	PORTB.3	
;prog.bas:3: Missing bit number in SET command! Command:SET PORTB. 1
MISSING	BIT	NUMBER IN SET COMMAND! COMMAND
SET	PORTB.	1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
