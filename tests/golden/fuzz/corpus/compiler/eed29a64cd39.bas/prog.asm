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
SYSCALCTEMPA	equ	12
SYSCALCTEMPA_H	equ	13
SYSCALCTEMPB	equ	14
SYSCALCTEMPB_H	equ	15
SYSCALCTEMPX	equ	16
SYSCALCTEMPX_H	equ	17
SYSDIVMULTA	equ	18
SYSDIVMULTA_H	equ	19
SYSDIVMULTB	equ	20
SYSDIVMULTB_H	equ	21
SYSDIVMULTX	equ	22
SYSDIVMULTX_H	equ	23
Y	equ	24
Y_E	equ	25
Y_H	equ	26
Y_U	equ	27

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

;********************************************************************************

;Start of the main program
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
