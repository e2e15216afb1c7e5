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
BEST_H	equ	33
BIG	equ	34
FOUNDLOW	equ	35
FOUNDLOW_H	equ	36
I	equ	37
K	equ	38
LOWEST	equ	39
LOWEST_H	equ	40
NEG	equ	41
SUML	equ	42
SUML_E	equ	43
SUML_H	equ	44
SUML_U	equ	45
SUMS	equ	46
SUMS_H	equ	47
SYSARRAYINT1	equ	48
SYSARRAYINT1_H	equ	49
SYSARRAYINT2	equ	50
SYSARRAYINT2_H	equ	51
SYSARRAYLONG1	equ	52
SYSARRAYLONG1_E	equ	53
SYSARRAYLONG1_H	equ	54
SYSARRAYLONG1_U	equ	55
SYSARRAYLONG2	equ	56
SYSARRAYLONG2_E	equ	57
SYSARRAYLONG2_H	equ	58
SYSARRAYLONG2_U	equ	59
SysCalcTempA	equ	60
SysCalcTempA_E	equ	61
SysCalcTempA_H	equ	62
SysCalcTempA_U	equ	63
SysCalcTempB	equ	64
SysCalcTempB_E	equ	65
SysCalcTempB_H	equ	66
SysCalcTempB_U	equ	67
SysCalcTempX	equ	68
SysCalcTempX_E	equ	69
SysCalcTempX_H	equ	70
SysCalcTempX_U	equ	71
SYSDIVLOOP	equ	72
SysVALUESHandler	equ	73
SysVALUESHandler_H	equ	74
SysWideTemp1	equ	75
SysWideTemp1_E	equ	76
SysWideTemp1_H	equ	77
SysWideTemp1_U	equ	78
SysWideTemp2	equ	79
SysWideTemp2_H	equ	80

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:25: S(0) = -300
	movlw	212
	movwf	SYSARRAYINT1
	movlw	254
	movwf	SYSARRAYINT1_H
	movlw	212
	movwf	FSR
	movf	SYSARRAYINT1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYINT1_H,W
	movwf	INDF
;prog.bas:26: FOR I = 1 TO 4
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:27: S(I) = S(I - 1) + 150
	bcf	STATUS, C
	rlf	I,W
	addlw	210
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYINT2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYINT2_H
	movf	SYSARRAYINT2,W
	movwf	SysWideTemp1
	movf	SYSARRAYINT2_H,W
	movwf	SysWideTemp1_H
	movlw	150
	addwf	SysWideTemp1,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	SYSARRAYINT1
	movf	SysWideTemp1_H,W
	movwf	SYSARRAYINT1_H
	bcf	STATUS, C
	rlf	I,W
	addlw	212
	movwf	FSR
	movf	SYSARRAYINT1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYINT1_H,W
	movwf	INDF
;prog.bas:28: NEXT
	movlw	4
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:29: NEG = 0
	clrf	NEG
;prog.bas:30: FOR I = 0 TO 4
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:31: IF S(I) < 0 THEN NEG = NEG + 1
	bcf	STATUS, C
	rlf	I,W
	addlw	212
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYINT1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYINT1_H
	movf	SYSARRAYINT1,W
	movwf	SysWideTemp1
	movf	SYSARRAYINT1_H,W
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
	incf	NEG,F
;prog.bas:32: NEXT
	movlw	4
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:33: SUMS = 0
	clrf	SUMS
	clrf	SUMS_H
;prog.bas:34: FOR I = 0 TO 4
	movlw	255
	movwf	I
SysForLoop3		
	incf	I,F
;prog.bas:35: SUMS = SUMS + S(I)
	bcf	STATUS, C
	rlf	I,W
	addlw	212
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYINT1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYINT1_H
	movf	SYSARRAYINT1,W
	addwf	SUMS,F
	movf	SYSARRAYINT1_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SUMS_H,F
;prog.bas:36: NEXT
	movlw	4
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:37: L(0) = 100000
	movlw	160
	movwf	SYSARRAYLONG1
	movlw	134
	movwf	SYSARRAYLONG1_H
	movlw	1
	movwf	SYSARRAYLONG1_U
	clrf	SYSARRAYLONG1_E
	movlw	223
	movwf	FSR
	movf	SYSARRAYLONG1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_H,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_U,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_E,W
	movwf	INDF
;prog.bas:38: FOR I = 1 TO 3
	clrf	I
SysForLoop4		
	incf	I,F
;prog.bas:39: L(I) = L(I - 1) * 3
	bcf	STATUS, C
	rlf	I,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR,W
	addlw	219
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYLONG2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG2_H
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG2_U
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG2_E
	movf	SYSARRAYLONG2,W
	movwf	SysCalcTempA
	movf	SYSARRAYLONG2_H,W
	movwf	SysCalcTempA_H
	movf	SYSARRAYLONG2_U,W
	movwf	SysCalcTempA_U
	movf	SYSARRAYLONG2_E,W
	movwf	SysCalcTempA_E
	movlw	3
	movwf	SysCalcTempB
	clrf	SysCalcTempB_H
	clrf	SysCalcTempB_U
	clrf	SysCalcTempB_E
;SYSMULTSUB32 stands here, in place of its only call:
;longmath.h:38: SUB SysMultSub32
SYSMULTSUB32		
	clrf	SysCalcTempX
	clrf	SysCalcTempX_H
	clrf	SysCalcTempX_U
	clrf	SysCalcTempX_E
SYSMULT32BYTE		
	movf	SysCalcTempB,0
	iorwf	SysCalcTempB_H,0
	iorwf	SysCalcTempB_U,0
	iorwf	SysCalcTempB_E,0
	btfsc	STATUS,2
	goto	SYSMULT32DONE
	movlw	8
	movwf	SYSDIVLOOP
SYSMULT32STEP		
	rrf	SysCalcTempB,1
	btfss	STATUS,0
	goto	SYSMULT32SHIFT
	movf	SysCalcTempA,0
	addwf	SysCalcTempX,1
	movf	SysCalcTempA_H,0
	btfsc	STATUS,0
	incfsz	SysCalcTempA_H,0
	addwf	SysCalcTempX_H,1
	movf	SysCalcTempA_U,0
	btfsc	STATUS,0
	incfsz	SysCalcTempA_U,0
	addwf	SysCalcTempX_U,1
	movf	SysCalcTempA_E,0
	btfsc	STATUS,0
	incfsz	SysCalcTempA_E,0
	addwf	SysCalcTempX_E,1
	bcf	STATUS,0
SYSMULT32SHIFT		
	rlf	SysCalcTempA,1
	rlf	SysCalcTempA_H,1
	rlf	SysCalcTempA_U,1
	rlf	SysCalcTempA_E,1
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT32STEP
	movf	SysCalcTempB_H,0
	movwf	SysCalcTempB
	movf	SysCalcTempB_U,0
	movwf	SysCalcTempB_H
	movf	SysCalcTempB_E,0
	movwf	SysCalcTempB_U
	clrf	SysCalcTempB_E
	goto	SYSMULT32BYTE
SYSMULT32DONE		
;prog.bas:39: L(I) = L(I - 1) * 3
	movf	SysCalcTempX,W
	movwf	SysWideTemp1
	movf	SysCalcTempX_H,W
	movwf	SysWideTemp1_H
	movf	SysCalcTempX_U,W
	movwf	SysWideTemp1_U
	movf	SysCalcTempX_E,W
	movwf	SysWideTemp1_E
	movf	SysWideTemp1,W
	movwf	SYSARRAYLONG1
	movf	SysWideTemp1_H,W
	movwf	SYSARRAYLONG1_H
	movf	SysWideTemp1_U,W
	movwf	SYSARRAYLONG1_U
	movf	SysWideTemp1_E,W
	movwf	SYSARRAYLONG1_E
	bcf	STATUS, C
	rlf	I,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR,W
	addlw	223
	movwf	FSR
	movf	SYSARRAYLONG1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_H,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_U,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYLONG1_E,W
	movwf	INDF
;prog.bas:40: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:41: SUML = 0
	clrf	SUML
	clrf	SUML_H
	clrf	SUML_U
	clrf	SUML_E
;prog.bas:42: FOR I = 0 TO 3
	movlw	255
	movwf	I
SysForLoop5		
	incf	I,F
;prog.bas:43: SUML = SUML + L(I)
	bcf	STATUS, C
	rlf	I,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR,W
	addlw	223
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYLONG1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_H
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_U
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_E
	movf	SYSARRAYLONG1,W
	addwf	SUML,F
	movf	SYSARRAYLONG1_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SUML_H,F
	movf	SYSARRAYLONG1_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SUML_U,F
	movf	SYSARRAYLONG1_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SUML_E,F
;prog.bas:44: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop5
;prog.bas:45: BIG = 0
	clrf	BIG
;prog.bas:46: IF L(3) > 2000000 THEN BIG = 1
	movlw	235
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYLONG1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_H
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_U
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYLONG1_E
	movlw	128
	movwf	SysWideTemp1
	movlw	132
	movwf	SysWideTemp1_H
	movlw	30
	movwf	SysWideTemp1_U
	clrf	SysWideTemp1_E
	movf	SYSARRAYLONG1,W
	subwf	SysWideTemp1,F
	comf	SYSARRAYLONG1_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	comf	SYSARRAYLONG1_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	comf	SYSARRAYLONG1_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	btfsc	STATUS, C
	goto	ENDIF7
	movlw	1
	movwf	BIG
ENDIF7		
;prog.bas:47: LOWEST = S(0)
	movlw	212
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYINT1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYINT1_H
	movf	SYSARRAYINT1,W
	movwf	LOWEST
	movf	SYSARRAYINT1_H,W
	movwf	LOWEST_H
;prog.bas:48: LOWESTOF S(), FOUNDLOW
	movlw	212
	movwf	SysVALUESHandler
	bcf	SysVALUESHandler_H,0
	movf	FOUNDLOW,W
	movwf	BEST
	movf	FOUNDLOW_H,W
	movwf	BEST_H
;LOWESTOF stands here, in place of its only call:
;prog.bas:18: SUB LOWESTOF(VALUES() AS INTEGER, BEST AS INTEGER)
LOWESTOF		
;prog.bas:19: BEST = VALUES(4)
	movlw	8
	addwf	SysVALUESHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYINT1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYINT1_H
	movf	SYSARRAYINT1,W
	movwf	BEST
	movf	SYSARRAYINT1_H,W
	movwf	BEST_H
;prog.bas:20: FOR K = 0 TO 3
	movlw	255
	movwf	K
SysForLoop6		
	incf	K,F
;prog.bas:21: IF VALUES(K) < BEST THEN BEST = VALUES(K)
	bcf	STATUS, C
	rlf	K,W
	addwf	SysVALUESHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYINT1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYINT1_H
	movf	SYSARRAYINT1,W
	movwf	SysWideTemp1
	movf	SYSARRAYINT1_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movf	BEST,W
	movwf	SysWideTemp2
	movf	BEST_H,W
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
	goto	ENDIF8
	bcf	STATUS, C
	rlf	K,W
	addwf	SysVALUESHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYINT1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYINT1_H
	movf	SYSARRAYINT1,W
	movwf	BEST
	movf	SYSARRAYINT1_H,W
	movwf	BEST_H
ENDIF8		
;prog.bas:22: NEXT
	movlw	3
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop6
;prog.bas:48: LOWESTOF S(), FOUNDLOW
	movf	BEST,W
	movwf	FOUNDLOW
	movf	BEST_H,W
	movwf	FOUNDLOW_H
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		

 END
