;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F877A, r=DEC
#include <p16f877a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BB	equ	32
CB	equ	33
HB	equ	34
LAST	equ	35
M	equ	36
N	equ	37
SysTemp1	equ	38
V	equ	39
X	equ	40
Y	equ	41

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:14: X = B'0001' + B'0010'
	movlw	3
	movwf	X
;prog.bas:15: Y = b'1010'   ' binary, then a comment with a quote ' and b'0001' in it
	movlw	B'1010'
	movwf	Y
;prog.bas:16: HB = 0x3C + b'11' ; hexadecimal and binary, then a comment
	movlw	63
	movwf	HB
;prog.bas:17: N = 200'a comment right after the number
	movlw	200
	movwf	N
;prog.bas:18: V = 0
	clrf	V
;prog.bas:19: IF X = b'0011' THEN V = 1
	movlw	3
	subwf	X,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	V
ENDIF1		
;prog.bas:20: M = B'11111111' AND 0x0F
	movlw	15
	movwf	SysTemp1
	movlw	255
	andwf	SysTemp1,W
	movwf	M
;prog.bas:21: BB = 4
	movlw	4
	movwf	BB
;prog.bas:22: CB = BB'01' : this B belongs to the name BB, so its quote begins the comment
	movf	BB,W
	movwf	CB
;prog.bas:23: LAST = b'10000000' + B'1'
	movlw	129
	movwf	LAST
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
