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
BEST	equ	32
BIGA	equ	33
BIGB	equ	34
FIRSTB	equ	35
J	equ	36
K	equ	37
PLACEA	equ	38
PLACEB	equ	39
START	equ	40
STEPSIZE	equ	41
SysArrayTemp1	equ	42
SysSEARCHHandler	equ	43
SysSEARCHHandler_H	equ	44
SysTARGETHandler	equ	45
SysTARGETHandler_H	equ	46
SysTemp1	equ	47
SysTemp1_H	equ	48
TOTAL	equ	51
TOTAL_H	equ	52
VALUE	equ	53
WHERE	equ	54

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:35: READINGS(1) = 12
	movlw	233
	movwf	FSR
	movlw	12
	movwf	INDF
;prog.bas:36: READINGS(2) = 30
	incf	FSR,F
	movlw	30
	movwf	INDF
;prog.bas:37: READINGS(3) = 7
	incf	FSR,F
	movlw	7
	movwf	INDF
;prog.bas:38: READINGS(4) = 45
	incf	FSR,F
	movlw	45
	movwf	INDF
;prog.bas:39: READINGS(5) = 44
	incf	FSR,F
	movlw	44
	movwf	INDF
;prog.bas:40: READINGS(6) = 3
	incf	FSR,F
	movlw	3
	movwf	INDF
;prog.bas:41: LARGEST READINGS, BIGA, PLACEA
	movlw	232
	movwf	SysSEARCHHandler
	bcf	SysSEARCHHandler_H,0
	movf	BIGA,W
	movwf	BEST
	movf	PLACEA,W
	movwf	WHERE
	call	LARGEST 
	movf	WHERE,W
	movwf	PLACEA
	movf	BEST,W
	movwf	BIGA
;prog.bas:42: FILLUP OTHERS, 10, 10
	movlw	224
	movwf	SysTARGETHandler
	bcf	SysTARGETHandler_H,0
	movlw	10
	movwf	START
	movwf	STEPSIZE
;FILLUP stands here, in place of its only call:
;prog.bas:16: SUB FILLUP(TARGET(), START, STEPSIZE)
FILLUP		
;prog.bas:17: VALUE = START
	movf	START,W
	movwf	VALUE
;prog.bas:18: FOR K = 1 TO 6
	clrf	K
SysForLoop2		
	incf	K,F
;prog.bas:19: TARGET(K) = VALUE
	movf	K,W
	addwf	SysTARGETHandler,W
	movwf	FSR
	movf	VALUE,W
	movwf	INDF
;prog.bas:20: VALUE = VALUE + STEPSIZE
	movf	STEPSIZE,W
	addwf	VALUE,F
;prog.bas:21: NEXT
	movlw	6
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:43: FIRSTB = OTHERS(1)
	movlw	225
	movwf	FSR
	movf	INDF,W
	movwf	FIRSTB
;prog.bas:44: LARGEST OTHERS, BIGB, PLACEB
	movlw	224
	movwf	SysSEARCHHandler
	bcf	SysSEARCHHandler_H,0
	movf	BIGB,W
	movwf	BEST
	movf	PLACEB,W
	movwf	WHERE
	call	LARGEST 
	movf	WHERE,W
	movwf	PLACEB
	movf	BEST,W
	movwf	BIGB
;prog.bas:45: TOTAL = 0
	clrf	TOTAL_H
	clrf	TOTAL
;prog.bas:46: FOR J = 1 TO 6
	clrf	J
SysForLoop1		
	incf	J,F
;prog.bas:47: TOTAL = TOTAL + READINGS(J) + OTHERS(J)
	movf	J,W
	addlw	232
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	248
	addwf	FSR,F
	movf	SysArrayTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	INDF,W
	addwf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:48: NEXT
	movlw	6
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
;prog.bas:24: SUB LARGEST(SEARCH(), BEST, WHERE)
LARGEST		
;prog.bas:25: BEST = 0
	clrf	BEST
;prog.bas:26: WHERE = 0
	clrf	WHERE
;prog.bas:27: FOR K = 1 TO 6
	clrf	K
SysForLoop3		
	incf	K,F
;prog.bas:28: IF SEARCH(K) > BEST THEN
	movf	K,W
	addwf	SysSEARCHHandler,W
	movwf	FSR
	movf	INDF,W
	subwf	BEST,W
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:29: BEST = SEARCH(K)
	movf	K,W
	addwf	SysSEARCHHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	BEST
;prog.bas:30: WHERE = K
	movf	K,W
	movwf	WHERE
;prog.bas:31: END IF
ENDIF3		
;prog.bas:32: NEXT
	movlw	6
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
	return	
		
;********************************************************************************

 END
