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
ACC	equ	32
ACC_H	equ	33
AMOUNT	equ	34
CLAMPED	equ	35
GOSUBS	equ	36
I	equ	37
LEFTOVER	equ	38
LIMIT	equ	39
SHOWN	equ	40
SMALL	equ	41
SysTemp1	equ	42
SysTemp1_H	equ	43
TIMES	equ	44
TOTAL	equ	45
TOTAL_H	equ	46
VALUE	equ	47

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:26: TOTAL = 0
	clrf	TOTAL_H
	clrf	TOTAL
;prog.bas:27: FOR I = 1 TO 50
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:28: ADDWORD TOTAL, I
	movf	TOTAL,W
	movwf	ACC
	movf	TOTAL_H,W
	movwf	ACC_H
	movf	I,W
	movwf	AMOUNT
	call	ADDWORD 
	movf	AMOUNT,W
	movwf	I
	movf	ACC,W
	movwf	TOTAL
	movf	ACC_H,W
	movwf	TOTAL_H
;prog.bas:29: NEXT
	movlw	50
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:30: LEFTOVER = 30
	movlw	30
	movwf	LEFTOVER
;prog.bas:31: ADDWORD LEFTOVER, 14
	movwf	ACC
	clrw	
	movwf	ACC_H
	movlw	14
	movwf	AMOUNT
	call	ADDWORD 
	movf	ACC,W
	movwf	LEFTOVER
;prog.bas:32: CLAMPED = 250
	movlw	250
	movwf	CLAMPED
;prog.bas:33: CLAMP CLAMPED, 100
	movwf	VALUE
	movlw	100
	movwf	LIMIT
	call	CLAMP 
	movf	VALUE,W
	movwf	CLAMPED
;prog.bas:34: SMALL = 7
	movlw	7
	movwf	SMALL
;prog.bas:35: CLAMP SMALL, 100
	movwf	VALUE
	movlw	100
	movwf	LIMIT
	call	CLAMP 
	movf	VALUE,W
	movwf	SMALL
;prog.bas:36: SHOWN = 0
	clrf	SHOWN
;prog.bas:37: SHOW 1
	movlw	1
	movwf	TIMES
	call	SHOW 
;prog.bas:38: SHOW LEFTOVER - 42
	movlw	42
	subwf	LEFTOVER,W
	movwf	TIMES
	call	SHOW 
;prog.bas:39: GOSUBS = 0
	clrf	GOSUBS
;prog.bas:40: GOSUB COUNTIT
	call	COUNTIT
;prog.bas:41: GOSUB COUNTIT
	call	COUNTIT
	goto	FINISHED
COUNTIT		
;prog.bas:44: GOSUBS = GOSUBS + 1
	incf	GOSUBS,F
	return	
FINISHED		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:13: SUB ADDWORD(ACC AS WORD, AMOUNT)
ADDWORD		
;prog.bas:14: ACC = ACC + AMOUNT
	movf	AMOUNT,W
	addwf	ACC,W
	movwf	SysTemp1
	movf	ACC_H,W
	btfsc	STATUS,C
	incf	ACC_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	ACC
	movf	SysTemp1_H,W
	movwf	ACC_H
	return	
		
;********************************************************************************
		
;prog.bas:17: SUB CLAMP(VALUE, LIMIT)
CLAMP		
;prog.bas:18: IF VALUE < LIMIT THEN EXIT SUB
	movf	LIMIT,W
	subwf	VALUE,W
	btfss	STATUS, C
	return	
;prog.bas:19: VALUE = LIMIT
	movf	LIMIT,W
	movwf	VALUE
	return	
		
;********************************************************************************
		
;prog.bas:22: SUB SHOW(#NR TIMES)
SHOW		
;prog.bas:23: SHOWN = SHOWN + TIMES
	movf	TIMES,W
	addwf	SHOWN,F
	return	
		
;********************************************************************************

 END
