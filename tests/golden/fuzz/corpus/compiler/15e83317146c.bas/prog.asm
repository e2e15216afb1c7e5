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
SysWaitTemp10US	equ	14
SysWaitTempMS	equ	15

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
;prog.bas:2: SET PORTB.1 1
	bsf	PORTB,1
;prog.bas:3: WAIT 50 10US
	movlw	38
	movwf	SysWaitTemp10US
	call	Delay_10US
;prog.bas:4: SET PORTB.1 0
	bcf	PORTB,1
;prog.bas:5: SET PORTA.0 1
	bsf	PORTA,0
;prog.bas:6: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:7: SET PORTA.0 0
	bcf	PORTA,0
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
