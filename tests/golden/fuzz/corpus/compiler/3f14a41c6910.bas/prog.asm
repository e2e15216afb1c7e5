;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=, r=DEC
#include <P.inc>
 __CONFIG _HS_OSC

;********************************************************************************

;Set aside memory locations for variables
A	equ	0
DELAYTEMP	equ	0
DELAYTEMP2	equ	0
LEVEL	equ	0
OTHER	equ	0
PORTA	equ	0
PORTB	equ	0
SysWaitTemp10US	equ	0
SysWaitTempMS	equ	0
TRISA	equ	0
TRISB	equ	0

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
;prog.bas:1: POT PORTB.1 , LEVEL
	bcf	TRISB,1
	bcf	PORTB,1
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	bsf	TRISB,1
	clrf	LEVEL
SysDoLoop_S1		
	btfsc	PORTB,1
	goto	SysDoLoop_E1
	incf	LEVEL,F
	movlw	255
	subwf	LEVEL,W
	btfsc	STATUS, Z
	goto	ENDPOT1
	movlw	10
	movwf	SysWaitTemp10US
	call	Delay_10US
	goto	SysDoLoop_S1
SysDoLoop_E1		
ENDPOT1		
;prog.bas:2: A = 1
	movlw	1
	movwf	A
;prog.bas:3: POT PORTA.2,   OTHER
	bcf	TRISA,2
	bcf	PORTA,2
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	bsf	TRISA,2
	clrf	OTHER
SysDoLoop_S2		
	btfsc	PORTA,2
	goto	SysDoLoop_E2
	incf	OTHER,F
	movlw	255
	subwf	OTHER,W
	btfsc	STATUS, Z
	goto	ENDPOT2
	movlw	10
	movwf	SysWaitTemp10US
	call	Delay_10US
	goto	SysDoLoop_S2
SysDoLoop_E2		
ENDPOT2		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_10US		
D10US_TURN		
	decfsz	SysWaitTemp10US, F
	goto	D10US_FULL
	nop	
	nop	
	return	
D10US_FULL		
	movlw	1
	movwf	DELAYTEMP
D10US_PAD1		
	decfsz	DELAYTEMP, F
	goto	D10US_PAD1
	nop	
	goto	D10US_TURN
	return	
		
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
