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
EXTRA	equ	12
FEAT	equ	13
FEAT2	equ	14
LV	equ	15
OV	equ	16
SPD	equ	17
SUBV	equ	18
SYSCALCTEMPA	equ	19
SYSCALCTEMPB	equ	20
SYSCALCTEMPX	equ	21
X	equ	22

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
	movlw	2
	movwf	X
	movlw	7
	movwf	OV
	movlw	1
	movwf	EXTRA
	clrf	FEAT
	clrf	FEAT2
	movlw	1
	movwf	FEAT2
	movlw	5
	movwf	LV
	movlw	10
	movwf	SPD
	call	SHOW
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
SHOW		
	movlw	6
	movwf	SUBV
	return	
		
;********************************************************************************
		
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
