;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
;Save the context, run the handlers in bank 0 and page 0, restore the context
SysIntSaveW	equ	79
SysIntSaveStatus	equ	78
SysIntSavePCLATH	equ	77
SysIntSaveFSR	equ	76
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

;********************************************************************************

;Start of the main program
;prog.bas:14: ON INTERRUPT UsartRX CALL TICK
;ON INTERRUPT USARTRX CALL TICK
;prog.bas:15: ON INTERRUPT Timer1Overflow CALL TICK
;ON INTERRUPT TIMER1OVERFLOW CALL TICK
;prog.bas:16: ON INTERRUPT Timer9 CALL TICK
;ON INTERRUPT TIMER9 CALL TICK
;prog.bas:17: ON INTERRUPT Timer0Overflow CALL NOSUCH
;ON INTERRUPT TIMER0OVERFLOW CALL NOSUCH
;prog.bas:18: ON INTERRUPT Timer0Overflow CALL SHOW
;ON INTERRUPT TIMER0OVERFLOW CALL SHOW
;prog.bas:19: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:20: ON INTERRUPT Timer0Overflow CALL TICK
;ON INTERRUPT TIMER0OVERFLOW CALL TICK
;prog.bas:21: ON INTERRUPT ExtInt0 TICK
;ON INTERRUPT EXTINT0 TICK
INTON	3	
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
;prog.bas:19: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
	call	TICK
SysIntNext1		
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:23: SUB TICK
TICK		
	return	
		
;********************************************************************************

 END
