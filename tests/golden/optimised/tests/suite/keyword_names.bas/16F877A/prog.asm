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
CALLER	equ	32
DIFF	equ	33
DIMMER	equ	34
DIRECTION	equ	35
DOIT	equ	36
DONE	equ	37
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
THENCE	equ	57
WAITER	equ	58
WENDY	equ	59
WHILEX	equ	60

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:35: STRENGTHEN = 2
	movlw	2
	movwf	STRENGTHEN
;prog.bas:36: DIFF = STRENGTHEN + 1
	movlw	1
	addwf	STRENGTHEN,W
	movwf	DIFF
;prog.bas:37: IFFY = 4
	movlw	4
	movwf	IFFY
;prog.bas:38: THENCE = 5
	movlw	5
	movwf	THENCE
;prog.bas:39: IF THENCE = 5 THEN IFFY = IFFY + 1
	subwf	THENCE,W
	btfsc	STATUS, Z
	incf	IFFY,F
;prog.bas:40: IF DIFF = 3 THEN
	movlw	3
	subwf	DIFF,W
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:41: NEXTVAL = 7
	movlw	7
	movwf	NEXTVAL
;prog.bas:42: END IF
ENDIF2		
;prog.bas:43: ENDIFLAG = 0
	clrf	ENDIFLAG
;prog.bas:44: IF IFFY = 5 THEN: ENDIFLAG = 1: END IF
	movlw	5
	subwf	IFFY,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	1
	movwf	ENDIFLAG
ENDIF3		
;prog.bas:45: FORMAT = 8
	movlw	8
	movwf	FORMAT
;prog.bas:46: DOIT = 9
	movlw	9
	movwf	DOIT
;prog.bas:47: LOOPY = 10
	movlw	10
	movwf	LOOPY
;prog.bas:48: WAITER = 11
	movlw	11
	movwf	WAITER
;prog.bas:49: SUBTOTAL = 12
	movlw	12
	movwf	SUBTOTAL
;prog.bas:50: CALLER = 13
	movlw	13
	movwf	CALLER
;prog.bas:51: DONE = 14
	movlw	14
	movwf	DONE
;prog.bas:52: REMAINDER = 15: REM REMAINDER = 99
	movlw	15
	movwf	REMAINDER
;prog.bas:53: SETTING = 17
	movlw	17
	movwf	SETTING
;prog.bas:54: DIRECTION = 18
	movlw	18
	movwf	DIRECTION
;prog.bas:55: POTATO = 19
	movlw	19
	movwf	POTATO
;prog.bas:56: ROTATED = 20
	movlw	20
	movwf	ROTATED
;prog.bas:57: ENDING = 21
	movlw	21
	movwf	ENDING
;prog.bas:58: LETTER = 22
	movlw	22
	movwf	LETTER
;prog.bas:59: DIMMER = 23
	movlw	23
	movwf	DIMMER
;prog.bas:60: WHILEX = 24
	movlw	24
	movwf	WHILEX
;prog.bas:61: WENDY = 25
	movlw	25
	movwf	WENDY
;prog.bas:62: EXITS = 26
	movlw	26
	movwf	EXITS
;prog.bas:63: GOTOCOUNT = 27
	movlw	27
	movwf	GOTOCOUNT
;prog.bas:64: FUNCTIONAL = 28
	movlw	28
	movwf	FUNCTIONAL
;prog.bas:65: PULSEOUTS = 29
	movlw	29
	movwf	PULSEOUTS
;prog.bas:66: RETURNED = 0
	clrf	RETURNED
;prog.bas:67: SKIPPED = 0
	clrf	SKIPPED
	goto	GOTOEND
;prog.bas:69: SKIPPED = 1
	movlw	1
	movwf	SKIPPED
GOTOEND		
;prog.bas:71: GOSUB GOSUBTASK
	call	GOSUBTASK
;prog.bas:72: GOSUB RETURNTASK
;RETURNTASK stands here, in place of its only call:
RETURNTASK		
;prog.bas:79: RETURNED = RETURNED + 10
	movlw	10
	addwf	RETURNED,F
	goto	DONEALL
;prog.bas:74: SKIPPED = 2
	movlw	2
	movwf	SKIPPED
GOSUBTASK		
;prog.bas:76: RETURNED = RETURNED + 1
	incf	RETURNED,F
	return	
DONEALL		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
