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
DELAYTEMP2	equ	34
GPIO	equ	35
PIR2	equ	36
PORTC	equ	37
PORTD	equ	38
SysWaitTemp10US	equ	39
SysWaitTempMS	equ	40
SysWaitTempUS	equ	41
TRISIO	equ	42
X	equ	43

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
	movlw	2
	movwf	SysWaitTempUS
	call	Delay_US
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
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_10US		
D10US_START		
	movlw	3
	banksel	DELAYTEMP
	movwf	DELAYTEMP
D10US_LOOP		
	decfsz	DELAYTEMP, F
	goto	D10US_LOOP
	decfsz	SysWaitTemp10US, F
	goto	D10US_START
	return	
		
;********************************************************************************
		
Delay_MS		
DMS_START		
	movlw	10
	movwf	DELAYTEMP2
DMS_OUTER		
	movlw	33
	movwf	DELAYTEMP
DMS_INNER		
	decfsz	DELAYTEMP, F
	goto	DMS_INNER
	decfsz	DELAYTEMP2, F
	goto	DMS_OUTER
	decfsz	SysWaitTempMS, F
	goto	DMS_START
	return	
		
;********************************************************************************
		
Delay_US		
DUS_START		
	decfsz	SysWaitTempUS, F
	goto	DUS_START
	return	
		
;********************************************************************************

 END
