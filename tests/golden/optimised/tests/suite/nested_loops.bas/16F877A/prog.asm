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
ABOVE	equ	32
BELOW	equ	33
DOWNS	equ	34
FIVES	equ	35
I	equ	36
INNER	equ	37
J	equ	38
K	equ	39
LASTI	equ	40
PRODUCTS	equ	41
PRODUCTS_H	equ	42
SAME	equ	43
SysTemp1	equ	44
SysTemp1_H	equ	45

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:15: SAME = 0
	clrf	SAME
;prog.bas:16: ABOVE = 0
	clrf	ABOVE
;prog.bas:17: BELOW = 0
	clrf	BELOW
;prog.bas:18: INNER = 0
	clrf	INNER
;prog.bas:19: PRODUCTS = 0
	clrf	PRODUCTS_H
	clrf	PRODUCTS
;prog.bas:20: FOR I = 1 TO 6
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:21: FOR J = 1 TO 5
	clrf	J
SysForLoop2		
	incf	J,F
;prog.bas:22: INNER += 1
	incf	INNER,F
;prog.bas:23: IF I = J THEN SAME = SAME + 1
	movf	J,W
	subwf	I,W
	btfsc	STATUS, Z
	incf	SAME,F
;prog.bas:24: IF I > J THEN
	movf	I,W
	subwf	J,W
	btfss	STATUS, C
	incf	ABOVE,F
;prog.bas:27: IF I < J THEN BELOW = BELOW + 1
	movf	J,W
	subwf	I,W
	btfss	STATUS, C
	incf	BELOW,F
;prog.bas:29: FOR K = 1 TO J
	clrf	K
SysForLoop3		
	incf	K,F
;prog.bas:30: PRODUCTS = PRODUCTS + I
	movf	I,W
	addwf	PRODUCTS,W
	movwf	SysTemp1
	movf	PRODUCTS_H,W
	btfsc	STATUS,C
	incf	PRODUCTS_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	PRODUCTS
	movf	SysTemp1_H,W
	movwf	PRODUCTS_H
;prog.bas:31: NEXT
	movf	J,W
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:32: NEXT
	movlw	5
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:33: NEXT
	movlw	6
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:35: DOWNS = 0
	clrf	DOWNS
;prog.bas:36: FOR I = 10 TO 1 STEP -3
	movlw	13
	movwf	I
SysForLoop4		
	movlw	3
	subwf	I,F
;prog.bas:37: DOWNS = DOWNS + 1
	incf	DOWNS,F
;prog.bas:38: LASTI = I
	movf	I,W
	movwf	LASTI
;prog.bas:39: NEXT
	movf	I,W
	sublw	1
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:40: FIVES = 0
	clrf	FIVES
;prog.bas:41: FOR J = 0 TO 20 STEP 5
	movlw	251
	movwf	J
SysForLoop5		
	movlw	5
	addwf	J,F
;prog.bas:42: FIVES = FIVES + J
	movf	J,W
	addwf	FIVES,F
;prog.bas:43: NEXT
	movlw	20
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop5
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
