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
BIGI	equ	32
BIGI_H	equ	33
BIGSUM	equ	34
BIGSUM_H	equ	35
BOTTOMS	equ	36
CASES	equ	37
ENDLESS	equ	38
FOUND	equ	39
I	equ	40
INNERS	equ	41
J	equ	42
LEFTAT	equ	43
MIXED	equ	44
OUTERS	equ	45
SYSCALCTEMPA	equ	46
SYSCALCTEMPA_H	equ	47
SYSCALCTEMPB	equ	48
SYSCALCTEMPB_H	equ	49
SYSCALCTEMPX	equ	50
SYSCALCTEMPX_H	equ	51
SysTemp1	equ	52
SysTemp1_H	equ	53
SysTemp2	equ	54
SysTemp2_H	equ	55
SysTemp3	equ	56
SysTemp3_H	equ	57
TOPS	equ	58
WORDSTOP	equ	59

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:19: ENDLESS = 0
	clrf	ENDLESS
;prog.bas:20: DO
SysDoLoop_S1		
;prog.bas:21: ENDLESS = ENDLESS + 1
	incf	ENDLESS,F
;prog.bas:22: IF ENDLESS = 6 THEN EXIT DO
	movlw	6
	subwf	ENDLESS,W
	btfsc	STATUS, Z
	goto	SysDoExit1
;prog.bas:23: LOOP
	goto	SysDoLoop_S1
SysDoExit1		
;prog.bas:25: TOPS = 0
	clrf	TOPS
;prog.bas:26: DO WHILE TOPS < 100
SysDoLoop_S2		
	movlw	100
	subwf	TOPS,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
;prog.bas:27: IF TOPS > 3 THEN
	movf	TOPS,W
	sublw	3
	btfsc	STATUS, C
	goto	ENDIF2
;prog.bas:28: EXIT DO
	goto	SysDoExit2
;prog.bas:29: ELSE
	goto	SysDoLoop_S2
ENDIF2		
;prog.bas:30: TOPS = TOPS + 1
	incf	TOPS,F
;prog.bas:31: END IF
SysIfEnd1		
;prog.bas:32: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
SysDoExit2		
;prog.bas:34: BOTTOMS = 0
	clrf	BOTTOMS
;prog.bas:35: DO
SysDoLoop_S3		
;prog.bas:36: BOTTOMS = BOTTOMS + 3
	movlw	3
	addwf	BOTTOMS,F
;prog.bas:37: IF BOTTOMS > 8 THEN EXIT DO
	movf	BOTTOMS,W
	sublw	8
	btfss	STATUS, C
	goto	SysDoExit3
;prog.bas:38: BOTTOMS = BOTTOMS + 0
	movlw	0
	addwf	BOTTOMS,F
;prog.bas:39: LOOP UNTIL BOTTOMS > 200
	movf	BOTTOMS,W
	sublw	200
	btfsc	STATUS, C
	goto	SysDoLoop_S3
SysDoLoop_E3		
SysDoExit3		
;prog.bas:41: FOR I = 0 TO 9
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:42: NUMS(I) = I * 3
	movf	I,W
	addlw	229
	movwf	FSR
	movf	I,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
;SYSMULTSUBLOOP stands here, in place of its only call:
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SYSCALCTEMPX
SYSMULTLOOPSTEP		
	movf	SYSCALCTEMPA,0
	bcf	STATUS,0
	rrf	SYSCALCTEMPB,1
	btfsc	STATUS,0
	addwf	SYSCALCTEMPX,1
	addwf	SYSCALCTEMPA,1
	movf	SYSCALCTEMPB,1
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
;prog.bas:42: NUMS(I) = I * 3
	movf	SYSCALCTEMPX,W
	movwf	INDF
;prog.bas:43: NEXT
	movlw	9
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:44: FOUND = 0
	clrf	FOUND
;prog.bas:45: FOR I = 0 TO 9
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:46: IF NUMS(I) = 21 THEN
	movf	I,W
	addlw	229
	movwf	FSR
	movlw	21
	subwf	INDF,W
	btfss	STATUS, Z
	goto	ENDIF5
;prog.bas:47: FOUND = I
	movf	I,W
	movwf	FOUND
;prog.bas:48: EXIT FOR
	goto	SysForExit1
;prog.bas:49: END IF
ENDIF5		
;prog.bas:50: NEXT
	movlw	9
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
SysForExit1		
;prog.bas:51: LEFTAT = I
	movf	I,W
	movwf	LEFTAT
;prog.bas:54: INNERS = 0
	clrf	INNERS
;prog.bas:55: OUTERS = 0
	clrf	OUTERS
;prog.bas:56: FOR I = 1 TO 4
	clrf	I
SysForLoop3		
	incf	I,F
;prog.bas:57: OUTERS = OUTERS + 1
	incf	OUTERS,F
;prog.bas:58: FOR J = 1 TO 10
	clrf	J
SysForLoop4		
	incf	J,F
;prog.bas:59: IF J > 3 THEN EXIT FOR
	movf	J,W
	sublw	3
	btfss	STATUS, C
	goto	SysForExit2
;prog.bas:60: INNERS = INNERS + 1
	incf	INNERS,F
;prog.bas:61: NEXT
	movlw	10
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop4
SysForExit2		
;prog.bas:62: NEXT
	movlw	4
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:63: MIXED = 0
	clrf	MIXED
;prog.bas:64: DO
SysDoLoop_S4		
;prog.bas:65: FOR J = 1 TO 100
	clrf	J
SysForLoop5		
	incf	J,F
;prog.bas:66: MIXED = MIXED + 11
	movlw	11
	addwf	MIXED,F
;prog.bas:67: IF MIXED > 30 THEN EXIT DO
	movf	MIXED,W
	sublw	30
	btfss	STATUS, C
	goto	SysDoExit4
;prog.bas:68: NEXT
	movlw	100
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop5
;prog.bas:69: LOOP
	goto	SysDoLoop_S4
SysDoExit4		
;prog.bas:71: CASES = 0
	clrf	CASES
;prog.bas:72: FOR I = 1 TO 200
	clrf	I
SysForLoop6		
	incf	I,F
;prog.bas:73: SELECT CASE I
	movf	I, W
	xorlw	1
	btfsc	STATUS, Z
	goto	SysCase1_1
	xorlw	3
	btfsc	STATUS, Z
	goto	SysCase1_1
	xorlw	1
	btfsc	STATUS, Z
	goto	SysCase1_2
	goto	SysSelectEnd1
;prog.bas:74: CASE 1, 2
SysCase1_1		
;prog.bas:75: CASES = CASES + 1
	incf	CASES,F
;prog.bas:76: CASE 3
	goto	SysSelectEnd1
SysCase1_2		
;prog.bas:77: CASES = CASES + 1
	incf	CASES,F
;prog.bas:78: EXIT FOR
	goto	SysForExit3
;prog.bas:79: END SELECT
SysSelectEnd1		
;prog.bas:80: NEXT
	movlw	200
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop6
SysForExit3		
;prog.bas:82: BIGSUM = 0
	clrf	BIGSUM_H
	clrf	BIGSUM
;prog.bas:83: FOR BIGI = 1000 TO 1 STEP -1
	movlw	233
	movwf	BIGI
	movlw	3
	movwf	BIGI_H
SysForLoop7		
	movf	BIGI,W
	btfsc	STATUS,Z
	decf	BIGI_H,F
	decf	BIGI,F
;prog.bas:84: BIGSUM = BIGSUM + BIGI
	movf	BIGI,W
	addwf	BIGSUM,W
	movwf	SysTemp1
	movf	BIGI_H,W
	btfsc	STATUS,C
	incf	BIGI_H,W
	addwf	BIGSUM_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	BIGSUM
	movf	SysTemp1_H,W
	movwf	BIGSUM_H
;prog.bas:85: IF BIGSUM > 4000 THEN EXIT FOR
	sublw	15
	btfss	STATUS, Z
	goto	SysCondENDIF13_1
	movf	BIGSUM,W
	sublw	160
SysCondENDIF13_1		
	btfss	STATUS, C
	goto	SysForExit4
;prog.bas:86: NEXT
	movf	BIGI_H,W
	sublw	0
	btfss	STATUS, Z
	goto	SysCondENDIF14_1
	movf	BIGI,W
	sublw	1
SysCondENDIF14_1		
	btfss	STATUS, C
	goto	SysForLoop7
SysForExit4		
;prog.bas:87: WORDSTOP = 1000 - BIGI + 1
	movlw	232
	movwf	SysTemp1
	movf	BIGI,W
	subwf	SysTemp1,W
	movwf	SysTemp2
	movf	BIGI_H,W
	btfss	STATUS,C
	incf	BIGI_H,W
	sublw	3
	movwf	SysTemp2_H
	movlw	1
	addwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp2_H,W
	btfsc	STATUS,C
	incf	SysTemp2_H,W
	movwf	SysTemp3_H
	movf	SysTemp3,W
	movwf	WORDSTOP
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
