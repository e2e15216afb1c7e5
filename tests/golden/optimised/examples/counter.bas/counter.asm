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
I	equ	14
SysIFTemp	equ	15
SysTemp1	equ	16
SysWaitTempMS	equ	17
TOTAL	equ	18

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
	movlw	0
	banksel	TRISB
	movwf	TRISB
	banksel	TOTAL
	clrf	TOTAL
	clrf	I
SysForLoop1		
	incf	I,F
	movf	I,W
	movwf	PORTB
	addwf	TOTAL,F
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	10
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
	movlw	12
	movwf	I
SysForLoop2		
	movlw	2
	subwf	I,F
	movf	I,W
	movwf	PORTB
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	2
	movwf	SysIFTemp
	movf	I,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysForLoop2
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
