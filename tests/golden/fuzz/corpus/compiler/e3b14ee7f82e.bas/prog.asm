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
B?	equ	0
C	equ	0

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
;prog.bas:1: DO
SysDoLoop_S1		
;prog.bas:2: DO WHILE B = 1
SysDoLoop_S2		
	movlw	1
	subwf	B?,W
	btfss	STATUS, Z
	goto	SysDoLoop_E2
;prog.bas:3: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:4: LOOP UNTIL A = 1
	movlw	1
	subwf	A,W
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:5: DO WHILE C = 1
SysDoLoop_S3		
	movlw	1
	subwf	C,W
	btfss	STATUS, Z
	goto	SysDoLoop_E3
;prog.bas:6: DO
SysDoLoop_S4		
;prog.bas:7: LOOP
	goto	SysDoLoop_S4
;prog.bas:8: LOOP
	goto	SysDoLoop_S3
SysDoLoop_E3		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
