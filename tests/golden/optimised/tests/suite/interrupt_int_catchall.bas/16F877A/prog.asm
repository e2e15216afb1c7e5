;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F877A, r=DEC
#include <p16f877a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
SEEN	equ	32

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
;Save the context, run the handlers in bank 0 and page 0, restore the context
SysIntSaveW	equ	127
SysIntSaveStatus	equ	126
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
;SysInterruptHandler stands here, in place of its only call:
SysInterruptHandler		
;INTERRUPT stands here, in place of its only call:
;prog.bas:18: SUB INTERRUPT
INTERRUPT		
;prog.bas:19: IF INTCON.2 = 1 THEN SEEN = SEEN + 1
	btfsc	INTCON,2
	incf	SEEN,F
	bcf	INTCON, 2
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;Initialise interrupt
	clrf	INTCON
	clrf	TMR0
	bsf	STATUS,RP0
	bcf	OPTION_REG, T0CS
	bcf	OPTION_REG, PSA
	bsf	INTCON, 5
	bsf	INTCON, GIE

;********************************************************************************

;Start of the main program
;prog.bas:12: OPTION_REG = B'10000000'
	movlw	B'10000000'
	movwf	OPTION_REG
;prog.bas:13: SEEN = 0
	bcf	STATUS,RP0
	clrf	SEEN
;prog.bas:14: WAIT UNTIL SEEN = 10
SysWaitLoop1		
	movlw	10
	subwf	SEEN,W
	btfss	STATUS, Z
	goto	SysWaitLoop1
;prog.bas:15: INTOFF
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
