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
CALLS	equ	32
COUNTED	equ	33
DC1	equ	34
DC2	equ	35
DC3	equ	36
N	equ	37
SysCalcTempA	equ	38
SysCalcTempB	equ	39
SysCalcTempX	equ	40
SysIFTemp	equ	41
SysTemp1	equ	42
SysTemp2	equ	43
SysTemp3	equ	44
SysTemp4	equ	45
TWICE	equ	46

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
	movlw	7
	movwf	CMCON

;********************************************************************************

;Start of the main program
	clrf	CALLS
	clrf	DC1
SysFnLoop1		
SysDoLoop_S1		
	call	FN_COUNTED
	movf	DC1,W
	movwf	SysCalcTempA
	movlw	2
	movwf	SysCalcTempB
	call	SYSCOMPMORETHAN
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movf	COUNTED,W
	movwf	SysCalcTempA
	clrf	SysCalcTempB
	call	SYSCOMPEQUAL
	movf	SysCalcTempX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysDoLoop_E1
	incf	DC1,F
	goto	SysFnLoop1
	goto	SysDoLoop_S1
SysDoLoop_E1		
	clrf	DC2
SysFnLoop2		
SysDoLoop_S2		
	call	FN_COUNTED
	movf	DC2,W
	movwf	SysCalcTempA
	movlw	2
	movwf	SysCalcTempB
	call	SYSCOMPLESSTHAN
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	andwf	COUNTED,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E2
	incf	DC2,F
	goto	SysFnLoop2
	goto	SysDoLoop_S2
SysDoLoop_E2		
	clrf	DC3
SysFnLoop3		
	call	FN_COUNTED
	movlw	1
	movwf	N
SysDoLoop_S3		
	call	FN_TWICE
	movf	TWICE,W
	addwf	COUNTED,W
	movwf	SysTemp1
	movf	DC3,W
	movwf	SysCalcTempA
	movlw	2
	movwf	SysCalcTempB
	call	SYSCOMPLESSTHAN
	movf	SysCalcTempX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	movwf	SysCalcTempA
	clrf	SysCalcTempB
	call	SYSCOMPMORETHAN
	movf	SysCalcTempX,W
	movwf	SysTemp3
	movf	SysTemp2,W
	andwf	SysTemp3,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E3
	incf	DC3,F
	goto	SysFnLoop3
	goto	SysDoLoop_S3
SysDoLoop_E3		
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_COUNTED		
	incf	CALLS,F
	movlw	1
	movwf	COUNTED
	return	
		
;********************************************************************************
		
FN_TWICE		
	movf	N,W
	addwf	N,W
	movwf	TWICE
	return	
		
;********************************************************************************
		
SYSCOMPEQUAL		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
SYSCOMPLESSTHAN		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
SYSCOMPMORETHAN		
	movf	SysCalcTempA,0
	subwf	SysCalcTempB,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************

 END
