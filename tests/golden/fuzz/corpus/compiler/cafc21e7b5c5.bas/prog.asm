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
A	equ	0
B?	equ	0
C	equ	0
D	equ	0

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
;prog.bas:1: IF A = 1 THEN
	movlw	1
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:2: IF B = 2 THEN
	movlw	2
	subwf	B?,W
	btfss	STATUS, Z
	goto	ENDIF3
;prog.bas:3: C = 3
	movlw	3
	movwf	C
;prog.bas:4: END IF
ENDIF3		
;prog.bas:5: END IF
ENDIF1		
;prog.bas:6: IF D = 4 THEN
	movlw	4
	subwf	D,W
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:7: END IF
ENDIF2		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
