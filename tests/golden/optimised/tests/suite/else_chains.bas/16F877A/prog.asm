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
CALLS	equ	34
COUNTED	equ	35
EMPTY	equ	36
FLAGS	equ	37
J	equ	38
K	equ	39
NEST	equ	40
NHIGH	equ	41
NLOW	equ	42
NMID	equ	43
NREST	equ	44
ONE1	equ	45
ONE2	equ	46
ONE3	equ	47
ONE4	equ	48
ONE5	equ	49
SysIFTemp	equ	50
SysTemp1	equ	51
V	equ	52
WIDE	equ	53

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:29: LIST(0) = 7
	movlw	235
	movwf	FSR
	movlw	7
	movwf	INDF
;prog.bas:30: LIST(1) = 50
	incf	FSR,F
	movlw	50
	movwf	INDF
;prog.bas:31: CALLS = 0
	clrf	CALLS
;prog.bas:32: NLOW = 0: NMID = 0: NHIGH = 0: NREST = 0
	clrf	NLOW
	clrf	NMID
	clrf	NHIGH
	clrf	NREST
;prog.bas:33: FOR K = 0 TO 250 STEP 10
	movlw	246
	movwf	K
SysForLoop1		
	movlw	10
	addwf	K,F
;prog.bas:34: IF K < 30 THEN
	movlw	30
	subwf	K,W
	btfsc	STATUS, C
	goto	ENDIF1
;prog.bas:35: NLOW += 1
	incf	NLOW,F
;prog.bas:36: ELSE IF K < LIST(1) THEN
	goto	SysIfEnd1
ENDIF1		
	movlw	236
	movwf	FSR
	movf	INDF,W
	subwf	K,W
	btfsc	STATUS, C
	goto	ENDIF2
;prog.bas:37: NMID += 1
	incf	NMID,F
;prog.bas:38: ELSEIF COUNTED(K) > 100 THEN
	goto	SysIfEnd1
ENDIF2		
	movf	K,W
	movwf	V
;FN_COUNTED stands here, in place of its only call:
;prog.bas:24: FUNCTION COUNTED(V)
FN_COUNTED		
;prog.bas:25: CALLS = CALLS + 1
	incf	CALLS,F
;prog.bas:26: COUNTED = V
	movf	V,W
	movwf	COUNTED
;prog.bas:38: ELSEIF COUNTED(K) > 100 THEN
	sublw	100
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:39: NHIGH += 1
	incf	NHIGH,F
;prog.bas:40: ELSE
	goto	SysIfEnd1
ENDIF3		
;prog.bas:41: NREST += 1
	incf	NREST,F
;prog.bas:42: END IF
SysIfEnd1		
;prog.bas:43: NEXT
	movlw	250
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:45: IF NLOW = 3 THEN ONE1 = 1 ELSE ONE1 = 2
	movlw	3
	subwf	NLOW,W
	btfss	STATUS, Z
	goto	ENDIF5
	movlw	1
	movwf	ONE1
	goto	SysIfEnd2
ENDIF5		
	movlw	2
	movwf	ONE1
SysIfEnd2		
;prog.bas:46: IF NLOW = 4 THEN ONE2 = 1 ELSE ONE2 = 2
	movlw	4
	subwf	NLOW,W
	btfss	STATUS, Z
	goto	ENDIF6
	movlw	1
	movwf	ONE2
	goto	SysIfEnd3
ENDIF6		
	movlw	2
	movwf	ONE2
SysIfEnd3		
;prog.bas:48: IF NMID = 2 THEN IF NHIGH = 1 THEN ONE3 = 5 ELSE ONE3 = 6
	movlw	2
	subwf	NMID,W
	btfss	STATUS, Z
	goto	ENDIF7
	decf	NHIGH,W
	btfss	STATUS, Z
	goto	ENDIF22
	movlw	5
	movwf	ONE3
	goto	SysIfEnd4
ENDIF22		
	movlw	6
	movwf	ONE3
SysIfEnd4		
ENDIF7		
;prog.bas:49: IF NMID = 9 THEN IF NHIGH = 1 THEN ONE4 = 5 ELSE ONE4 = 6 ELSE ONE4 = 7
	movlw	9
	subwf	NMID,W
	btfss	STATUS, Z
	goto	ENDIF8
	decf	NHIGH,W
	btfss	STATUS, Z
	goto	ENDIF23
	movlw	5
	movwf	ONE4
	goto	SysIfEnd6
ENDIF23		
	movlw	6
	movwf	ONE4
SysIfEnd5		
	goto	SysIfEnd6
ENDIF8		
	movlw	7
	movwf	ONE4
SysIfEnd6		
;prog.bas:50: IF NMID = 9 THEN ONE5 = 1 ELSE IF NMID = 2 THEN ONE5 = 9 ELSE ONE5 = 3
	movlw	9
	subwf	NMID,W
	btfss	STATUS, Z
	goto	ENDIF9
	movlw	1
	movwf	ONE5
	goto	SysIfEnd7
ENDIF9		
	movlw	2
	subwf	NMID,W
	btfss	STATUS, Z
	goto	ENDIF10
	movlw	9
	movwf	ONE5
	goto	SysIfEnd8
ENDIF10		
	movlw	3
	movwf	ONE5
SysIfEnd8		
SysIfEnd7		
;prog.bas:52: NEST = 0
	clrf	NEST
;prog.bas:53: FOR K = 1 TO 5
	clrf	K
SysForLoop2		
	incf	K,F
;prog.bas:54: IF K = 1 THEN
	decf	K,W
	btfss	STATUS, Z
	goto	ENDIF11
;prog.bas:55: NEST = NEST + 1
	incf	NEST,F
;prog.bas:56: ELSE
	goto	SysIfEnd9
ENDIF11		
;prog.bas:57: IF K = 2 THEN
	movlw	2
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF12
;prog.bas:58: NEST = NEST + 10
	movlw	10
	addwf	NEST,F
;prog.bas:59: ELSE IF K = 3 THEN
	goto	SysIfEnd10
ENDIF12		
	movlw	3
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF13
;prog.bas:60: IF NEST = 11 THEN
	movlw	11
	subwf	NEST,W
	btfss	STATUS, Z
	goto	ENDIF24
;prog.bas:61: NEST = NEST + 100
	movlw	100
	addwf	NEST,F
;prog.bas:62: ELSE
	goto	SysIfEnd10
ENDIF24		
;prog.bas:63: NEST = 0
	clrf	NEST
;prog.bas:64: ENDIF
SysIfEnd11		
;prog.bas:65: ELSE
	goto	SysIfEnd10
ENDIF13		
;prog.bas:66: J = 0
	clrf	J
;prog.bas:67: DO WHILE J < K
SysDoLoop_S1		
	movf	K,W
	subwf	J,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:68: IF J = 0 THEN
	movf	J,W
	btfss	STATUS, Z
	goto	ENDIF14
;prog.bas:69: NEST = NEST + 3
	movlw	3
	addwf	NEST,F
;prog.bas:70: ELSE NEST = NEST + 1
	goto	SysIfEnd12
ENDIF14		
	incf	NEST,F
;prog.bas:71: END IF
SysIfEnd12		
;prog.bas:72: J = J + 1
	incf	J,F
;prog.bas:73: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:74: END IF
SysIfEnd10		
;prog.bas:75: END IF
SysIfEnd9		
;prog.bas:76: NEXT
	movlw	5
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:78: WIDE = 0
	clrf	WIDE
;prog.bas:79: BIG = 700
	movlw	2
	movwf	BIG_H
	movlw	188
	movwf	BIG
;prog.bas:80: FOR K = 1 TO 3
	clrf	K
SysForLoop3		
	incf	K,F
;prog.bas:81: IF BIG < 300 THEN
	movlw	1
	subwf	BIG_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF16_1
	movlw	44
	subwf	BIG,W
SysCondENDIF16_1		
	btfsc	STATUS, C
	goto	ENDIF16
;prog.bas:82: WIDE = WIDE + 100
	movlw	100
	addwf	WIDE,F
;prog.bas:83: ELSE IF BIG > 1000 THEN
	goto	SysIfEnd13
ENDIF16		
	movf	BIG_H,W
	sublw	3
	btfss	STATUS, Z
	goto	SysCondENDIF17_1
	movf	BIG,W
	sublw	232
SysCondENDIF17_1		
	btfsc	STATUS, C
	goto	ENDIF17
;prog.bas:84: WIDE = WIDE + 50
	movlw	50
	addwf	WIDE,F
;prog.bas:85: ELSE
	goto	SysIfEnd13
ENDIF17		
;prog.bas:86: WIDE = WIDE + 1
	incf	WIDE,F
;prog.bas:87: END IF
SysIfEnd13		
;prog.bas:88: NEXT
	movlw	3
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:90: FLAGS = 5
	movlw	5
	movwf	FLAGS
;prog.bas:91: EMPTY = 0
	clrf	EMPTY
;prog.bas:92: IF FLAGS.0 THEN
	btfsc	FLAGS,0
	goto	SysIfEnd14
;prog.bas:94: EMPTY = 9
	movlw	9
	movwf	EMPTY
;prog.bas:95: END IF
SysIfEnd14		
;prog.bas:96: IF FLAGS.1 THEN
	btfss	FLAGS,1
	goto	ENDIF20
;prog.bas:97: EMPTY = 8
	movlw	8
	movwf	EMPTY
;prog.bas:98: ELSE:
ENDIF20		
;prog.bas:99: END IF
SysIfEnd15		
;prog.bas:100: IF NOT FLAGS.2 THEN EMPTY = 7 ELSE EMPTY = EMPTY + 4
	clrf	SysTemp1
	btfss	FLAGS,2
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF21
	movlw	7
	movwf	EMPTY
	goto	SysIfEnd16
ENDIF21		
	movlw	4
	addwf	EMPTY,F
SysIfEnd16		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
