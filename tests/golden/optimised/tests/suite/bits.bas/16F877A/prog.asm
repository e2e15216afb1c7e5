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
SysTemp1	equ	42
TESTS	equ	43
WALKER	equ	44
WORK	equ	45

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:16: FLAGS = B'10100101'
	movlw	B'10100101'
	movwf	FLAGS
;prog.bas:17: MASKED = FLAGS AND 0x0F
	movlw	15
	movwf	SysTemp1
	movf	FLAGS,W
	andwf	SysTemp1,W
	movwf	MASKED
;prog.bas:18: MERGED = FLAGS OR B'00011000'
	movlw	24
	movwf	SysTemp1
	movf	FLAGS,W
	iorwf	SysTemp1,W
	movwf	MERGED
;prog.bas:19: FLIPPED = FLAGS XOR 255
	movlw	255
	movwf	SysTemp1
	movf	FLAGS,W
	xorwf	SysTemp1,W
	movwf	FLIPPED
;prog.bas:20: INVERTED = NOT FLAGS
	comf	FLAGS,W
	movwf	INVERTED
;prog.bas:22: ONES = 0
	clrf	ONES
;prog.bas:23: WORK = FLAGS
	movf	FLAGS,W
	movwf	WORK
;prog.bas:24: FOR I = 1 TO 8
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:25: IF WORK.0 = 1 THEN ONES = ONES + 1
	btfsc	WORK,0
	incf	ONES,F
;prog.bas:26: SET STATUS.C OFF
	bcf	STATUS,C
;prog.bas:27: ROTATE WORK RIGHT
	rrf	WORK,F
;prog.bas:28: NEXT
	movlw	8
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:29: WALKER = 1
	movlw	1
	movwf	WALKER
;prog.bas:30: FOR I = 1 TO 4
	clrf	I
SysForLoop2		
	incf	I,F
;prog.bas:31: SET STATUS.C OFF
	bcf	STATUS,C
;prog.bas:32: ROTATE WALKER LEFT
	rlf	WALKER,F
;prog.bas:33: NEXT
	movlw	4
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:34: SHIFTED = 0x0090
	clrf	SHIFTED_H
	movlw	144
	movwf	SHIFTED
;prog.bas:35: SET STATUS.C OFF
	bcf	STATUS,C
;prog.bas:36: ROTATE SHIFTED LEFT
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
;prog.bas:37: SET STATUS.C OFF
	bcf	STATUS,C
;prog.bas:38: ROTATE SHIFTED LEFT
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
;prog.bas:39: MARKS = 0
	clrf	MARKS
;prog.bas:40: SET MARKS.0 ON
	bsf	MARKS,0
;prog.bas:41: SET MARKS.7 ON
	bsf	MARKS,7
;prog.bas:42: TESTS = 0
	clrf	TESTS
;prog.bas:43: IF MARKS.7 = 1 THEN TESTS = TESTS + 1
	btfsc	MARKS,7
	incf	TESTS,F
;prog.bas:44: IF MARKS.3 = 0 THEN TESTS = TESTS + 1
	btfss	MARKS,3
	incf	TESTS,F
;prog.bas:45: IF MARKS.0 = 0 THEN TESTS = TESTS + 10
	btfsc	MARKS,0
	goto	ENDIF6
	movlw	10
	addwf	TESTS,F
ENDIF6		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
