;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
X	equ	32
Y	equ	33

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
SysIntSavePCLATH	equ	125
SysIntSaveFSR	equ	124
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
	movf	PCLATH, W
	movwf	SysIntSavePCLATH
	movf	FSR, W
	movwf	SysIntSaveFSR
	movlw	high SysInterruptHandler
	movwf	PCLATH
	call	SysInterruptHandler
	movf	SysIntSaveFSR, W
	movwf	FSR
	movf	SysIntSavePCLATH, W
	movwf	PCLATH
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:9: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:10: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
;prog.bas:9: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
	call	TICK
SysIntNext1		
;prog.bas:19: ON INTERRUPT ExtInt0 CALL TOCK
	btfss	INTCON, INTE
	goto	SysIntNext2
	btfss	INTCON, INTF
	goto	SysIntNext2
	bcf	INTCON, INTF
	call	TOCK
SysIntNext2		
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:18: SUB REARM
REARM		
;prog.bas:19: ON INTERRUPT ExtInt0 CALL TOCK
	bcf	INTCON, INTF
	bsf	INTCON, INTE
	bsf	INTCON, GIE
	return	
		
;********************************************************************************
		
;prog.bas:11: SUB TICK
TICK		
;prog.bas:12: INTOFF
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
;prog.bas:13: X = 1
	movlw	1
	movwf	X
;prog.bas:14: INTON
	bsf	INTCON, GIE
;prog.bas:15: INTCON.7 = 1
	bsf	INTCON,7
;prog.bas:16: REARM
	call	REARM
	return	
		
;********************************************************************************
		
;prog.bas:21: SUB TOCK
TOCK		
;prog.bas:22: Y = 1
	movlw	1
	movwf	Y
	return	
		
;********************************************************************************

 END
