;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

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
;prog.bas:3: A string constant cannot be passed to the parameter N of SHOW, which is not an array. Correct syntax: SHOW(N)
A	STRING	CONSTANT CANNOT BE PASSED TO THE PARAMETER N OF SHOW, WHICH IS NOT AN ARRAY. CORRECT SYNTAX
SHOW(N)		
;prog.bas:4: The array BUF() cannot be passed to the parameter N of SHOW, which is not an array. Correct syntax: SHOW(N)
THE	ARRAY	BUF() CANNOT BE PASSED TO THE PARAMETER N OF SHOW, WHICH IS NOT AN ARRAY. CORRECT SYNTAX
SHOW(N)		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
