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
X	equ	0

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
;prog.bas:1: DO UNTIL X = 1
SysDoLoop_S1		
	movlw	1
	subwf	X,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:2: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:3: DO
SysDoLoop_S2		
;prog.bas:4: LOOP WHILE X = 2
	movlw	2
	subwf	X,W
	btfsc	STATUS, Z
	goto	SysDoLoop_S2
SysDoLoop_E2		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
