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
GOT	equ	32
HEAD	equ	33
HEAD2	equ	34
OLD1	equ	35
OLD2	equ	36
OLD3	equ	37
OLD4	equ	38
SysArrayTemp1	equ	39
SysIntSave1	equ	40
SysIntSave2	equ	41
SysIntSave3	equ	42
SysTemp1	equ	43
SysTemp2	equ	44
SysTemp3	equ	45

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
	clrf	GOT
	clrf	HEAD
	movlw	25
	banksel	SPBRG
	movwf	SPBRG
	movlw	B'00100100'
	movwf	TXSTA
	movlw	B'10010000'
	banksel	RCSTA
	movwf	RCSTA
	banksel	PIE1
	bsf	PIE1, RCIE
	banksel	INTCON
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
SysWaitLoop1		
	movlw	6
	subwf	GOT,W
	btfss	STATUS, Z
	goto	SysWaitLoop1
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
	movlw	235
	movwf	SysTemp1
	movf	HEAD,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	OLD1
	movlw	1
	addwf	HEAD,W
	movwf	SysTemp1
	movlw	3
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	HEAD2
	movlw	235
	movwf	SysTemp1
	movf	HEAD2,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	OLD2
	movlw	2
	addwf	HEAD,W
	movwf	SysTemp1
	movlw	3
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	HEAD2
	movlw	235
	movwf	SysTemp1
	movf	HEAD2,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	OLD3
	movlw	3
	addwf	HEAD,W
	movwf	SysTemp1
	movlw	3
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	HEAD2
	movlw	235
	movwf	SysTemp1
	movf	HEAD2,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	OLD4
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
	banksel	SysArrayTemp1
	movf	SysArrayTemp1, W
	movwf	SysIntSave1
	movf	SysTemp1, W
	movwf	SysIntSave2
	movf	SysTemp2, W
	movwf	SysIntSave3
	banksel	PIE1
	btfss	PIE1, RCIE
	goto	SysIntNext1
	banksel	PIR1
	btfss	PIR1, RCIF
	goto	SysIntNext1
	call	RECEIVED
SysIntNext1		
	banksel	SysIntSave1
	movf	SysIntSave1, W
	movwf	SysArrayTemp1
	movf	SysIntSave2, W
	movwf	SysTemp1
	movf	SysIntSave3, W
	movwf	SysTemp2
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
RECEIVED		
	movf	RCREG,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	235
	movwf	SysTemp1
	movf	HEAD,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	1
	addwf	HEAD,W
	movwf	SysTemp1
	movlw	3
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	HEAD
	incf	GOT,F
	return	
		
;********************************************************************************

 END
