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
CALLER	equ	32
DIFF	equ	33
DIMMER	equ	34
DIRECTION	equ	35
DOIT	equ	36
DONE?	equ	37
ENDIFLAG	equ	38
ENDING	equ	39
EXITS	equ	40
FORMAT	equ	41
FUNCTIONAL	equ	42
GOTOCOUNT	equ	43
IFFY	equ	44
LETTER	equ	45
LOOPY	equ	46
NEXTVAL	equ	47
POTATO	equ	48
PULSEOUTS	equ	49
REMAINDER	equ	50
RETURNED	equ	51
ROTATED	equ	52
SETTING	equ	53
SKIPPED	equ	54
STRENGTHEN	equ	55
SUBTOTAL	equ	56
SysTemp1	equ	57
THENCE	equ	58
WAITER	equ	59
WENDY	equ	60
WHILEX	equ	61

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
	movlw	2
	movwf	STRENGTHEN
	movlw	1
	addwf	STRENGTHEN,W
	movwf	DIFF
	movlw	4
	movwf	IFFY
	movlw	5
	movwf	THENCE
	movlw	5
	subwf	THENCE,W
	btfsc	STATUS, Z
	incf	IFFY,F
	movlw	3
	subwf	DIFF,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	7
	movwf	NEXTVAL
ENDIF2		
	clrf	ENDIFLAG
	movlw	5
	subwf	IFFY,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	1
	movwf	ENDIFLAG
ENDIF3		
	movlw	8
	movwf	FORMAT
	movlw	9
	movwf	DOIT
	movlw	10
	movwf	LOOPY
	movlw	11
	movwf	WAITER
	movlw	12
	movwf	SUBTOTAL
	movlw	13
	movwf	CALLER
	movlw	14
	movwf	DONE?
	movlw	15
	movwf	REMAINDER
	movlw	17
	movwf	SETTING
	movlw	18
	movwf	DIRECTION
	movlw	19
	movwf	POTATO
	movlw	20
	movwf	ROTATED
	movlw	21
	movwf	ENDING
	movlw	22
	movwf	LETTER
	movlw	23
	movwf	DIMMER
	movlw	24
	movwf	WHILEX
	movlw	25
	movwf	WENDY
	movlw	26
	movwf	EXITS
	movlw	27
	movwf	GOTOCOUNT
	movlw	28
	movwf	FUNCTIONAL
	movlw	29
	movwf	PULSEOUTS
	clrf	RETURNED
	clrf	SKIPPED
	goto	GOTOEND
	movlw	1
	movwf	SKIPPED
GOTOEND		
	call	GOSUBTASK
	call	RETURNTASK
	goto	DONEALL
	movlw	2
	movwf	SKIPPED
GOSUBTASK		
	incf	RETURNED,F
	return	
RETURNTASK		
	movlw	10
	addwf	RETURNED,F
	return	
DONEALL		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
