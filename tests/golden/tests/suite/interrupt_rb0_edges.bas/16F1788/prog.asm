;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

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
	movlw	high SysInterruptHandler
	movwf	PCLATH
	call	SysInterruptHandler
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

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
;prog.bas:17: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
;prog.bas:15: ON INTERRUPT ExtInt0 CALL EDGE
	btfss	INTCON, INTE
	goto	SysIntNext1
	btfss	INTCON, INTF
	goto	SysIntNext1
	bcf	INTCON, INTF
	banksel	STATUS
	call	EDGE
SysIntNext1		
	banksel	STATUS
	call	INTERRUPT
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:19: SUB EDGE
EDGE		
;prog.bas:20: EDGES = EDGES + 1
	incf	EDGES,F
;prog.bas:21: IF EDGES = 5 THEN INTCON.4 = 0
	movlw	5
	subwf	EDGES,W
	btfsc	STATUS, Z
	bcf	INTCON,4
	return	
		
;********************************************************************************
		
;prog.bas:24: SUB INTERRUPT
INTERRUPT		
;prog.bas:25: ALL = ALL + 1
	incf	ALL,F
	return	
		
;********************************************************************************

 END
