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
DOWN	equ	12
EVEN	equ	13
I	equ	14
J	equ	15
LAST	equ	16
N	equ	17
NEST	equ	18
ODD	equ	19
SysIFTemp	equ	20
SysTemp1	equ	21
UP	equ	22
VAR	equ	23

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
	clrf	UP
	clrf	DOWN
	clrf	ODD
	clrf	EVEN
	clrf	NEST
	clrf	LAST
	movlw	4
	movwf	N
	clrf	VAR
	clrf	I
SysForLoop1		
	incf	I,F
	incf	UP,F
	movlw	10
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
	movlw	11
	movwf	I
SysForLoop2		
	movlw	1
	subwf	I,F
	incf	DOWN,F
	movlw	1
	movwf	SysIFTemp
	movf	I,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysForLoop2
	movlw	255
	movwf	I
SysForLoop3		
	movlw	2
	addwf	I,F
	incf	ODD,F
	movf	I,W
	movwf	LAST
	movlw	10
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
	movlw	12
	movwf	I
SysForLoop4		
	movlw	2
	subwf	I,F
	incf	EVEN,F
	movlw	1
	movwf	SysIFTemp
	movf	I,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysForLoop4
	clrf	I
SysForLoop5		
	incf	I,F
	clrf	J
SysForLoop6		
	incf	J,F
	incf	NEST,F
	movlw	4
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop6
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop5
	clrf	I
SysForLoop7		
	incf	I,F
	incf	VAR,F
	movf	N,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop7
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
