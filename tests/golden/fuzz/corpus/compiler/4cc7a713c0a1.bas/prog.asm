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
	clrf	A
	clrf	B?
	movlw	10
	movwf	C?
	clrf	D
	clrf	E
SysDoLoop_S1		
	movlw	7
	subwf	A,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
	incf	A,F
	goto	SysDoLoop_S1
SysDoLoop_E1		
SysDoLoop_S2		
	movlw	3
	subwf	B?,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E2
	incf	B?,F
	goto	SysDoLoop_S2
SysDoLoop_E2		
SysDoLoop_S3		
	movlw	5
	subwf	C?,W
	btfsc	STATUS, C
	goto	SysDoLoop_E3
	incf	C?,F
	goto	SysDoLoop_S3
SysDoLoop_E3		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
