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
BIG1	equ	32
BIGGEST	equ	33
COUNTER	equ	34
HALVINGS	equ	35
I	equ	36
J	equ	37
LARGER	equ	38
LEVEL	equ	39
LIMITRUNS	equ	40
N	equ	41
NEXTUP	equ	42
NEXTVAL	equ	43
SQUARE	equ	44
SQUARES	equ	45
STEPV	equ	46
SysCalcTempA	equ	47
SysCalcTempB	equ	48
SysCalcTempX	equ	49
SYSFNRESULT1	equ	50
SysIFTemp	equ	51
SysTemp1	equ	52
T	equ	53
TICK	equ	54
VALUE	equ	55
X1	equ	56
X2	equ	57

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:30: COUNTER = 0
	clrf	COUNTER
;prog.bas:32: SQUARES = 0
	clrf	SQUARES
;prog.bas:33: FOR I = 1 TO 6
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:34: SQUARES = SQUARES + SQUARE(I)
	movf	I,W
	movwf	N
	call	FN_SQUARE
	movf	SQUARE,W
	addwf	SQUARES,F
;prog.bas:35: NEXT
	movlw	6
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:37: LIMITRUNS = 0
	clrf	LIMITRUNS
;prog.bas:38: FOR J = 1 TO SQUARE(2) + 1
	movlw	2
	movwf	N
	call	FN_SQUARE
	movf	SQUARE,W
	movwf	SYSFNRESULT1
	clrf	J
SysForLoop2		
	incf	J,F
;prog.bas:39: LIMITRUNS = LIMITRUNS + 1
	incf	LIMITRUNS,F
;prog.bas:40: NEXT
	movlw	1
	addwf	SYSFNRESULT1,W
	movwf	SysTemp1
	movf	J,W
	movwf	SysCalcTempA
	movf	SysTemp1,W
	movwf	SysCalcTempB
;SYSCOMPLESSTHAN stands here, in place of its only call:
;compare.h:38: SUB SysCompLessThan
SYSCOMPLESSTHAN		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SysCalcTempX
;prog.bas:40: NEXT
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop2
;prog.bas:42: VALUE = 200
	movlw	200
	movwf	VALUE
;prog.bas:43: HALVINGS = 0
	clrf	HALVINGS
;prog.bas:44: DO WHILE LARGER(VALUE, 3) > 3
SysFnLoop1		
	movf	VALUE,W
	movwf	X1
	movlw	3
	movwf	X2
SysDoLoop_S1		
	call	FN_LARGER
	movf	LARGER,W
	sublw	3
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:45: VALUE = VALUE / 2
	movf	VALUE,W
	movwf	SysTemp1
	bcf	STATUS,C
	rrf	SysTemp1,F
	movf	SysTemp1,W
	movwf	VALUE
;prog.bas:46: HALVINGS = HALVINGS + 1
	incf	HALVINGS,F
;prog.bas:44: DO WHILE LARGER(VALUE, 3) > 3
	goto	SysFnLoop1
;prog.bas:47: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:48: BIG1 = LARGER(17, 200)
	movlw	17
	movwf	X1
	movlw	200
	movwf	X2
	call	FN_LARGER
	movf	LARGER,W
	movwf	BIG1
;prog.bas:49: BIGGEST = LARGER(BIG1, 99)
	movwf	X1
	movlw	99
	movwf	X2
	call	FN_LARGER
	movf	LARGER,W
	movwf	BIGGEST
;prog.bas:50: DO
SysDoLoop_S2		
;prog.bas:51: T = 0
	clrf	T
;prog.bas:52: LOOP UNTIL TICK = 3
	call	FN_TICK
	movlw	3
	subwf	TICK,W
	btfss	STATUS, Z
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:53: IF SQUARE(3) = 9 THEN NEXTVAL = TICK
	movlw	3
	movwf	N
	call	FN_SQUARE
	movlw	9
	subwf	SQUARE,W
	btfss	STATUS, Z
	goto	ENDIF3
	call	FN_TICK
	movf	TICK,W
	movwf	NEXTVAL
ENDIF3		
;prog.bas:55: LEVEL = 0
	clrf	LEVEL
;prog.bas:56: WAIT UNTIL NEXTUP(7) > 40
SysFnLoop2		
	movlw	7
	movwf	STEPV
SysDoLoop_S3		
;FN_NEXTUP stands here, in place of its only call:
;prog.bas:20: FUNCTION NEXTUP(STEPV)
FN_NEXTUP		
;prog.bas:21: LEVEL = LEVEL + STEPV
	movf	STEPV,W
	addwf	LEVEL,F
;prog.bas:22: NEXTUP = LEVEL
	movf	LEVEL,W
	movwf	NEXTUP
;prog.bas:56: WAIT UNTIL NEXTUP(7) > 40
	sublw	40
	btfss	STATUS, C
	goto	SysDoLoop_E3
	goto	SysFnLoop2
	goto	SysDoLoop_S3
SysDoLoop_E3		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:15: FUNCTION LARGER(X1, X2)
FN_LARGER		
;prog.bas:16: LARGER = X1
	movf	X1,W
	movwf	LARGER
;prog.bas:17: IF X2 > X1 THEN LARGER = X2
	movf	X2,W
	subwf	X1,W
	btfsc	STATUS, C
	goto	ENDIF4
	movf	X2,W
	movwf	LARGER
ENDIF4		
	return	
		
;********************************************************************************
		
		
;prog.bas:11: FUNCTION SQUARE(N)
FN_SQUARE		
;prog.bas:12: SQUARE = N * N
	movf	N,W
	movwf	SysCalcTempA
	movf	N,W
	movwf	SysCalcTempB
;SYSMULTSUBLOOP stands here, in place of its only call:
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SysCalcTempX
SYSMULTLOOPSTEP		
	movf	SysCalcTempA,0
	bcf	STATUS,0
	rrf	SysCalcTempB,1
	btfsc	STATUS,0
	addwf	SysCalcTempX,1
	addwf	SysCalcTempA,1
	movf	SysCalcTempB,1
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
;prog.bas:12: SQUARE = N * N
	movf	SysCalcTempX,W
	movwf	SQUARE
	return	
		
;********************************************************************************
		
;prog.bas:25: FUNCTION TICK
FN_TICK		
;prog.bas:26: COUNTER = COUNTER + 1
	incf	COUNTER,F
;prog.bas:27: TICK = COUNTER
	movf	COUNTER,W
	movwf	TICK
	return	
		
;********************************************************************************
		
		

 END
