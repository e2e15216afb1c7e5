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
FA	equ	32
FO	equ	33
FX	equ	34
H	equ	35
M	equ	36
O	equ	37
XX	equ	38

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:25: M = 0
	clrf	M
;prog.bas:26: O = 0
	clrf	O
;prog.bas:27: XX = 0
	clrf	XX
;prog.bas:29: M = 1
	movlw	1
	movwf	M
;prog.bas:32: O = 1
	movwf	O
;prog.bas:35: XX = 1
	movwf	XX
;prog.bas:37: H = HIT
	movwf	H
;prog.bas:38: FA = FOLDA
	movlw	2
	movwf	FA
;prog.bas:39: FO = FOLDO
	movlw	5
	movwf	FO
;prog.bas:40: FX = FOLDX
	movwf	FX
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
