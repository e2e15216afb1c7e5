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
I	equ	33
SysWaitTempMS	equ	34

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:23: DIR LEDS.0 OUT
	bsf	STATUS,RP0
	bcf	TRISB,0
;prog.bas:24: DIR LEDS.1 OUT
	bcf	TRISB,1
;prog.bas:25: DIR LEDS.2 OUT
	bcf	TRISB,2
;prog.bas:26: LEDS = 0
	bcf	STATUS,RP0
	clrf	PORTB
;prog.bas:27: FOR I = 1 TO 3
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:28: SET LEDS.0 ON
	bsf	PORTB,0
;prog.bas:29: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:30: SET LEDS.1 ON
	bsf	PORTB,1
;prog.bas:31: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:32: SET LEDS.0 OFF
	bcf	PORTB,0
;prog.bas:33: SET LEDS.1 OFF
	bcf	PORTB,1
;prog.bas:34: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:35: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:36: SET LEDS.2 ON
	bsf	PORTB,2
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
