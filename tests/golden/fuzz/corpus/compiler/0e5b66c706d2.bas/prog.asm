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
J	equ	12
SYSARRAYTEMP1	equ	13
SysTemp1	equ	14
X	equ	15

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
;prog.bas:2: FSR = 16+J
	movlw	16
	movwf	SysTemp1
	movf	J,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
;prog.bas:4: SysArrayTemp1 = INDF
	movf	INDF,W
	movwf	SYSARRAYTEMP1
;prog.bas:5: X = SysArrayTemp1
	movf	SYSARRAYTEMP1,W
	movwf	X
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
