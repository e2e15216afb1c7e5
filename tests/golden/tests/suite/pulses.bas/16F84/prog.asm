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
DELAYTEMP2	equ	13
LENGTH	equ	14
SysWaitTemp10US	equ	15
SysWaitTempMS	equ	16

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

;********************************************************************************

;Start of the main program
	clrf	PORTB
;prog.bas:31: DIR SERVO OUT
	banksel	TRISB
	bcf	TRISB,0
;prog.bas:32: DIR STROBE OUT
	bcf	TRISB,1
;prog.bas:33: FOR LENGTH = 1 TO 3
	movlw	0
	banksel	LENGTH
	movwf	LENGTH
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
	movlw	15
	movwf	SysWaitTemp10US
	call	Delay_10US
	bcf	PORTB,1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_10US		
D10US_START		
	movlw	3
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

 END
