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
FSR	equ	0
I	equ	0
INDF	equ	0
SYSARRAYTEMP1	equ	0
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
;prog.bas:1: SysArrayTemp1 = 5
	movlw	5
	movwf	SYSARRAYTEMP1
	bcf	STATUS, IRP
;prog.bas:3: FSR = 101+I
	movlw	101
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
;prog.bas:4: INDF = SysArrayTemp1
	movf	SYSARRAYTEMP1,W
	movwf	INDF
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
