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
AVG	equ	32
AVG_H	equ	33
BELOW	equ	34
COLDEST	equ	35
COLDEST_H	equ	36
HALF	equ	37
HALF_H	equ	38
I	equ	39
SPREAD	equ	40
SPREAD_H	equ	41
SUM	equ	42
SUM_H	equ	43
SysWideTemp1	equ	44
SysWideTemp1_H	equ	45
SysWideTemp2	equ	46
SysWideTemp2_H	equ	47
T	equ	48
T_H	equ	49
WARMEST	equ	50
WARMEST_H	equ	51

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:13: READING(0) = 0
	movlw	235
	movwf	FSR
	clrf	INDF
;prog.bas:14: SUM = 0
	clrf	SUM
	clrf	SUM_H
;prog.bas:15: COLDEST = 32767
	movlw	255
	movwf	COLDEST
	movlw	127
	movwf	COLDEST_H
;prog.bas:16: WARMEST = -32768
	clrf	WARMEST
	movlw	128
	movwf	WARMEST_H
;prog.bas:17: BELOW = 0
	clrf	BELOW
;prog.bas:18: FOR I = 1 TO 4
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:19: SELECT CASE I
	movf	I, W
	xorlw	1
	btfsc	STATUS, Z
	goto	SysCase1_1
	xorlw	3
	btfsc	STATUS, Z
	goto	SysCase1_2
	xorlw	1
	btfsc	STATUS, Z
	goto	SysCase1_3
	xorlw	7
	btfsc	STATUS, Z
	goto	SysCase1_4
	goto	SysSelectEnd1
;prog.bas:20: CASE 1: T = -12
SysCase1_1		
	movlw	244
	movwf	T
	movlw	255
	movwf	T_H
;prog.bas:21: CASE 2: T = -7
	goto	SysSelectEnd1
SysCase1_2		
	movlw	249
	movwf	T
	movlw	255
	movwf	T_H
;prog.bas:22: CASE 3: T = 3
	goto	SysSelectEnd1
SysCase1_3		
	movlw	3
	movwf	T
	clrf	T_H
;prog.bas:23: CASE 4: T = -20
	goto	SysSelectEnd1
SysCase1_4		
	movlw	236
	movwf	T
	movlw	255
	movwf	T_H
;prog.bas:24: END SELECT
SysSelectEnd1		
;prog.bas:25: SUM = SUM + T
	movf	T,W
	addwf	SUM,F
	movf	T_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SUM_H,F
;prog.bas:26: IF T < COLDEST THEN COLDEST = T
	movf	T,W
	movwf	SysWideTemp1
	movf	T_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movf	COLDEST,W
	movwf	SysWideTemp2
	movf	COLDEST_H,W
	movwf	SysWideTemp2_H
	movlw	128
	xorwf	SysWideTemp2_H,F
	movf	SysWideTemp2,W
	subwf	SysWideTemp1,F
	comf	SysWideTemp2_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	btfsc	STATUS, C
	goto	ENDIF1
	movf	T,W
	movwf	COLDEST
	movf	T_H,W
	movwf	COLDEST_H
ENDIF1		
;prog.bas:27: IF T > WARMEST THEN WARMEST = T
	movf	WARMEST,W
	movwf	SysWideTemp1
	movf	WARMEST_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movf	T,W
	movwf	SysWideTemp2
	movf	T_H,W
	movwf	SysWideTemp2_H
	movlw	128
	xorwf	SysWideTemp2_H,F
	movf	SysWideTemp2,W
	subwf	SysWideTemp1,F
	comf	SysWideTemp2_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	btfsc	STATUS, C
	goto	ENDIF2
	movf	T,W
	movwf	WARMEST
	movf	T_H,W
	movwf	WARMEST_H
ENDIF2		
;prog.bas:28: IF T < 0 THEN BELOW = BELOW + 1
	movf	T,W
	movwf	SysWideTemp1
	movf	T_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movlw	0
	subwf	SysWideTemp1,F
	movlw	127
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	btfss	STATUS, C
	incf	BELOW,F
;prog.bas:29: NEXT
	movlw	4
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:31: AVG = SUM >> 2
	movf	SUM,W
	movwf	SysWideTemp1
	movf	SUM_H,W
	movwf	SysWideTemp1_H
	rlf	SysWideTemp1_H,W
	rrf	SysWideTemp1_H,F
	rrf	SysWideTemp1,F
	rlf	SysWideTemp1_H,W
	rrf	SysWideTemp1_H,F
	rrf	SysWideTemp1,F
	movf	SysWideTemp1,W
	movwf	AVG
	movf	SysWideTemp1_H,W
	movwf	AVG_H
;prog.bas:32: SPREAD = WARMEST - COLDEST
	movf	WARMEST,W
	movwf	SysWideTemp1
	movf	WARMEST_H,W
	movwf	SysWideTemp1_H
	movf	COLDEST,W
	subwf	SysWideTemp1,F
	comf	COLDEST_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	SPREAD
	movf	SysWideTemp1_H,W
	movwf	SPREAD_H
;prog.bas:34: HALF = AVG >> 1
	movf	AVG,W
	movwf	SysWideTemp1
	movf	AVG_H,W
	movwf	SysWideTemp1_H
	rlf	SysWideTemp1_H,W
	rrf	SysWideTemp1_H,F
	rrf	SysWideTemp1,F
	movf	SysWideTemp1,W
	movwf	HALF
	movf	SysWideTemp1_H,W
	movwf	HALF_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
