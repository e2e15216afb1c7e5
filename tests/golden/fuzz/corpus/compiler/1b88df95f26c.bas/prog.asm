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
F2	equ	12
SYSCALCTEMPA	equ	13
SYSCALCTEMPB	equ	14
SYSCALCTEMPX	equ	15
SYSDIVLOOP	equ	16
X	equ	17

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
;prog.bas:2: X = F(2)
	movf	F2,W
	movwf	X
ARRAY/FUNCTION	F	HAS NOT BEEN DECLARED
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;math.h:77: SUB SysDivSub
SYSDIVSUB		
	clrf	SYSCALCTEMPX
	movlw	8
	movwf	SYSDIVLOOP
SYSDIV8STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
	btfsc	STATUS,0
	movwf	SYSCALCTEMPX
	decfsz	SYSDIVLOOP,1
	goto	SYSDIV8STEP
	rlf	SYSCALCTEMPA,1
	return	
		
;********************************************************************************

 END
