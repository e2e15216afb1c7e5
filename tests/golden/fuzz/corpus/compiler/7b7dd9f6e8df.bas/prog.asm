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
SYSWAITTEMP	equ	12
SYSWAITTEMPMS	equ	13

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
;prog.bas:2: SysWaitTempMS=1
	movlw	1
	movwf	SYSWAITTEMPMS
	call	DELAY_MS
;prog.bas:4: SysWaitTemp=5
	movlw	5
	movwf	SYSWAITTEMP
;prog.bas:5: call
CALL?		
;prog.bas:6: SysWaitTemp=1
	movlw	1
	movwf	SYSWAITTEMP
;prog.bas:7: call
CALL?		
;prog.bas:8: SysWaitTemp=UNTILX =
	clrf	SYSWAITTEMP
;prog.bas:9: call
CALL?		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
