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
BB	equ	13
SysIFTemp	equ	14
X	equ	15
Y	equ	16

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
;prog.bas:10: X = 7
	movlw	7
	movwf	X
;prog.bas:11: A = 1
	movlw	1
	movwf	A
;prog.bas:12: BB = 2
	movlw	2
	movwf	BB
;prog.bas:13: Y = X DIV 5
;Y = X DIV 5
;prog.bas:14: Y = A BB
;Y = A BB
;prog.bas:15: C D = 5
;C D = 5
;prog.bas:16: IF X DIV 5 = 0 THEN Y = 1
	clrf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	Y
ENDIF1		
;prog.bas:17: WAIT UNTIL A BB
SysWaitLoop1		
	clrf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	SysWaitLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
