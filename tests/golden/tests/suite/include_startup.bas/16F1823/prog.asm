;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
FIRSTSEEN	equ	32
I	equ	33
LAPS	equ	34
LIMITSEEN	equ	35
SysTemp1	equ	36
TICKS	equ	37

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELC
	banksel	STATUS
	call	INITCOUNTERS

;********************************************************************************

;Start of the main program
	movf	TICKS,W
	movwf	FIRSTSEEN
	movlw	12
	movwf	LIMITSEEN
	clrf	I
SysForLoop1		
	incf	I,F
	call	COUNTUP
	movlw	12
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
COUNTUP		
	movlw	3
	addwf	TICKS,F
	incf	LAPS,F
	return	
		
;********************************************************************************
		
INITCOUNTERS		
	movlw	42
	movwf	TICKS
	clrf	LAPS
	return	
		
;********************************************************************************

 END
