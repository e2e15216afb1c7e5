;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
CHARGED	equ	32
DELAYTEMP	equ	33
DELAYTEMP2	equ	34
LEVEL	equ	35
READING	equ	36
SysWaitTempMS	equ	37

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
;prog.bas:45: DIR INPIN IN
	banksel	TRISA
	bsf	TRISA,0
;prog.bas:46: POT POTPIN, LEVEL
	bcf	TRISA,1
	banksel	PORTA
	bcf	PORTA,1
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	banksel	TRISA
	bsf	TRISA,1
	banksel	LEVEL
	clrf	LEVEL
SysDoLoop_S1		
	btfsc	PORTA,1
	goto	SysDoLoop_E1
	incf	LEVEL,F
	movlw	255
	subwf	LEVEL,W
	btfsc	STATUS, Z
	goto	ENDPOT1
	movlw	33
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	goto	SysDoLoop_S1
SysDoLoop_E1		
ENDPOT1		
;prog.bas:47: READING = 0
	clrf	READING
;prog.bas:48: IF INPIN ON THEN READING = 1
	btfss	PORTA,0
	goto	ENDIF2
	movlw	1
	movwf	READING
ENDIF2		
;prog.bas:49: CHARGED = 0
	clrf	CHARGED
;prog.bas:50: IF POTPIN ON THEN CHARGED = 1
	btfss	PORTA,1
	goto	ENDIF3
	movlw	1
	movwf	CHARGED
ENDIF3		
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
