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
LEVEL	equ	13
SysWaitTempMS	equ	14

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;pot.bas:7: DIR PORTB 0
	movlw	0
	banksel	TRISB
	movwf	TRISB
;pot.bas:8: DO
SysDoLoop_S1		
;pot.bas:9: POT PORTA.0, LEVEL
	banksel	TRISA
	bcf	TRISA,0
	banksel	PORTA
	bcf	PORTA,0
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	banksel	TRISA
	bsf	TRISA,0
	banksel	LEVEL
	clrf	LEVEL
SysDoLoop_S2		
	btfsc	PORTA,0
	goto	SysDoLoop_E2
	incf	LEVEL,F
	incf	LEVEL,W
	btfsc	STATUS, Z
	goto	ENDPOT1
	movlw	33
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	goto	SysDoLoop_S2
SysDoLoop_E2		
ENDPOT1		
;pot.bas:10: PORTB = LEVEL
	movf	LEVEL,W
	movwf	PORTB
;pot.bas:11: WAIT 100 ms
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
;pot.bas:12: LOOP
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
