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
SysArrayTemp1	equ	12
X	equ	13
Y	equ	79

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
;prog.bas:9: BIG(64) = 5
	movlw	5
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	78
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:10: BIG(0) = 9
	movlw	9
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	14
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:11: X = BIG(64)
	movlw	78
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	X
;prog.bas:12: Y = BIG(0)
	movlw	14
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	Y
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
