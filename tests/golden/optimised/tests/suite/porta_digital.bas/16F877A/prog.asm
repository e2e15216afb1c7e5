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
BIT2	equ	32
I	equ	33
READBACK	equ	34
SysTemp1	equ	35
SysTemp2	equ	36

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
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
	banksel	ADCON1
	movwf	ADCON1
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
	movlw	0
	banksel	TRISD
	movwf	TRISD
	banksel	PORTD
	clrf	PORTD
	clrf	I
SysForLoop1		
	incf	I,F
	incf	PORTD,F
	movlw	10
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
