;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=, r=DEC
#include <P.inc>
 __CONFIG _HS_OSC

;********************************************************************************

;Set aside memory locations for variables
A	equ	0
B?	equ	0
C	equ	0
D	equ	0
E	equ	0
SysIFTemp	equ	0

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
;prog.bas:1: IF CHIPMHZ > 10
	movlw	10
	movwf	SysIFTemp
	movlw	0
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF1
;prog.bas:2: IF CHIPMHZ > 1
	movlw	1
	movwf	SysIFTemp
	movlw	0
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:3: A = 1
	movlw	1
	movwf	A
;prog.bas:4: END IF
ENDIF3		
;prog.bas:5: B = 1
	movlw	1
	movwf	B?
;prog.bas:6: END IF
ENDIF1		
;prog.bas:7: C = 1
	movlw	1
	movwf	C
;prog.bas:8: IF CHIPMHZ < 10
	clrf	SysIFTemp
	movlw	10
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF2
;prog.bas:9: IF CHIPMHZ > 10
	movlw	10
	movwf	SysIFTemp
	movlw	0
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF4
;prog.bas:10: D = 1
	movlw	1
	movwf	D
;prog.bas:11: END IF
ENDIF4		
;prog.bas:12: E = 1
	movlw	1
	movwf	E
;prog.bas:13: END IF
ENDIF2		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
