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
I	equ	13
SysWaitTempMS	equ	14
TOTAL	equ	15

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;counter.bas:5: DIR PORTB 0
	banksel	TRISB
	clrf	TRISB
;counter.bas:6: TOTAL = 0
	banksel	TOTAL
	clrf	TOTAL
;counter.bas:7: FOR I = 1 TO 10
	clrf	I
SysForLoop1		
	incf	I,F
;counter.bas:8: PORTB = I
	movf	I,W
	movwf	PORTB
;counter.bas:9: TOTAL = TOTAL + I
	addwf	TOTAL,F
;counter.bas:10: WAIT 100 ms
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
;counter.bas:11: NEXT
	movlw	10
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;counter.bas:12: FOR I = 10 TO 2 STEP 2
	movlw	12
	movwf	I
SysForLoop2		
	movlw	2
	subwf	I,F
;counter.bas:13: PORTB = I
	movf	I,W
	movwf	PORTB
;counter.bas:14: WAIT 100 ms
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
;counter.bas:15: NEXT
	movf	I,W
	sublw	2
	btfss	STATUS, C
	goto	SysForLoop2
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
