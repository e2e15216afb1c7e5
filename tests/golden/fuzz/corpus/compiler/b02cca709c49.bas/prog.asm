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
SYSARRAYTEMP1	equ	12
SYSARRAYTEMP2	equ	13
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
;prog.bas:2: FSR = 60+1
	movlw	61
	movwf	FSR
	bcf	STATUS, IRP
;prog.bas:4: SysArrayTemp1 = INDF
	movf	INDF,W
	movwf	SYSARRAYTEMP1
;prog.bas:5: FSR = 101+SysArrayTemp1
	movlw	101
	movwf	SysTemp1
	movf	SYSARRAYTEMP1,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
;prog.bas:7: SysArrayTemp2 = INDF
	movf	INDF,W
	movwf	SYSARRAYTEMP2
;prog.bas:8: X = SysArrayTemp2
	movf	SYSARRAYTEMP2,W
	movwf	X
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
