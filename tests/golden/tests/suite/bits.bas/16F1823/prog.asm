;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
FLAGS	equ	32
FLIPPED	equ	33
I	equ	34
INVERTED	equ	35
MARKS	equ	36
MASKED	equ	37
MERGED	equ	38
ONES	equ	39
SHIFTED	equ	40
SHIFTED_H	equ	41
SYSCALCTEMPA	equ	42
SYSCALCTEMPA_H	equ	43
SYSCALCTEMPB	equ	44
SYSCALCTEMPB_H	equ	45
SYSCALCTEMPX	equ	46
SYSCALCTEMPX_H	equ	47
SYSDIVMULTA	equ	48
SYSDIVMULTA_H	equ	49
SYSDIVMULTB	equ	50
SYSDIVMULTB_H	equ	51
SYSDIVMULTX	equ	52
SYSDIVMULTX_H	equ	53
SysTemp1	equ	54
SysTemp2	equ	55
TESTS	equ	56
WALKER	equ	57
WORK	equ	58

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
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
	movlw	B'10100101'
	movwf	FLAGS
	movlw	15
	movwf	SysTemp1
	movf	FLAGS,W
	andwf	SysTemp1,W
	movwf	MASKED
	movlw	24
	movwf	SysTemp1
	movf	FLAGS,W
	iorwf	SysTemp1,W
	movwf	MERGED
	movlw	255
	movwf	SysTemp1
	movf	FLAGS,W
	xorwf	SysTemp1,W
	movwf	FLIPPED
	comf	FLAGS,W
	movwf	INVERTED
	clrf	ONES
	movf	FLAGS,W
	movwf	WORK
	clrf	I
SysForLoop1		
	incf	I,F
	btfsc	WORK,0
	incf	ONES,F
	bcf	STATUS,C
	rrf	WORK,F
	movlw	8
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
	movlw	1
	movwf	WALKER
	clrf	I
SysForLoop2		
	incf	I,F
	bcf	STATUS,C
	rlf	WALKER,F
	movlw	4
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
	clrf	SHIFTED_H
	movlw	144
	movwf	SHIFTED
	bcf	STATUS,C
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
	bcf	STATUS,C
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
	clrf	MARKS
	bsf	MARKS,0
	bsf	MARKS,7
	clrf	TESTS
	btfsc	MARKS,7
	incf	TESTS,F
	btfss	MARKS,3
	incf	TESTS,F
	btfsc	MARKS,0
	goto	ENDIF6
	movlw	10
	addwf	TESTS,F
ENDIF6		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
