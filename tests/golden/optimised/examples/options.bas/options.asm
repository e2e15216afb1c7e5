;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BLINKS	equ	32
DELAYTEMP	equ	33
I	equ	34
SysWaitTempMS	equ	35

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;options.bas:15: DIR PORTB.0 OUT
	bsf	STATUS,RP0
	bcf	TRISB,0
;options.bas:21: BLINKS = 0
	bcf	STATUS,RP0
	clrf	BLINKS
;options.bas:24: FOR I = 1 TO 3
	clrf	I
SysForLoop1		
	incf	I,F
;options.bas:26: SET PORTB.0 ON
	bsf	PORTB,0
;options.bas:31: WAIT BLINKMS ms
	movlw	200
	movwf	SysWaitTempMS
	call	Delay_MS
;options.bas:33: SET PORTB.0 OFF
	bcf	PORTB,0
;options.bas:38: WAIT BLINKMS ms
	movlw	200
	movwf	SysWaitTempMS
	call	Delay_MS
;options.bas:40: BLINKS = BLINKS + 1
	incf	BLINKS,F
;options.bas:42: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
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
