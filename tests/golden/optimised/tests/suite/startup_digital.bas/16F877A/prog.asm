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
CHARGED	equ	32
DELAYTEMP	equ	33
LEVEL	equ	34
READING	equ	35
SysWaitTempMS	equ	36

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1

;********************************************************************************

;Start of the main program
;prog.bas:46: DIR INPIN IN
;bsf TRISA,0 left out: every reset sets it so
;prog.bas:47: POT POTPIN, LEVEL
	bcf	TRISA,1
	bcf	STATUS,RP0
	bcf	PORTA,1
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	bsf	STATUS,RP0
	bsf	TRISA,1
	bcf	STATUS,RP0
	clrf	LEVEL
SysDoLoop_S1		
	btfsc	PORTA,1
	goto	SysDoLoop_E1
	incf	LEVEL,F
	incf	LEVEL,W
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
;prog.bas:48: READING = 0
	clrf	READING
;prog.bas:49: IF INPIN ON THEN READING = 1
	btfss	PORTA,0
	goto	ENDIF2
	movlw	1
	movwf	READING
ENDIF2		
;prog.bas:50: CHARGED = 0
	clrf	CHARGED
;prog.bas:51: IF POTPIN ON THEN CHARGED = 1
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
