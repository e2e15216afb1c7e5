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
ADCON0	equ	32
DELAYTEMP	equ	33
GPIO	equ	34
PIR2	equ	35
PORTC	equ	36
PORTD	equ	37
TRISIO	equ	38
X	equ	39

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
;prog.bas:16: DIR GPIO.2 OUT
;DIR GPIO.2 OUT
;prog.bas:17: DIR PORTD.0 OUT
;DIR PORTD.0 OUT
;prog.bas:18: DIR PORTC 0
;DIR PORTC 0
;prog.bas:19: SET GPIO.1 ON
	bsf	GPIO,1
;prog.bas:20: X = ADCON0
	movf	ADCON0,W
	movwf	X
;prog.bas:21: PULSEOUT PORTC.1, 10 us
	bsf	PORTC,1
	movlw	3
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	bcf	PORTC,1
;prog.bas:22: POT GPIO.0, V
;POT GPIO.0, V
;prog.bas:23: WAIT UNTIL PORTD.2 ON
SysWaitLoop1		
	btfss	PORTD,2
	goto	SysWaitLoop1
;prog.bas:24: IF PIR2.1 = 1 THEN X = 2
	btfss	PIR2,1
	goto	ENDIF1
	movlw	2
	movwf	X
ENDIF1		
;prog.bas:25: TRISIO = 0
	clrf	TRISIO
;prog.bas:26: DIR PORTB.0 OUT
	banksel	TRISB
	bcf	TRISB,0
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
