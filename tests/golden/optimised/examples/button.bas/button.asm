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
DELAYTEMP	equ	12
SysWaitTempMS	equ	13

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;button.bas:5: DIR PORTA.0 IN
;bsf TRISA,0 left out: every reset sets it so
;button.bas:6: DIR PORTB.0 OUT
	banksel	TRISB
	bcf	TRISB,0
;button.bas:7: DO
SysDoLoop_S1		
;button.bas:8: IF PORTA.0 = 1 THEN
	banksel	PORTA
	btfsc	PORTA,0
	bsf	PORTB,0
;button.bas:11: IF PORTA.0 = 0 THEN
	btfss	PORTA,0
	bcf	PORTB,0
;button.bas:14: WAIT 10 ms
	movlw	10
	movwf	SysWaitTempMS
	call	Delay_MS
;button.bas:15: LOOP
	goto	SysDoLoop_S1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	movlw	198
	movwf	DELAYTEMP
DMS_PAD1		
	goto	$+1
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	return	
DMS_FULL		
	goto	$+1
	nop	
	goto	DMS_TURN
		
;********************************************************************************

 END
