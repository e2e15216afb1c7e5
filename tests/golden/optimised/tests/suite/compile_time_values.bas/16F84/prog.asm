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
EXACTV	equ	12
FASTV	equ	13
MASKEDV	equ	14
NEGV	equ	15
POWERV	equ	16
QUARTERV	equ	17
RESTV	equ	18
SCALEDV	equ	19
SHIFTEDV	equ	20
TICKSV	equ	21
TICKSV_H	equ	22

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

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
