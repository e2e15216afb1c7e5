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
I	equ	0
J	equ	0
K	equ	0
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
;prog.bas:1: FOR I = 1 TO 3
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:2: FOR J = 1 TO 4
	clrf	J
SysForLoop2		
	incf	J,F
;prog.bas:3: X = X + 1
	incf	X,F
;prog.bas:4: NEXT J
	movlw	4
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:5: NEXT I
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:6: FOR K = 5 TO 6
	movlw	4
	movwf	K
SysForLoop3		
	incf	K,F
;prog.bas:7: NEXT
	movlw	6
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
