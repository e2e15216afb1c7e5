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
C10	equ	0
C13	equ	0
C20	equ	0
C21	equ	0
C9	equ	0
Q	equ	0
SysTemp1	equ	0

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
;prog.bas:1: A = 200
	movlw	200
	movwf	A
;prog.bas:2: Q = 100
	movlw	100
	movwf	Q
;prog.bas:3: C9 = 255
	movlw	255
	movwf	C9
;prog.bas:4: C9 = C9 + 1
	incf	C9,F
;prog.bas:5: C10 = 0
	clrf	C10
;prog.bas:6: C10 = C10 - 1
	decf	C10,F
;prog.bas:7: C13 = A
	movf	A,W
	movwf	C13
;prog.bas:8: C13 = C13 + Q
	movf	Q,W
	addwf	C13,F
;prog.bas:9: C20 = 7
	movlw	7
	movwf	C20
;prog.bas:10: C20 = 1 + C20
	movlw	1
	movwf	SysTemp1
	movf	C20,W
	addwf	SysTemp1,W
	movwf	C20
;prog.bas:11: C21 = 3
	movlw	3
	movwf	C21
;prog.bas:12: C21 = C21 - 1
	decf	C21,F
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
