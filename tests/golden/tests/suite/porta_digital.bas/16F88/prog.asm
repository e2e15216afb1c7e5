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
;prog.bas:17: ANSEL = 0
	banksel	ANSEL
	clrf	ANSEL
;prog.bas:18: CMCON = 7
	movlw	7
	movwf	CMCON
;prog.bas:20: DIR PORTA B'11110000'
	movlw	B'11110000'
	movwf	TRISA
;prog.bas:21: PORTA = 0
	banksel	PORTA
	clrf	PORTA
;prog.bas:22: SET PORTA.0 ON
	bsf	PORTA,0
;prog.bas:23: SET PORTA.2 ON
	bsf	PORTA,2
;prog.bas:24: READBACK = PORTA AND 0x0F
	movlw	15
	movwf	SysTemp1
	movf	PORTA,W
	andwf	SysTemp1,W
	movwf	READBACK
;prog.bas:25: BIT2 = 0
	clrf	BIT2
;prog.bas:26: IF PORTA.2 = 1 THEN BIT2 = 1
	btfss	PORTA,2
	goto	ENDIF1
	movlw	1
	movwf	BIT2
ENDIF1		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
