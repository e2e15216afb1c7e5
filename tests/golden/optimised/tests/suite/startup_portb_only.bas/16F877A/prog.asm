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
READING	equ	33
SysWaitTempMS	equ	34

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:15: DIR PORTB.5 IN
;bsf TRISB,5 left out: every reset sets it so
;prog.bas:16: DIR PORTB.6 IN
;bsf TRISB,6 left out: every reset sets it so
;prog.bas:17: DIR PORTB.4 OUT
	bsf	STATUS,RP0
	bcf	TRISB,4
;prog.bas:18: DIR PORTB.7 OUT
	bcf	TRISB,7
;prog.bas:19: WAIT 3 ms
	movlw	3
	bcf	STATUS,RP0
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:20: READING = 0
	clrf	READING
;prog.bas:21: IF PORTB.5 ON THEN READING = READING + 1
	btfsc	PORTB,5
	incf	READING,F
;prog.bas:22: IF PORTB.6 ON THEN READING = READING + 1
	btfsc	PORTB,6
	incf	READING,F
;prog.bas:23: SET PORTB.4 ON
	bsf	PORTB,4
;prog.bas:24: SET PORTB.7 ON
	bsf	PORTB,7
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
