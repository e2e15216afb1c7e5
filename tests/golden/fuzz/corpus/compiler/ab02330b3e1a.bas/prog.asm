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
A	equ	12
B?	equ	13
C?	equ	14
D	equ	15
E	equ	16
SysIFTemp	equ	17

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
	movlw	10
	movwf	SysIFTemp
	movlw	4
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	1
	movwf	SysIFTemp
	movlw	4
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF3
	movlw	1
	movwf	A
ENDIF3		
	movlw	1
	movwf	B?
ENDIF1		
	movlw	1
	movwf	C?
	movlw	4
	movwf	SysIFTemp
	movlw	10
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF2
	movlw	10
	movwf	SysIFTemp
	movlw	4
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF4
	movlw	1
	movwf	D
ENDIF4		
	movlw	1
	movwf	E
ENDIF2		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
