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
BIG	equ	32
BIG_H	equ	33
HIGH1	equ	34
HIGH1_H	equ	35
LOOPS	equ	36
LOOPSW	equ	37
LOOPSW_H	equ	38
LOW1	equ	39
LOW1_H	equ	40
MORE	equ	41
N	equ	42
N_H	equ	43
RESULTS	equ	44
SMALL	equ	45
SMALL_H	equ	46
STEPW	equ	47
STEPW_H	equ	48
SysTemp1	equ	49
SysTemp1_H	equ	50
TIMES	equ	51

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:19: BIG = 1000
	movlw	3
	movwf	BIG_H
	movlw	232
	movwf	BIG
;prog.bas:20: SMALL = 999
	movlw	3
	movwf	SMALL_H
	movlw	231
	movwf	SMALL
;prog.bas:21: RESULTS = 0
	clrf	RESULTS
;prog.bas:22: IF BIG > SMALL THEN RESULTS = RESULTS OR 1
	movf	BIG_H,W
	subwf	SMALL_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF1_1
	movf	BIG,W
	subwf	SMALL,W
SysCondENDIF1_1		
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	1
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF1		
;prog.bas:23: IF SMALL > BIG THEN RESULTS = RESULTS OR 2
	movf	SMALL_H,W
	subwf	BIG_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF2_1
	movf	SMALL,W
	subwf	BIG,W
SysCondENDIF2_1		
	btfsc	STATUS, C
	goto	ENDIF2
	movlw	2
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF2		
;prog.bas:24: IF SMALL < BIG THEN RESULTS = RESULTS OR 4
	movf	BIG_H,W
	subwf	SMALL_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF3_1
	movf	BIG,W
	subwf	SMALL,W
SysCondENDIF3_1		
	btfsc	STATUS, C
	goto	ENDIF3
	movlw	4
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF3		
;prog.bas:25: IF BIG <> 1000 THEN RESULTS = RESULTS OR 8
	movlw	3
	subwf	BIG_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF4_1
	movlw	232
	subwf	BIG,W
	btfsc	STATUS, Z
	goto	ENDIF4
SysCondENDIF4_1		
	movlw	8
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF4		
;prog.bas:26: IF BIG = 1000 THEN RESULTS = RESULTS OR 16
	movlw	3
	subwf	BIG_H,W
	btfss	STATUS, Z
	goto	ENDIF5
	movlw	232
	subwf	BIG,W
	btfss	STATUS, Z
	goto	ENDIF5
	movlw	16
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF5		
;prog.bas:27: IF SMALL <= 998 THEN RESULTS = RESULTS OR 64
	movf	SMALL_H,W
	sublw	3
	btfss	STATUS, Z
	goto	SysCondENDIF6_1
	movf	SMALL,W
	sublw	230
SysCondENDIF6_1		
	btfss	STATUS, C
	goto	ENDIF6
	movlw	64
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF6		
;prog.bas:28: IF SMALL >= 999 THEN RESULTS = RESULTS OR 32
	movlw	3
	subwf	SMALL_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF7_1
	movlw	231
	subwf	SMALL,W
SysCondENDIF7_1		
	btfss	STATUS, C
	goto	ENDIF7
	movlw	32
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF7		
;prog.bas:29: IF BIG >= 1001 THEN RESULTS = RESULTS OR 64
	movlw	3
	subwf	BIG_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF8_1
	movlw	233
	subwf	BIG,W
SysCondENDIF8_1		
	btfss	STATUS, C
	goto	ENDIF8
	movlw	64
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF8		
;prog.bas:30: IF SMALL <= BIG THEN RESULTS = RESULTS OR 128
	movf	SMALL_H,W
	subwf	BIG_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF9_1
	movf	SMALL,W
	subwf	BIG,W
SysCondENDIF9_1		
	btfss	STATUS, C
	goto	ENDIF9
	movlw	128
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF9		
;prog.bas:32: LOW1 = 0x1234
	movlw	18
	movwf	LOW1_H
	movlw	52
	movwf	LOW1
;prog.bas:33: HIGH1 = 0x1334
	movlw	19
	movwf	HIGH1_H
	movlw	52
	movwf	HIGH1
;prog.bas:34: MORE = 0
	clrf	MORE
;prog.bas:35: IF LOW1 < HIGH1 THEN MORE = MORE + 1
	movf	HIGH1_H,W
	subwf	LOW1_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF10_1
	movf	HIGH1,W
	subwf	LOW1,W
SysCondENDIF10_1		
	btfss	STATUS, C
	incf	MORE,F
;prog.bas:36: HIGH1 = 0x1235
	movlw	18
	movwf	HIGH1_H
	movlw	53
	movwf	HIGH1
;prog.bas:37: IF HIGH1 > LOW1 THEN MORE = MORE + 1
	movf	HIGH1_H,W
	subwf	LOW1_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF11_1
	movf	HIGH1,W
	subwf	LOW1,W
SysCondENDIF11_1		
	btfss	STATUS, C
	incf	MORE,F
;prog.bas:38: IF HIGH1 = LOW1 THEN MORE = MORE + 10
	movf	LOW1_H,W
	subwf	HIGH1_H,W
	btfss	STATUS, Z
	goto	ENDIF12
	movf	LOW1,W
	subwf	HIGH1,W
	btfss	STATUS, Z
	goto	ENDIF12
	movlw	10
	addwf	MORE,F
ENDIF12		
;prog.bas:39: LOOPS = 0
	clrf	LOOPS
;prog.bas:40: LOOPSW = 0
	clrf	LOOPSW_H
	clrf	LOOPSW
;prog.bas:41: FOR N = 1 TO 300
	clrf	N
	clrf	N_H
SysForLoop1		
	incf	N,F
	btfsc	STATUS,Z
	incf	N_H,F
;prog.bas:42: LOOPS = LOOPS + 1
	incf	LOOPS,F
;prog.bas:43: LOOPSW = LOOPSW + 1
	incf	LOOPSW,F
	btfsc	STATUS,Z
	incf	LOOPSW_H,F
;prog.bas:44: NEXT
	movlw	1
	subwf	N_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF13_1
	movlw	44
	subwf	N,W
SysCondENDIF13_1		
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:45: STEPW = 0
	clrf	STEPW_H
	clrf	STEPW
;prog.bas:46: TIMES = 0
	clrf	TIMES
;prog.bas:47: DO WHILE STEPW < 5000
SysDoLoop_S1		
	movlw	19
	subwf	STEPW_H,W
	btfss	STATUS, Z
	goto	SysCondSysDoLoop_E1_1
	movlw	136
	subwf	STEPW,W
SysCondSysDoLoop_E1_1		
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:48: STEPW = STEPW + 700
	movlw	188
	addwf	STEPW,W
	movwf	SysTemp1
	movf	STEPW_H,W
	btfsc	STATUS,C
	incf	STEPW_H,W
	addlw	2
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	STEPW
	movf	SysTemp1_H,W
	movwf	STEPW_H
;prog.bas:49: TIMES = TIMES + 1
	incf	TIMES,F
;prog.bas:50: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
