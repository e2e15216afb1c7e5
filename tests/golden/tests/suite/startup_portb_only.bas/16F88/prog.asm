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
DELAYTEMP	equ	32
DELAYTEMP2	equ	33
READING	equ	34
SysWaitTempMS	equ	35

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
;prog.bas:15: DIR PORTB.5 IN
	banksel	TRISB
	bsf	TRISB,5
;prog.bas:16: DIR PORTB.6 IN
	bsf	TRISB,6
;prog.bas:17: DIR PORTB.4 OUT
	bcf	TRISB,4
;prog.bas:18: DIR PORTB.7 OUT
	bcf	TRISB,7
;prog.bas:19: WAIT 3 ms
	movlw	3
	banksel	SysWaitTempMS
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:20: READING = 0
	clrf	READING
;prog.bas:21: IF PORTB.5 ON THEN READING = READING + 1
	btfsc	PORTB,5
	incf	READING,F
;prog.bas:22: IF PORTB.6 ON THEN READING = READING + 1
	btfsc	PORTB,6
	incf	READING,F
;prog.bas:23: SET PORTB.4 ON
	bsf	PORTB,4
;prog.bas:24: SET PORTB.7 ON
	bsf	PORTB,7
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD2		
	movlw	163
	movwf	DELAYTEMP
DMS_PAD1		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD2
	nop	
	return	
DMS_FULL		
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD4		
	movlw	164
	movwf	DELAYTEMP
DMS_PAD3		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD3
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD4
	goto	DMS_TURN
	return	
		
;********************************************************************************

 END
