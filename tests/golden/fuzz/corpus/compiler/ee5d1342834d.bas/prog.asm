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
SysIFTemp	equ	0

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
;prog.bas:1: FOR I = 10 TO 0 STEP -3
	movlw	13
	movwf	I
SysForLoop1		
	movlw	3
	subwf	I,F
;prog.bas:2: I=10--3
	movlw	13
	movwf	I
;prog.bas:3: I=I+-3
	movlw	3
	subwf	I,F
;prog.bas:4: IF I > 0 THEN
	clrf	SysIFTemp
	movf	I,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
