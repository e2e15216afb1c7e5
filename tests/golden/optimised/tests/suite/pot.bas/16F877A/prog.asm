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
BAND	equ	32
DELAYTEMP	equ	33
LEVEL	equ	34
SysWaitTempMS	equ	35

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:40: DIR LOWLED OUT
	bsf	STATUS,RP0
	bcf	TRISB,1
;prog.bas:41: DIR MIDLED OUT
	bcf	TRISB,2
;prog.bas:42: DIR HIGHLED OUT
	bcf	TRISB,3
;prog.bas:43: SET LOWLED OFF
	bcf	STATUS,RP0
	bcf	PORTB,1
;prog.bas:44: SET MIDLED OFF
	bcf	PORTB,2
;prog.bas:45: SET HIGHLED OFF
	bcf	PORTB,3
;prog.bas:46: POT SENSOR, LEVEL
	bsf	STATUS,RP0
	bcf	TRISB,0
	bcf	STATUS,RP0
	bcf	PORTB,0
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	bsf	STATUS,RP0
	bsf	TRISB,0
	bcf	STATUS,RP0
	clrf	LEVEL
SysDoLoop_S1		
	btfsc	PORTB,0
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
;prog.bas:47: BAND = 0
	clrf	BAND
;prog.bas:48: IF LEVEL < 10 THEN
	movlw	10
	subwf	LEVEL,W
	btfsc	STATUS, C
	goto	ENDIF2
;prog.bas:49: BAND = 1
	movlw	1
	movwf	BAND
;prog.bas:50: SET LOWLED ON
	bsf	PORTB,1
;prog.bas:51: END IF
ENDIF2		
;prog.bas:52: IF LEVEL >= 10 THEN
	movlw	10
	subwf	LEVEL,W
	btfss	STATUS, C
	goto	ENDIF3
;prog.bas:53: IF LEVEL < 30 THEN
	movlw	30
	subwf	LEVEL,W
	btfsc	STATUS, C
	goto	ENDIF5
;prog.bas:54: BAND = 2
	movlw	2
	movwf	BAND
;prog.bas:55: SET MIDLED ON
	bsf	PORTB,2
;prog.bas:56: END IF
ENDIF5		
;prog.bas:57: END IF
ENDIF3		
;prog.bas:58: IF LEVEL >= 30 THEN
	movlw	30
	subwf	LEVEL,W
	btfss	STATUS, C
	goto	ENDIF4
;prog.bas:59: BAND = 3
	movlw	3
	movwf	BAND
;prog.bas:60: SET HIGHLED ON
	bsf	PORTB,3
;prog.bas:61: END IF
ENDIF4		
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
