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
;prog.bas:2: IF CHIPMHZ > 10
	movlw	10
	movwf	SysIFTemp
	movlw	4
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF1
;prog.bas:3: IF CHIPMHZ > 1
	movlw	1
	movwf	SysIFTemp
	movlw	4
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:4: A = 1
	movlw	1
	movwf	A
;prog.bas:5: END IF
ENDIF3		
;prog.bas:6: B = 1
	movlw	1
	movwf	B?
;prog.bas:7: END IF
ENDIF1		
;prog.bas:8: C = 1
	movlw	1
	movwf	C?
;prog.bas:9: IF CHIPMHZ < 10
	movlw	4
	movwf	SysIFTemp
	movlw	10
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF2
;prog.bas:10: IF CHIPMHZ > 10
	movlw	10
	movwf	SysIFTemp
	movlw	4
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF4
;prog.bas:11: D = 1
	movlw	1
	movwf	D
;prog.bas:12: END IF
ENDIF4		
;prog.bas:13: E = 1
	movlw	1
	movwf	E
;prog.bas:14: END IF
ENDIF2		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
