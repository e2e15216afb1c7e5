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
DELAYTEMP4	equ	13
SysWaitTempMS	equ	14
SysWaitTempS	equ	15

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;blink.bas:5: DIR PORTB.0 OUT
	banksel	TRISB
	bcf	TRISB,0
;blink.bas:6: DO
SysDoLoop_S1		
;blink.bas:7: SET PORTB.0 1
	banksel	PORTB
	bsf	PORTB,0
;blink.bas:8: WAIT 1 s
	movlw	1
	movwf	SysWaitTempS
	call	Delay_S
;blink.bas:9: SET PORTB.0 0
	bcf	PORTB,0
;blink.bas:10: WAIT 1 s
	movlw	1
	movwf	SysWaitTempS
	call	Delay_S
;blink.bas:11: LOOP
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
		
Delay_S		
DS_START		
	movlw	10
	movwf	DELAYTEMP4
DS_OUTER		
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
	decfsz	DELAYTEMP4, F
	goto	DS_OUTER
	decfsz	SysWaitTempS, F
	goto	DS_START
	return	
		
;********************************************************************************

 END
