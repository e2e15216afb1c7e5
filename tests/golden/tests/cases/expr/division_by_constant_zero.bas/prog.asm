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
Q	equ	12
WV	equ	13
WV_H	equ	14
X	equ	15
Y	equ	16
ZQ	equ	17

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
;prog.bas:9: X = 5
	movlw	5
	movwf	X
;prog.bas:10: Q = 200 / 0
	clrf	Q
;prog.bas:11: Y = X / 0
	clrf	Y
;prog.bas:12: ZQ = X / (3 - 3)
	clrf	ZQ
;prog.bas:13: WV = WV / 0
	clrf	WV
	clrf	WV_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
