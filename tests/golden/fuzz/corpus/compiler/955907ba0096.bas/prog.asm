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
X	equ	14
Y	equ	15
Z?	equ	16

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
;prog.bas:2: A = 1
	movlw	1
	movwf	A
;prog.bas:3: B = 2
	movlw	2
	movwf	B?
;prog.bas:4: X = 0
	clrf	X
;prog.bas:5: Y = 0
	clrf	Y
;prog.bas:6: Z = 0
	clrf	Z?
;prog.bas:7: IF A = 1 THEN
	movlw	1
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:8: X = 1
	movlw	1
	movwf	X
;prog.bas:9: IF B = 3 THEN
	movlw	3
	subwf	B?,W
	btfss	STATUS, Z
	goto	ENDIF3
;prog.bas:10: Y = 1
	movlw	1
	movwf	Y
;prog.bas:11: END IF
ENDIF3		
;prog.bas:12: IF B = 2 THEN
	movlw	2
	subwf	B?,W
	btfss	STATUS, Z
	goto	ENDIF4
;prog.bas:13: Z = 1
	movlw	1
	movwf	Z?
;prog.bas:14: END IF
ENDIF4		
;prog.bas:15: END IF
ENDIF1		
;prog.bas:16: IF A = 2 THEN
	movlw	2
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:17: IF B = 2 THEN
	movlw	2
	subwf	B?,W
	btfss	STATUS, Z
	goto	ENDIF5
;prog.bas:18: X = 9
	movlw	9
	movwf	X
;prog.bas:19: END IF
ENDIF5		
;prog.bas:20: END IF
ENDIF2		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
