;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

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
	movlw	1
	movwf	O
;prog.bas:35: XX = 1
	movlw	1
	movwf	XX
;prog.bas:37: H = HIT
	movlw	1
	movwf	H
;prog.bas:38: FA = FOLDA
	movlw	2
	movwf	FA
;prog.bas:39: FO = FOLDO
	movlw	5
	movwf	FO
;prog.bas:40: FX = FOLDX
	movlw	5
	movwf	FX
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
