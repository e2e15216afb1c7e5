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
B?	equ	12
L	equ	13
L_E	equ	14
L_H	equ	15
L_U	equ	16
T	equ	17
T_H	equ	18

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
L.32	=	1
T.16	=	1
;prog.bas:15: B = T.16
	clrf	B?
;prog.bas:16: IF T.16 = 1 THEN B = 2
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	2
	movwf	B?
ENDIF1		
;prog.bas:17: SET T.16 ON
;SET T.16 1
;prog.bas:18: T = T >> -1
;T = T ] -1
;prog.bas:19: L = L << 1.5
;L = L [ 1.5
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
