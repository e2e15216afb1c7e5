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
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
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
		
REARM		
	bcf	INTCON, INTF
	bsf	INTCON, INTE
	bsf	INTCON, GIE
	return	
		
;********************************************************************************
		
TICK		
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
	movlw	1
	movwf	X
	bsf	INTCON, GIE
	bsf	INTCON,7
	call	REARM
	return	
		
;********************************************************************************
		
TOCK		
	movlw	1
	movwf	Y
	return	
		
;********************************************************************************

 END
