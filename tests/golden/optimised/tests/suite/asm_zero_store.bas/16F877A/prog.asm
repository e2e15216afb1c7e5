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
A	equ	32
B?	equ	33
C?	equ	34
D?	equ	35

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:13: A = 5
	movlw	5
	movwf	A
;prog.bas:14: B = 7
	movlw	7
	movwf	B?
;prog.bas:15: C = 9
	movlw	9
	movwf	C?
;prog.bas:16: D = 11
	movlw	11
	movwf	D?
	movlw	0
	movwf	A
;prog.bas:19: call KEEPW
;KEEPW stands here, in place of its only call:
KEEPW		
;prog.bas:25: movwf B
	movwf	B?
	movlw	0
;prog.bas:21: movwf C
	movwf	C?
;prog.bas:22: movwf D
	movwf	D?
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
