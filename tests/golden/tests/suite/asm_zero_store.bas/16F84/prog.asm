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
;prog.bas:13: A = 5
	movlw	5
	movwf	A
;prog.bas:14: B = 7
	movlw	7
	movwf	B?
;prog.bas:15: C = 9
	movlw	9
	movwf	C?
;prog.bas:16: D = 11
	movlw	11
	movwf	D
	movlw	0
	movwf	A
	call	KEEPW
	movlw	0
;prog.bas:21: movwf C
	movwf	C?
	movwf	D
;prog.bas:23: END
	goto	BASPROGRAMEND
KEEPW		
;prog.bas:25: movwf B
	movwf	B?
	return	
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
