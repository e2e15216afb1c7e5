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
BV1	equ	12
BV4	equ	13
C1	equ	14
C2	equ	15
C3	equ	16
C4	equ	17
C5	equ	18
C6	equ	19
C7	equ	20
C8	equ	21
C9	equ	22
I1	equ	23
I2	equ	24
I3	equ	25
I4	equ	26
I5	equ	27
I6	equ	28
I7	equ	29
I9	equ	30
IX1	equ	31
IX2	equ	32
LW	equ	33
LW_H	equ	34
M	equ	35
N	equ	36
SYSCALCTEMPA	equ	37
SYSCALCTEMPA_H	equ	38
SYSCALCTEMPB	equ	39
SYSCALCTEMPB_H	equ	40
SYSCALCTEMPX	equ	41
SYSCALCTEMPX_H	equ	42
SysIFTemp	equ	43
SysTemp1	equ	44
SysTemp1_H	equ	45
SysTemp2	equ	46
SysTemp2_H	equ	47
SysTemp3	equ	48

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
;prog.bas:24: IX1 = 2
	movlw	2
	movwf	IX1
;prog.bas:25: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:26: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:27: BV4 = 0xAC
	movlw	0XAC
	movwf	BV4
;prog.bas:28: N = 7
	movlw	7
	movwf	N
;prog.bas:29: M = 5
	movlw	5
	movwf	M
;prog.bas:30: C1 = 0
	clrf	C1
;prog.bas:31: FOR I1 = 1 >= IX2 TO 1
	movlw	1
	movwf	SYSCALCTEMPA
	movf	IX2,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	1
	subwf	SysTemp1,W
	movwf	I1
SysForLoop1		
	incf	I1,F
;prog.bas:32: C1 = C1 + 1
	incf	C1,F
;prog.bas:33: NEXT
	movlw	1
	subwf	I1,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:34: C2 = 0
	clrf	C2
;prog.bas:35: FOR I2 = IX1 OR 1 TO 1 STEP 2
	movlw	1
	movwf	SysTemp1
	movf	IX1,W
	iorwf	SysTemp1,W
	movwf	SysTemp2
	movlw	2
	subwf	SysTemp2,W
	movwf	I2
SysForLoop2		
	movlw	2
	addwf	I2,F
;prog.bas:36: C2 = C2 + 1
	incf	C2,F
;prog.bas:37: NEXT
	movlw	1
	subwf	I2,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:38: C3 = 0
	clrf	C3
;prog.bas:39: FOR I3 = NOT BV4 TO 1 STEP 2
	comf	BV4,W
	movwf	SysTemp1
	movlw	2
	subwf	SysTemp1,W
	movwf	I3
SysForLoop3		
	movlw	2
	addwf	I3,F
;prog.bas:40: C3 = C3 + 1
	incf	C3,F
;prog.bas:41: NEXT
	movlw	1
	subwf	I3,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:42: C4 = 0
	clrf	C4
;prog.bas:43: FOR I4 = 1 TO BV1 < 5 STEP -2
	movlw	3
	movwf	I4
SysForLoop4		
	movlw	2
	subwf	I4,F
;prog.bas:44: C4 = C4 + 1
	incf	C4,F
;prog.bas:45: NEXT
	movf	BV1,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	I4,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop4
;prog.bas:46: C5 = 0
	clrf	C5
;prog.bas:47: FOR I5 = 1 TO N AND 3
	clrf	I5
SysForLoop5		
	incf	I5,F
;prog.bas:48: C5 = C5 + 1
	incf	C5,F
;prog.bas:49: NEXT
	movlw	3
	movwf	SysTemp1
	movf	N,W
	andwf	SysTemp1,W
	movwf	SysTemp2
	movf	I5,W
	movwf	SYSCALCTEMPA
	movf	SysTemp2,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop5
;prog.bas:50: C6 = 0
	clrf	C6
;prog.bas:51: FOR I6 = 1 TO (M > 2) AND 4
	clrf	I6
SysForLoop6		
	incf	I6,F
;prog.bas:52: C6 = C6 + 1
	incf	C6,F
;prog.bas:53: NEXT
	movf	M,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	4
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp3
	movf	I6,W
	movwf	SYSCALCTEMPA
	movf	SysTemp3,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop6
;prog.bas:54: C7 = 0
	clrf	C7
;prog.bas:55: FOR I7 = 3 <> 3 TO 2
	movlw	3
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	1
	subwf	SysTemp1,W
	movwf	I7
SysForLoop7		
	incf	I7,F
;prog.bas:56: C7 = C7 + 1
	incf	C7,F
;prog.bas:57: NEXT
	movlw	2
	subwf	I7,W
	btfss	STATUS, C
	goto	SysForLoop7
;prog.bas:58: C8 = 0
	clrf	C8
;prog.bas:59: FOR LW = 1 TO BV1 XOR 6
	clrf	LW
	clrf	LW_H
SysForLoop8		
	bcf	STATUS, C
	movlw	1
	addwf	LW,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	LW_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	LW
	movf	SysTemp1_H,W
	movwf	LW_H
;prog.bas:60: C8 = C8 + 1
	incf	C8,F
;prog.bas:61: NEXT
	movlw	6
	movwf	SysTemp1
	movf	BV1,W
	xorwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp1_H
	clrw	
	xorwf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	LW,W
	movwf	SYSCALCTEMPA_H
	movf	LW_H,W
	movwf	SYSCALCTEMPA
	movf	SysTemp2,W
	movwf	SYSCALCTEMPB_H
	movf	SysTemp2_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop8
;prog.bas:62: C9 = 0
	clrf	C9
;prog.bas:63: FOR I9 = N - 3 TO M + 1
	movlw	3
	subwf	N,W
	movwf	SysTemp1
	movlw	1
	subwf	SysTemp1,W
	movwf	I9
SysForLoop9		
	incf	I9,F
;prog.bas:64: C9 = C9 + 1
	incf	C9,F
;prog.bas:65: NEXT
	movlw	1
	addwf	M,W
	movwf	SysTemp1
	movf	I9,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop9
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:38: SUB SysCompLessThan
SYSCOMPLESSTHAN		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:106: SUB SysCompLessThan16
SYSCOMPLESSTHAN16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	btfss	STATUS,2
	goto	SYSCOMPLT16DONE
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPLT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:68: SUB SysCompMoreOrEqual
SYSCOMPMOREOREQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:48: SUB SysCompMoreThan
SYSCOMPMORETHAN		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
