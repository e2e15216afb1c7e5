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
I	equ	12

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
;prog.bas:2: FOR I = 1
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:3: NEXT
	btfss	STATUS, Z
	goto	SysForLoop1
;prog.bas:4: FOR I 1 TO 3
;FOR I 1 TO 3
;prog.bas:5: NEXT
;NEXT
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
