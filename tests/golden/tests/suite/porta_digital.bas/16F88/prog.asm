;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F88, r=DEC
#include <p16f88.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BIT2	equ	32
READBACK	equ	33
SysTemp1	equ	34
SysTemp2	equ	35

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
	banksel	CMCON
	movwf	CMCON
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
	banksel	ANSEL
	clrf	ANSEL
	movlw	7
	movwf	CMCON
	movlw	B'11110000'
	movwf	TRISA
	banksel	PORTA
	clrf	PORTA
	bsf	PORTA,0
	bsf	PORTA,2
	movlw	15
	movwf	SysTemp1
	movf	PORTA,W
	andwf	SysTemp1,W
	movwf	READBACK
	clrf	BIT2
	btfss	PORTA,2
	goto	ENDIF1
	movlw	1
	movwf	BIT2
ENDIF1		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
