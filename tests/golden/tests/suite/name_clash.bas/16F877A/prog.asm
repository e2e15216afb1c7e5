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
B	equ	32
C	equ	33
COUNT	equ	34
LOW	equ	35
RP0	equ	36
SysTemp1	equ	37
W	equ	38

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
	movlw	7
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:21: C = 1
	movlw	1
	movwf	C
;prog.bas:22: RP0 = 2
	movlw	2
	movwf	RP0
;prog.bas:23: W = 3
	movlw	3
	movwf	W
;prog.bas:24: B = C + 4
	movlw	4
	addwf	C,W
	movwf	B
;prog.bas:25: LOW = 5
	movlw	5
	movwf	LOW
;prog.bas:26: COUNT = 6
	movlw	6
	movwf	COUNT
;prog.bas:27: FILL
	call	FILL
;prog.bas:28: RD
	call	RD
	goto	DATA
DATA		
;prog.bas:31: COUNT = 7
	movlw	7
	movwf	COUNT
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:15: SUB FILL
FILL		
;prog.bas:16: COUNT = 0
	clrf	COUNT
	return	
		
;********************************************************************************
		
;prog.bas:18: SUB RD
RD		
;prog.bas:19: COUNT = 1
	movlw	1
	movwf	COUNT
	return	
		
;********************************************************************************

 END
