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
UP	equ	21
VAR	equ	22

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
;prog.bas:2: UP = 0
	clrf	UP
;prog.bas:3: DOWN = 0
	clrf	DOWN
;prog.bas:4: ODD = 0
	clrf	ODD
;prog.bas:5: EVEN = 0
	clrf	EVEN
;prog.bas:6: NEST = 0
	clrf	NEST
;prog.bas:7: LAST = 0
	clrf	LAST
;prog.bas:8: N = 4
	movlw	4
	movwf	N
;prog.bas:9: VAR = 0
	clrf	VAR
;prog.bas:10: FOR I = 1 TO 10
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:11: UP = UP + 1
	incf	UP,F
;prog.bas:12: NEXT
	movlw	10
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:13: FOR I = 10 TO 1
	movlw	11
	movwf	I
SysForLoop2		
	movlw	1
	subwf	I,F
;prog.bas:14: DOWN = DOWN + 1
	incf	DOWN,F
;prog.bas:15: NEXT I
	movlw	1
	movwf	SysIFTemp
	movf	I,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:16: FOR I = 1 TO 10 STEP 2
	movlw	255
	movwf	I
SysForLoop3		
	movlw	2
	addwf	I,F
;prog.bas:17: ODD = ODD + 1
	incf	ODD,F
;prog.bas:18: LAST = I
	movf	I,W
	movwf	LAST
;prog.bas:19: NEXT
	movlw	10
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:20: FOR I = 10 TO 1 STEP 2
	movlw	12
	movwf	I
SysForLoop4		
	movlw	2
	subwf	I,F
;prog.bas:21: EVEN = EVEN + 1
	incf	EVEN,F
;prog.bas:22: NEXT
	movlw	1
	movwf	SysIFTemp
	movf	I,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:23: FOR I = 1 TO 3
	clrf	I
SysForLoop5		
	incf	I,F
;prog.bas:24: FOR J = 1 TO 4
	clrf	J
SysForLoop6		
	incf	J,F
;prog.bas:25: NEST = NEST + 1
	incf	NEST,F
;prog.bas:26: NEXT
	movlw	4
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop6
;prog.bas:27: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop5
;prog.bas:28: FOR I = 1 TO N
	clrf	I
SysForLoop7		
	incf	I,F
;prog.bas:29: VAR = VAR + 1
	incf	VAR,F
;prog.bas:30: NEXT
	movf	N,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop7
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
