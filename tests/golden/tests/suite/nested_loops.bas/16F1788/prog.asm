;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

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
SYSCALCTEMPA	equ	44
SYSCALCTEMPA_H	equ	45
SYSCALCTEMPB	equ	46
SYSCALCTEMPB_H	equ	47
SYSCALCTEMPX	equ	48
SYSCALCTEMPX_H	equ	49
SYSDIVMULTA	equ	50
SYSDIVMULTA_H	equ	51
SYSDIVMULTB	equ	52
SYSDIVMULTB_H	equ	53
SYSDIVMULTX	equ	54
SYSDIVMULTX_H	equ	55
SysIFTemp	equ	56
SysTemp1	equ	57
SysTemp1_H	equ	58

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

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
