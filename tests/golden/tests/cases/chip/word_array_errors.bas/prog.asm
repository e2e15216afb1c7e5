;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
SysAHandler	equ	12
SysAHandler_H	equ	13
SysArrayTemp1	equ	14
SysArrayTemp2	equ	15
SYSARRAYWORD1	equ	16
SYSARRAYWORD1_H	equ	17
SysWHandler	equ	18
SysWHandler_H	equ	19

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
INTERRUPT
;Interrupt code will be inserted here in a later version
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:18: T(3) = 1
	clrf	SYSARRAYWORD1_H
	movlw	1
	movwf	SYSARRAYWORD1
	bcf	STATUS, IRP
	movlw	77
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:19: B(3) = T(3)
	movlw	77
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	SysArrayTemp2
	bcf	STATUS, IRP
	movlw	69
	movwf	FSR
	movf	SysArrayTemp2,W
	movwf	INDF
;prog.bas:20: T(4) = 1
	clrf	SYSARRAYWORD1_H
	movlw	1
	movwf	SYSARRAYWORD1
	bcf	STATUS, IRP
	movlw	79
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:21: FILL T()
	movlw	71
	movwf	SysAHandler
	bcf	SysAHandler_H,0
	call	FILL? 
;prog.bas:22: FILLWORDS B()
	movlw	66
	movwf	SysWHandler
	bcf	SysWHandler_H,0
	call	FILLWORDS 
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:9: SUB FILL(A())
FILL?		
;prog.bas:10: A(1) = 5
	movlw	5
	movwf	SysArrayTemp1
	movlw	1
	addwf	SysAHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysAHandler_H,0
	bsf	STATUS, IRP
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
;prog.bas:12: SUB FILLWORDS(W() AS WORD)
FILLWORDS		
;prog.bas:13: W(1) = 500
	movlw	1
	movwf	SYSARRAYWORD1_H
	movlw	244
	movwf	SYSARRAYWORD1
	movlw	2
	addwf	SysWHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysWHandler_H,0
	bsf	STATUS, IRP
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
