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
ARRAY	NOSUCH	HAS NOT BEEN DECLARED. PLEASE USE DIM TO DECLARE THE SIZE OF THIS ARRAY BEFORE USING IT!
;prog.bas:2: A string constant cannot be passed to the parameter N of SHOW, which is not an array. Correct syntax: SHOW(N)
A	STRING	CONSTANT CANNOT BE PASSED TO THE PARAMETER N OF SHOW, WHICH IS NOT AN ARRAY. CORRECT SYNTAX
SHOW(N)		
;prog.bas:3: The array BUF() cannot be passed to the parameter N of SHOW, which is not an array. Correct syntax: SHOW(N)
THE	ARRAY	BUF() CANNOT BE PASSED TO THE PARAMETER N OF SHOW, WHICH IS NOT AN ARRAY. CORRECT SYNTAX
SHOW(N)		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
