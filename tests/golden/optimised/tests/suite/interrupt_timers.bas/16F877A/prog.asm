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
OTHER	equ	32
T0COUNT	equ	33
T1COUNT	equ	34
T2COUNT	equ	35
TXCOUNT	equ	36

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
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
	clrf	T1COUNT
	clrf	T2COUNT
	clrf	TXCOUNT
	clrf	T0COUNT
	clrf	OTHER
	bcf	PIR1, TMR1IF
	banksel	PIE1
	bsf	PIE1, TMR1IE
	banksel	INTCON
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
	bcf	PIR1, TMR2IF
	banksel	PIE1
	bsf	PIE1, TMR2IE
	banksel	INTCON
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
	banksel	PIE1
	bsf	PIE1, TXIE
	banksel	INTCON
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
	bcf	INTCON, INTF
	bsf	INTCON, INTE
	bsf	INTCON, GIE
	bcf	INTCON, RBIF
	bsf	INTCON, RBIE
	bsf	INTCON, GIE
	bcf	PIR1, CCP1IF
	banksel	PIE1
	bsf	PIE1, CCP1IE
	banksel	INTCON
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
	bcf	PIR2, CMIF
	banksel	PIE2
	bsf	PIE2, CMIE
	banksel	INTCON
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
	movlw	B'10000000'
	banksel	OPTION_REG
	movwf	OPTION_REG
	banksel	INTCON
	bcf	INTCON,5
	movlw	249
	banksel	PR2
	movwf	PR2
	movlw	B'00000100'
	banksel	T2CON
	movwf	T2CON
	movlw	B'00000001'
	movwf	T1CON
	movlw	B'00100100'
	banksel	TXSTA
	movwf	TXSTA
	movlw	B'10000000'
	banksel	RCSTA
	movwf	RCSTA
SysWaitLoop1		
	movlw	4
	subwf	T1COUNT,W
	btfss	STATUS, Z
	goto	SysWaitLoop1
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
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
	call	TIMER0SUB
SysIntNext1		
	banksel	PIE1
	btfss	PIE1, TMR1IE
	goto	SysIntNext2
	banksel	PIR1
	btfss	PIR1, TMR1IF
	goto	SysIntNext2
	bcf	PIR1, TMR1IF
	call	T1TICK
SysIntNext2		
	banksel	PIE1
	btfss	PIE1, TMR2IE
	goto	SysIntNext3
	banksel	PIR1
	btfss	PIR1, TMR2IF
	goto	SysIntNext3
	bcf	PIR1, TMR2IF
	call	T2TICK
SysIntNext3		
	banksel	INTCON
	btfss	INTCON, INTE
	goto	SysIntNext4
	btfss	INTCON, INTF
	goto	SysIntNext4
	bcf	INTCON, INTF
	call	ELSEWHERE
SysIntNext4		
	btfss	INTCON, RBIE
	goto	SysIntNext5
	btfss	INTCON, RBIF
	goto	SysIntNext5
	bcf	INTCON, RBIF
	call	ELSEWHERE
SysIntNext5		
	banksel	PIE1
	btfss	PIE1, TXIE
	goto	SysIntNext6
	banksel	PIR1
	btfss	PIR1, TXIF
	goto	SysIntNext6
	call	TXEMPTY
SysIntNext6		
	banksel	PIE1
	btfss	PIE1, CCP1IE
	goto	SysIntNext7
	banksel	PIR1
	btfss	PIR1, CCP1IF
	goto	SysIntNext7
	bcf	PIR1, CCP1IF
	call	ELSEWHERE
SysIntNext7		
	banksel	PIE2
	btfss	PIE2, CMIE
	goto	SysIntNext8
	banksel	PIR2
	btfss	PIR2, CMIF
	goto	SysIntNext8
	bcf	PIR2, CMIF
	call	ELSEWHERE
SysIntNext8		
	banksel	STATUS
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
ELSEWHERE		
	incf	OTHER,F
	return	
		
;********************************************************************************
		
T1TICK		
	incf	T1COUNT,F
	return	
		
;********************************************************************************
		
T2TICK		
	incf	T2COUNT,F
	movlw	100
	subwf	T2COUNT,W
	btfss	STATUS, Z
	goto	ENDIF1
	banksel	PIE1
	bcf	PIE1,1
ENDIF1		
	banksel	STATUS
	return	
		
;********************************************************************************
		
TIMER0SUB		
	incf	T0COUNT,F
	return	
		
;********************************************************************************
		
TXEMPTY		
	incf	TXCOUNT,F
	banksel	PIE1
	bcf	PIE1,4
	banksel	STATUS
	return	
		
;********************************************************************************

 END
