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
D	equ	12
Q	equ	13
R11	equ	14
R17	equ	15
R9	equ	16
SUM	equ	17
SysTemp1	equ	18
V	equ	19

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
;prog.bas:2: SUM = 0x00FF
	movlw	0X00FF
	movwf	SUM
;prog.bas:3: SUM = SUM + 1
	incf	SUM,F
;prog.bas:4: D = 0x0100
	clrf	D
;prog.bas:5: D = D - 1
	decf	D,F
;prog.bas:6: V = 1000
	movlw	232
	movwf	V
;prog.bas:7: Q = 0x1F
	movlw	0X1F
	movwf	Q
;prog.bas:8: R9 = 65535
	movlw	255
	movwf	R9
;prog.bas:9: R9 = R9 + 1
	incf	R9,F
;prog.bas:10: R11 = 0xFFFF
	movlw	255
	movwf	R11
;prog.bas:11: R17 = 0x01FF
	movlw	255
	movwf	R17
;prog.bas:12: R17 = R17 + V - R17
	movf	V,W
	addwf	R17,W
	movwf	SysTemp1
	movf	R17,W
	subwf	SysTemp1,W
	movwf	R17
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
