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
DELAYTEMP	equ	32
LENGTH	equ	33
SysWaitTempMS	equ	34

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
	clrf	PORTB
;prog.bas:31: DIR SERVO OUT
	bsf	STATUS,RP0
	bcf	TRISB,0
;prog.bas:32: DIR STROBE OUT
	bcf	TRISB,1
;prog.bas:33: FOR LENGTH = 1 TO 3
	bcf	STATUS,RP0
	clrf	LENGTH
SysForLoop1		
	incf	LENGTH,F
;prog.bas:34: PULSEOUT SERVO, LENGTH ms
	bsf	PORTB,0
	movf	LENGTH,W
	movwf	SysWaitTempMS
	call	Delay_MS
	bcf	PORTB,0
;prog.bas:35: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:36: NEXT
	movlw	3
	subwf	LENGTH,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:37: PULSEOUT STROBE, 20 10us
	bsf	PORTB,1
	movlw	66
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
	bcf	PORTB,1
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
