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
E	equ	16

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
;prog.bas:2: A = 0
	clrf	A
;prog.bas:3: B = 0
	clrf	B?
;prog.bas:4: C = 10
	movlw	10
	movwf	C?
;prog.bas:5: D = 0
	clrf	D
;prog.bas:6: E = 0
	clrf	E
;prog.bas:7: DO WHILE A < 7
SysDoLoop_S1		
	movlw	7
	subwf	A,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:8: A = A + 1
	incf	A,F
;prog.bas:9: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:10: DO UNTIL B = 3
SysDoLoop_S2		
	movlw	3
	subwf	B?,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E2
;prog.bas:11: B = B + 1
	incf	B?,F
;prog.bas:12: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:13: DO WHILE C < 5
SysDoLoop_S3		
	movlw	5
	subwf	C?,W
	btfsc	STATUS, C
	goto	SysDoLoop_E3
;prog.bas:14: C = C + 1
	incf	C?,F
;prog.bas:15: LOOP
	goto	SysDoLoop_S3
SysDoLoop_E3		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
