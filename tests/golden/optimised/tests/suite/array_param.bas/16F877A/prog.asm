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
SysArrayTemp2	equ	43
SYSCALCTEMPA	equ	44
SYSCALCTEMPA_H	equ	45
SYSCALCTEMPB	equ	46
SYSCALCTEMPB_H	equ	47
SYSCALCTEMPX	equ	48
SYSCALCTEMPX_H	equ	49
SYSDIVMULTA	equ	50
SYSDIVMULTA_H	equ	51
SYSDIVMULTB	equ	52
SYSDIVMULTB_H	equ	53
SYSDIVMULTX	equ	54
SYSDIVMULTX_H	equ	55
SysSEARCHHandler	equ	56
SysSEARCHHandler_H	equ	57
SysTARGETHandler	equ	58
SysTARGETHandler_H	equ	59
SysTemp1	equ	60
SysTemp1_H	equ	61
SysTemp2	equ	62
SysTemp2_H	equ	63
TOTAL	equ	64
TOTAL_H	equ	65
VALUE	equ	66
WHERE	equ	67

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	bcf	STATUS,RP0

;********************************************************************************

;Start of the main program
;prog.bas:35: READINGS(1) = 12
	movlw	12
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	233
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:36: READINGS(2) = 30
	movlw	30
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	234
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:37: READINGS(3) = 7
	movlw	7
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	235
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:38: READINGS(4) = 45
	movlw	45
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	236
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:39: READINGS(5) = 44
	movlw	44
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	237
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:40: READINGS(6) = 3
	movlw	3
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	238
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:41: LARGEST READINGS, BIGA, PLACEA
	movlw	232
	movwf	SysSEARCHHandler
	bsf	SysSEARCHHandler_H,0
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
	bsf	SysTARGETHandler_H,0
	movlw	10
	movwf	START
	movwf	STEPSIZE
	call	FILLUP 
;prog.bas:43: FIRSTB = OTHERS(1)
	movlw	225
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	FIRSTB
;prog.bas:44: LARGEST OTHERS, BIGB, PLACEB
	movlw	224
	movwf	SysSEARCHHandler
	bsf	SysSEARCHHandler_H,0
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
	movlw	232
	movwf	SysTemp1
	movf	J,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	224
	movwf	SysTemp1
	movf	J,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysArrayTemp2,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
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
	movf	VALUE,W
	movwf	SysArrayTemp1
	movf	K,W
	addwf	SysTARGETHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysTARGETHandler_H,0
	bsf	STATUS, IRP
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:20: VALUE = VALUE + STEPSIZE
	movf	STEPSIZE,W
	addwf	VALUE,F
;prog.bas:21: NEXT
	movlw	6
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
	return	
		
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
	bcf	STATUS, IRP
	btfsc	SysSEARCHHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	subwf	BEST,W
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:29: BEST = SEARCH(K)
	movf	K,W
	addwf	SysSEARCHHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSEARCHHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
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
