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
CASEY	equ	32
DONE	equ	33
ELSEWHERE	equ	34
ENDING	equ	35
ENDING_H	equ	36
ENDV	equ	37
EXITS	equ	38
FORMAT	equ	39
GOTOS	equ	40
IFFY	equ	41
K	equ	42
NEXTUP	equ	43
NEXTVAL	equ	44
SELECTED	equ	45
STEPS	equ	46
STEPSIZE	equ	47
STEPV	equ	48
SUBTOTAL	equ	49
SysTemp1	equ	50
THENCE	equ	51
TOP	equ	52
TOTAL	equ	53
TURNS	equ	54
UNTILX	equ	55

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:32: TOP = 2: TOTAL = 0: STEPSIZE = 3: TURNS = 0
	movlw	2
	movwf	TOP
	clrf	TOTAL
	movlw	3
	movwf	STEPSIZE
	clrf	TURNS
;prog.bas:33: FOR STEPS = TOP TO 14 STEP STEPSIZE
	subwf	TOP,W
	movwf	STEPS
SysForLoop1		
	movf	STEPSIZE,W
	addwf	STEPS,F
;prog.bas:34: TOTAL = TOTAL + STEPS
	movf	STEPS,W
	addwf	TOTAL,F
;prog.bas:35: TURNS = TURNS + 1
	incf	TURNS,F
;prog.bas:36: NEXT STEPS
	movlw	14
	subwf	STEPS,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:37: IFFY = 2
	movlw	2
	movwf	IFFY
;prog.bas:38: DONE = 0
	clrf	DONE
;prog.bas:39: DO WHILE DONE < 4
SysDoLoop_S1		
	movlw	4
	subwf	DONE,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:40: DONE = DONE + 1
	incf	DONE,F
;prog.bas:41: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:42: NEXTVAL = 3
	movlw	3
	movwf	NEXTVAL
;prog.bas:43: SUBTOTAL = 4
	movlw	4
	movwf	SUBTOTAL
;prog.bas:44: ENDING = 500 + SUBTOTAL
	movlw	244
	movwf	SysTemp1
	movf	SUBTOTAL,W
	addwf	SysTemp1,W
	movwf	ENDING
	movlw	1
	btfsc	STATUS,C
	movlw	2
	movwf	ENDING_H
;prog.bas:45: CASEY = 2
	movlw	2
	movwf	CASEY
;prog.bas:47: CASE 1: SELECTED = 10
	decf	CASEY,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	10
	movwf	SELECTED
;prog.bas:48: CASE 2: SELECTED = 20
	goto	SysSelectEnd1
ENDIF2		
	movlw	2
	subwf	CASEY,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	20
	movwf	SELECTED
;prog.bas:49: CASE ELSE: SELECTED = 30
	goto	SysSelectEnd1
ENDIF3		
	movlw	30
	movwf	SELECTED
;prog.bas:50: END SELECT
SysSelectEnd1		
;prog.bas:51: THENCE = 0
	clrf	THENCE
;prog.bas:52: IF IFFY = 2 THEN THENCE = 1 ELSE THENCE = 2
	movlw	2
	subwf	IFFY,W
	btfss	STATUS, Z
	goto	ENDIF4
	movlw	1
	movwf	THENCE
	goto	SysIfEnd1
ENDIF4		
	movlw	2
	movwf	THENCE
SysIfEnd1		
;prog.bas:53: ELSEWHERE = 0
	clrf	ELSEWHERE
;prog.bas:54: IF NEXTVAL = 4 THEN
	movlw	4
	subwf	NEXTVAL,W
	btfss	STATUS, Z
	goto	ENDIF5
;prog.bas:55: ELSEWHERE = 1
	movlw	1
	movwf	ELSEWHERE
;prog.bas:56: ELSE IF NEXTVAL = 3 THEN
	goto	SysIfEnd2
ENDIF5		
	movlw	3
	subwf	NEXTVAL,W
	btfss	STATUS, Z
	goto	ENDIF6
;prog.bas:57: ELSEWHERE = 2
	movlw	2
	movwf	ELSEWHERE
;prog.bas:58: ELSE
	goto	SysIfEnd2
ENDIF6		
;prog.bas:59: ELSEWHERE = 3
	movlw	3
	movwf	ELSEWHERE
;prog.bas:60: END IF
SysIfEnd2		
;prog.bas:61: UNTILX = 0
	clrf	UNTILX
;prog.bas:62: DO
SysDoLoop_S2		
;prog.bas:63: UNTILX = UNTILX + 1
	incf	UNTILX,F
;prog.bas:64: LOOP UNTIL UNTILX = 3
	movlw	3
	subwf	UNTILX,W
	btfss	STATUS, Z
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:65: EXITS = 0
	clrf	EXITS
;prog.bas:66: FOR K = 1 TO 10
	clrf	K
SysForLoop2		
	incf	K,F
;prog.bas:67: EXITS = EXITS + 1
	incf	EXITS,F
;prog.bas:68: IF EXITS = 4 THEN EXIT FOR
	movlw	4
	subwf	EXITS,W
	btfsc	STATUS, Z
	goto	SysForExit1
;prog.bas:69: NEXT
	movlw	10
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
SysForExit1		
;prog.bas:70: ADDTO 5
	movlw	5
	movwf	ENDV
;ADDTO stands here, in place of its only call:
;prog.bas:24: SUB ADDTO(ENDV)
ADDTO		
;prog.bas:25: SUBTOTAL = SUBTOTAL + ENDV
	movf	ENDV,W
	addwf	SUBTOTAL,F
;prog.bas:71: FORMAT = NEXTUP(8)
	movlw	8
	movwf	STEPV
;FN_NEXTUP stands here, in place of its only call:
;prog.bas:28: FUNCTION NEXTUP(STEPV)
FN_NEXTUP		
;prog.bas:29: NEXTUP = STEPV + STEPV
	movf	STEPV,W
	addwf	STEPV,W
	movwf	NEXTUP
;prog.bas:71: FORMAT = NEXTUP(8)
	movwf	FORMAT
;prog.bas:72: GOTOS = 0
	clrf	GOTOS
	goto	GOTOEND
;prog.bas:74: GOTOS = 2
	movlw	2
	movwf	GOTOS
GOTOEND		
;prog.bas:76: GOTOS = GOTOS + 1
	incf	GOTOS,F
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		

 END
