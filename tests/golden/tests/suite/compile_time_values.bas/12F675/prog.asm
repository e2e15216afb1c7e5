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
EXACTV	equ	32
FASTV	equ	33
MASKEDV	equ	34
NEGV	equ	35
POWERV	equ	36
QUARTERV	equ	37
RESTV	equ	38
SCALEDV	equ	39
SHIFTEDV	equ	40
TICKSV	equ	41
TICKSV_H	equ	42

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
;prog.bas:33: SCALEDV = SCALED
	movlw	50
	movwf	SCALEDV
;prog.bas:34: QUARTERV = QUARTER
	movlw	25
	movwf	QUARTERV
;prog.bas:35: MASKEDV = MASKED
	movlw	12
	movwf	MASKEDV
;prog.bas:36: SHIFTEDV = SHIFTED
	movlw	64
	movwf	SHIFTEDV
;prog.bas:37: RESTV = REST
	movlw	2
	movwf	RESTV
;prog.bas:38: POWERV = POWER
	movlw	128
	movwf	POWERV
;prog.bas:39: EXACTV = EXACT
	movlw	1
	movwf	EXACTV
;prog.bas:40: TICKSV = TICKS
	movlw	65
	movwf	TICKSV_H
	movlw	26
	movwf	TICKSV
;prog.bas:41: FASTV = FAST
	movlw	1
	movwf	FASTV
;prog.bas:42: NEGV = NEG
	movlw	254
	movwf	NEGV
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
