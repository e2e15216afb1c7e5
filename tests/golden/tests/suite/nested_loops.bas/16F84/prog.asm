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
ABOVE	equ	12
BELOW	equ	13
DOWNS	equ	14
FIVES	equ	15
I	equ	16
INNER	equ	17
J	equ	18
K	equ	19
LASTI	equ	20
PRODUCTS	equ	21
PRODUCTS_H	equ	22
SAME	equ	23
SYSCALCTEMPA	equ	24
SYSCALCTEMPA_H	equ	25
SYSCALCTEMPB	equ	26
SYSCALCTEMPB_H	equ	27
SYSCALCTEMPX	equ	28
SYSCALCTEMPX_H	equ	29
SYSDIVMULTA	equ	30
SYSDIVMULTA_H	equ	31
SYSDIVMULTB	equ	32
SYSDIVMULTB_H	equ	33
SYSDIVMULTX	equ	34
SYSDIVMULTX_H	equ	35
SysIFTemp	equ	36
SysTemp1	equ	37
SysTemp1_H	equ	38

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
	clrf	SAME
	clrf	ABOVE
	clrf	BELOW
	clrf	INNER
	clrf	PRODUCTS_H
	clrf	PRODUCTS
	clrf	I
SysForLoop1		
	incf	I,F
	clrf	J
SysForLoop2		
	incf	J,F
	incf	INNER,F
	movf	J,W
	subwf	I,W
	btfsc	STATUS, Z
	incf	SAME,F
	movf	I,W
	subwf	J,W
	btfss	STATUS, C
	incf	ABOVE,F
	movf	J,W
	subwf	I,W
	btfss	STATUS, C
	incf	BELOW,F
	clrf	K
SysForLoop3		
	incf	K,F
	bcf	STATUS, C
	movf	I,W
	addwf	PRODUCTS,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	PRODUCTS_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	PRODUCTS
	movf	SysTemp1_H,W
	movwf	PRODUCTS_H
	movf	J,W
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
	movlw	5
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop2
	movlw	6
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
	clrf	DOWNS
	movlw	13
	movwf	I
SysForLoop4		
	movlw	3
	subwf	I,F
	incf	DOWNS,F
	movf	I,W
	movwf	LASTI
	movlw	1
	movwf	SysIFTemp
	movf	I,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysForLoop4
	clrf	FIVES
	movlw	251
	movwf	J
SysForLoop5		
	movlw	5
	addwf	J,F
	movf	J,W
	addwf	FIVES,F
	movlw	20
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop5
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
