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
ALL	equ	32
EDGES	equ	33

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
;prog.bas:15: ON INTERRUPT ExtInt0 CALL EDGE
	btfss	INTCON, INTE
	goto	SysIntNext1
	btfss	INTCON, INTF
	goto	SysIntNext1
	bcf	INTCON, INTF
;EDGE stands here, in place of its only call:
;prog.bas:19: SUB EDGE
EDGE		
;prog.bas:20: EDGES = EDGES + 1
	incf	EDGES,F
;prog.bas:21: IF EDGES = 5 THEN INTCON.4 = 0
	movlw	5
	subwf	EDGES,W
	btfsc	STATUS, Z
	bcf	INTCON,4
;prog.bas:15: ON INTERRUPT ExtInt0 CALL EDGE
SysIntNext1		
;INTERRUPT stands here, in place of its only call:
;prog.bas:24: SUB INTERRUPT
INTERRUPT		
;prog.bas:25: ALL = ALL + 1
	incf	ALL,F
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	bcf	STATUS,RP0

;********************************************************************************

;Start of the main program
;prog.bas:13: EDGES = 0
	clrf	EDGES
;prog.bas:14: ALL = 0
	clrf	ALL
;prog.bas:15: ON INTERRUPT ExtInt0 CALL EDGE
	bcf	INTCON, INTF
	bsf	INTCON, INTE
	bsf	INTCON, GIE
;prog.bas:16: WAIT UNTIL EDGES = 5
SysWaitLoop1		
	movlw	5
	subwf	EDGES,W
	btfss	STATUS, Z
	goto	SysWaitLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		

 END
