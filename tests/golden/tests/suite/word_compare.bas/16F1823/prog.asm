;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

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
SYSCALCTEMPA	equ	49
SYSCALCTEMPA_H	equ	50
SYSCALCTEMPB	equ	51
SYSCALCTEMPB_H	equ	52
SYSCALCTEMPX	equ	53
SYSCALCTEMPX_H	equ	54
SysIFTemp	equ	55
SysTemp1	equ	56
SysTemp1_H	equ	57
TIMES	equ	58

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELC
	banksel	STATUS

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
	movf	BIG,W
	movwf	SYSCALCTEMPA_H
	movf	BIG_H,W
	movwf	SYSCALCTEMPA
	movf	SMALL,W
	movwf	SYSCALCTEMPB_H
	movf	SMALL_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF1		
;prog.bas:23: IF SMALL > BIG THEN RESULTS = RESULTS OR 2
	movf	SMALL,W
	movwf	SYSCALCTEMPA_H
	movf	SMALL_H,W
	movwf	SYSCALCTEMPA
	movf	BIG,W
	movwf	SYSCALCTEMPB_H
	movf	BIG_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	2
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF2		
;prog.bas:24: IF SMALL < BIG THEN RESULTS = RESULTS OR 4
	movf	SMALL,W
	movwf	SYSCALCTEMPA_H
	movf	SMALL_H,W
	movwf	SYSCALCTEMPA
	movf	BIG,W
	movwf	SYSCALCTEMPB_H
	movf	BIG_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	4
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF3		
;prog.bas:25: IF BIG <> 1000 THEN RESULTS = RESULTS OR 8
	movf	BIG,W
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB
	movf	BIG_H,W
	movwf	SYSCALCTEMPA_H
	movlw	3
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF4
	movlw	8
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF4		
;prog.bas:26: IF BIG = 1000 THEN RESULTS = RESULTS OR 16
	movf	BIG,W
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB
	movf	BIG_H,W
	movwf	SYSCALCTEMPA_H
	movlw	3
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF5
	movlw	16
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF5		
;prog.bas:27: IF SMALL <= 998 THEN RESULTS = RESULTS OR 64
	movf	SMALL,W
	movwf	SYSCALCTEMPA_H
	movf	SMALL_H,W
	movwf	SYSCALCTEMPA
	movlw	230
	movwf	SYSCALCTEMPB_H
	movlw	3
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF6
	movlw	64
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF6		
;prog.bas:28: IF SMALL >= 999 THEN RESULTS = RESULTS OR 32
	movf	SMALL,W
	movwf	SYSCALCTEMPA_H
	movf	SMALL_H,W
	movwf	SYSCALCTEMPA
	movlw	231
	movwf	SYSCALCTEMPB_H
	movlw	3
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF7
	movlw	32
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF7		
;prog.bas:29: IF BIG >= 1001 THEN RESULTS = RESULTS OR 64
	movf	BIG,W
	movwf	SYSCALCTEMPA_H
	movf	BIG_H,W
	movwf	SYSCALCTEMPA
	movlw	233
	movwf	SYSCALCTEMPB_H
	movlw	3
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF8
	movlw	64
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF8		
;prog.bas:30: IF SMALL <= BIG THEN RESULTS = RESULTS OR 128
	movf	SMALL,W
	movwf	SYSCALCTEMPA_H
	movf	SMALL_H,W
	movwf	SYSCALCTEMPA
	movf	BIG,W
	movwf	SYSCALCTEMPB_H
	movf	BIG_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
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
	movf	LOW1,W
	movwf	SYSCALCTEMPA_H
	movf	LOW1_H,W
	movwf	SYSCALCTEMPA
	movf	HIGH1,W
	movwf	SYSCALCTEMPB_H
	movf	HIGH1_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	MORE,F
;prog.bas:36: HIGH1 = 0x1235
	movlw	18
	movwf	HIGH1_H
	movlw	53
	movwf	HIGH1
;prog.bas:37: IF HIGH1 > LOW1 THEN MORE = MORE + 1
	movf	HIGH1,W
	movwf	SYSCALCTEMPA_H
	movf	HIGH1_H,W
	movwf	SYSCALCTEMPA
	movf	LOW1,W
	movwf	SYSCALCTEMPB_H
	movf	LOW1_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	MORE,F
;prog.bas:38: IF HIGH1 = LOW1 THEN MORE = MORE + 10
	movf	HIGH1,W
	movwf	SYSCALCTEMPA
	movf	LOW1,W
	movwf	SYSCALCTEMPB
	movf	HIGH1_H,W
	movwf	SYSCALCTEMPA_H
	movf	LOW1_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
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
	movlw	1
	addwf	N,W
	movwf	SysTemp1
	movlw	0
	addwfc	N_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	N
	movf	SysTemp1_H,W
	movwf	N_H
;prog.bas:42: LOOPS = LOOPS + 1
	incf	LOOPS,F
;prog.bas:43: LOOPSW = LOOPSW + 1
	movlw	1
	addwf	LOOPSW,W
	movwf	SysTemp1
	movlw	0
	addwfc	LOOPSW_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	LOOPSW
	movf	SysTemp1_H,W
	movwf	LOOPSW_H
;prog.bas:44: NEXT
	movf	N,W
	movwf	SYSCALCTEMPA_H
	movf	N_H,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop1
;prog.bas:45: STEPW = 0
	clrf	STEPW_H
	clrf	STEPW
;prog.bas:46: TIMES = 0
	clrf	TIMES
;prog.bas:47: DO WHILE STEPW < 5000
SysDoLoop_S1		
	movf	STEPW,W
	movwf	SYSCALCTEMPA_H
	movf	STEPW_H,W
	movwf	SYSCALCTEMPA
	movlw	136
	movwf	SYSCALCTEMPB_H
	movlw	19
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:48: STEPW = STEPW + 700
	movlw	188
	addwf	STEPW,W
	movwf	SysTemp1
	movlw	2
	addwfc	STEPW_H,W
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
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:78: SUB SysCompEqual16
SYSCOMPEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:193: SUB SysCompLessOrEqual16Enh
SYSCOMPLESSOREQUAL16ENH		
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
	movf	SYSCALCTEMPA,0
	subwfb	SYSCALCTEMPB,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:169: SUB SysCompLessThan16Enh
SYSCOMPLESSTHAN16ENH		
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
	movf	SYSCALCTEMPB,0
	subwfb	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:205: SUB SysCompMoreOrEqual16Enh
SYSCOMPMOREOREQUAL16ENH		
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
	movf	SYSCALCTEMPB,0
	subwfb	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:181: SUB SysCompMoreThan16Enh
SYSCOMPMORETHAN16ENH		
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
	movf	SYSCALCTEMPA,0
	subwfb	SYSCALCTEMPB,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:92: SUB SysCompNotEqual16
SYSCOMPNOTEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
