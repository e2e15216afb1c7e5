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
COPY	equ	32
COPY_H	equ	33
COUNT	equ	34
COUNT_H	equ	35
SysTemp1	equ	36
SysTemp1_H	equ	37
TICKS	equ	38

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
;prog.bas:13: TICKS = 0
	clrf	TICKS
;prog.bas:14: COUNT = 0
	clrf	COUNT_H
	clrf	COUNT
;prog.bas:15: STARTTIMER
	call	STARTTIMER
;prog.bas:16: WAIT UNTIL TICKS = 10
SysWaitLoop1		
	movlw	10
	subwf	TICKS,W
	btfss	STATUS, Z
	goto	SysWaitLoop1
;prog.bas:17: INTOFF
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
;prog.bas:18: COPY = COUNT
	movf	COUNT,W
	movwf	COPY
	movf	COUNT_H,W
	movwf	COPY_H
;prog.bas:19: INTON
	bsf	INTCON, GIE
;prog.bas:20: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
;prog.bas:24: ON INTERRUPT Timer0Overflow CALL TICK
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
		
;prog.bas:22: SUB STARTTIMER
STARTTIMER		
;prog.bas:23: OPTION_REG = B'10000000'
	movlw	B'10000000'
	banksel	OPTION_REG
	movwf	OPTION_REG
;prog.bas:24: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
	return	
		
;********************************************************************************
		
;prog.bas:27: SUB TICK
TICK		
;prog.bas:28: TICKS = TICKS + 1
	incf	TICKS,F
;prog.bas:29: COUNT = COUNT + 257
	bcf	STATUS, C
	movlw	1
	addwf	COUNT,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	COUNT_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	COUNT
	movf	SysTemp1_H,W
	movwf	COUNT_H
;prog.bas:30: IF TICKS = 10 THEN INTCON.5 = 0
	movlw	10
	subwf	TICKS,W
	btfsc	STATUS, Z
	bcf	INTCON,5
	return	
		
;********************************************************************************

 END
