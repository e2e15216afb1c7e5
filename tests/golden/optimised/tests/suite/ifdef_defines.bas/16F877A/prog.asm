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
EXTRA	equ	32
FEAT	equ	33
FEAT2	equ	34
LV	equ	35
OV	equ	36
SPD	equ	37
SUBV	equ	38
X	equ	39

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:45: X = VALUE
	movlw	4
	movwf	X
;prog.bas:46: OV = OUTV
	movlw	7
	movwf	OV
;prog.bas:47: EXTRA = 1
	movlw	1
	movwf	EXTRA
;prog.bas:48: FEAT = 0
	clrf	FEAT
;prog.bas:49: FEAT2 = 0
	clrf	FEAT2
;prog.bas:54: FEAT2 = 1
	movwf	FEAT2
;prog.bas:57: LV = LEVEL
	movlw	5
	movwf	LV
;prog.bas:58: SPD = SPEED
	movlw	10
	movwf	SPD
;prog.bas:59: SHOW
;SHOW stands here, in place of its only call:
;prog.bas:60: SUB SHOW
SHOW		
;prog.bas:67: SUBV = INSUB
	movlw	6
	movwf	SUBV
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
