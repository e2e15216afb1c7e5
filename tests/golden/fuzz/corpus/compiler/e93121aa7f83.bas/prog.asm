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
A	equ	12
B?	equ	13
C?	equ	14
D	equ	15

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
;prog.bas:2: IF A = 1 THEN
	movlw	1
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:3: IF B = 2 THEN
	movlw	2
	subwf	B?,W
	btfss	STATUS, Z
	goto	ENDIF3
;prog.bas:4: C = 3
	movlw	3
	movwf	C?
;prog.bas:5: END IF
ENDIF3		
;prog.bas:6: END IF
ENDIF1		
;prog.bas:7: IF D = 4 THEN
	movlw	4
	subwf	D,W
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:8: END IF
ENDIF2		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
