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
FIRSTSEEN	equ	32
I	equ	33
LAPS	equ	34
LIMITSEEN	equ	35
TICKS	equ	36

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	call	INITCOUNTERS

;********************************************************************************

;Start of the main program
;prog.bas:11: FIRSTSEEN = TICKS
	movf	TICKS,W
	movwf	FIRSTSEEN
;prog.bas:12: LIMITSEEN = COUNTLIMIT
	movlw	12
	movwf	LIMITSEEN
;prog.bas:13: FOR I = 1 TO COUNTLIMIT
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:14: COUNTUP
;COUNTUP stands here, in place of its only call:
;counter_lib.h:13: SUB COUNTUP
COUNTUP		
;counter_lib.h:14: TICKS = TICKS + COUNTSTEP
	movlw	3
	addwf	TICKS,F
;counter_lib.h:15: LAPS = LAPS + 1
	incf	LAPS,F
;prog.bas:15: NEXT
	movlw	12
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
;counter_lib.h:8: SUB INITCOUNTERS
INITCOUNTERS		
;counter_lib.h:9: TICKS = STARTVALUE
	movlw	42
	movwf	TICKS
;counter_lib.h:10: LAPS = 0
	clrf	LAPS
	return	
		
;********************************************************************************

 END
