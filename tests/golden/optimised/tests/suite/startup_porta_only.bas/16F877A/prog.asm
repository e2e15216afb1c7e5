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
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1

;********************************************************************************

;Start of the main program
;prog.bas:13: DIR PORTA.0 IN
;bsf TRISA,0 left out: every reset sets it so
;prog.bas:14: DIR PORTA.1 OUT
	bcf	TRISA,1
;prog.bas:15: WAIT 3 ms
	movlw	3
	bcf	STATUS,RP0
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:16: READING = 0
	clrf	READING
;prog.bas:17: IF PORTA.0 ON THEN READING = 1
	btfss	PORTA,0
	goto	ENDIF1
	movlw	1
	movwf	READING
ENDIF1		
;prog.bas:18: SET PORTA.1 ON
	bsf	PORTA,1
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
