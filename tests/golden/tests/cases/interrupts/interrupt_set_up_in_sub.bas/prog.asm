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
SYSCALCTEMPA	equ	36
SYSCALCTEMPA_H	equ	37
SYSCALCTEMPB	equ	38
SYSCALCTEMPB_H	equ	39
SYSCALCTEMPX	equ	40
SYSCALCTEMPX_H	equ	41
SYSDIVMULTA	equ	42
SYSDIVMULTA_H	equ	43
SYSDIVMULTB	equ	44
SYSDIVMULTB_H	equ	45
SYSDIVMULTX	equ	46
SYSDIVMULTX_H	equ	47
SysTemp1	equ	48
SysTemp1_H	equ	49
TICKS	equ	50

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
	clrf	TICKS
	clrf	COUNT_H
	clrf	COUNT
	call	STARTTIMER
SysWaitLoop1		
	movlw	10
	subwf	TICKS,W
	btfss	STATUS, Z
	goto	SysWaitLoop1
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
	movf	COUNT,W
	movwf	COPY
	movf	COUNT_H,W
	movwf	COPY_H
	bsf	INTCON, GIE
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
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
		
STARTTIMER		
	movlw	B'10000000'
	banksel	OPTION_REG
	movwf	OPTION_REG
	banksel	INTCON
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
	return	
		
;********************************************************************************
		
TICK		
	incf	TICKS,F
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
	movlw	10
	subwf	TICKS,W
	btfsc	STATUS, Z
	bcf	INTCON,5
	return	
		
;********************************************************************************

 END
