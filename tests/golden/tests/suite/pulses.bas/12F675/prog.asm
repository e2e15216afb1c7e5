;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=12F675, r=DEC
#include <p12f675.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
DELAYTEMP	equ	32
DELAYTEMP2	equ	33
LENGTH	equ	34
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
	call	0x3FF
	banksel	OSCCAL
	movwf	OSCCAL
	movlw	7
	banksel	CMCON
	movwf	CMCON
	banksel	ANSEL
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:22: ANSEL = 0
	banksel	ANSEL
	clrf	ANSEL
;prog.bas:23: CMCON = 7
	movlw	7
	banksel	CMCON
	movwf	CMCON
;prog.bas:25: TRISIO = B'00001000'
	movlw	B'00001000'
	banksel	TRISIO
	movwf	TRISIO
;prog.bas:26: CLRF GPIO
	banksel	GPIO
	clrf	GPIO
;prog.bas:31: DIR SERVO OUT
	banksel	TRISIO
	bcf	TRISIO,0
;prog.bas:32: DIR STROBE OUT
	bcf	TRISIO,1
;prog.bas:33: FOR LENGTH = 1 TO 3
	movlw	0
	banksel	LENGTH
	movwf	LENGTH
SysForLoop1		
	incf	LENGTH,F
;prog.bas:34: PULSEOUT SERVO, LENGTH ms
	bsf	GPIO,0
	movf	LENGTH,W
	movwf	SysWaitTempMS
	call	Delay_MS
	bcf	GPIO,0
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
	bsf	GPIO,1
	movlw	66
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
	bcf	GPIO,1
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
