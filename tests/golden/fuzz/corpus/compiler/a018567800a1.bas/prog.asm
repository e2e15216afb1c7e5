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
INDF	equ	0
SYSARRAYTEMP1	equ	0
SYSPHANDLER	equ	0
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
;prog.bas:1: FSR = SysPHandler+2
	movlw	2
	addwf	SYSPHANDLER,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SYSPHANDLER_H,0
	bsf	STATUS, IRP
;prog.bas:5: SysArrayTemp1 = INDF
	movf	INDF,W
	movwf	SYSARRAYTEMP1
;prog.bas:6: X = SysArrayTemp1
	movf	SYSARRAYTEMP1,W
	movwf	X
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
