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
A	equ	32
BUMPED	equ	33
BV	equ	34
COMPARED	equ	35
INBRACKETS	equ	36
NOTTRUE	equ	37
PAIRED	equ	38
S1	equ	39
S2	equ	40
SCALED	equ	41
SHOWN	equ	42
SV	equ	43
SysCalcTempA	equ	44
SysCalcTempB	equ	45
SysCalcTempX	equ	46
SysTemp1	equ	47
SysTemp2	equ	48

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:23: A = 4
	movlw	4
	movwf	A
;prog.bas:24: CALL SHOW((A + 1))
	movlw	1
	addwf	A,W
	movwf	SV
	call	SHOW
;prog.bas:25: INBRACKETS = SHOWN
	movf	SHOWN,W
	movwf	INBRACKETS
;prog.bas:26: SHOW A > 2
	movf	A,W
	movwf	SysCalcTempA
	movlw	2
	movwf	SysCalcTempB
;SYSCOMPMORETHAN stands here, in place of its only call:
;compare.h:48: SUB SysCompMoreThan
SYSCOMPMORETHAN		
	movf	SysCalcTempA,0
	subwf	SysCalcTempB,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SysCalcTempX
;prog.bas:26: SHOW A > 2
	movwf	SV
	call	SHOW 
;prog.bas:27: COMPARED = SHOWN
	movf	SHOWN,W
	movwf	COMPARED
;prog.bas:28: SHOW A = 5
	movf	A,W
	movwf	SysCalcTempA
	movlw	5
	movwf	SysCalcTempB
	call	SYSCOMPEQUAL
	movf	SysCalcTempX,W
	movwf	SV
	call	SHOW 
;prog.bas:29: NOTTRUE = SHOWN
	movf	SHOWN,W
	movwf	NOTTRUE
;prog.bas:30: SHOW (A + 2) * 2
	movlw	2
	addwf	A,W
	movwf	SysTemp1
	movwf	SysTemp2
	bcf	STATUS,C
	rlf	SysTemp2,F
	movf	SysTemp2,W
	movwf	SV
	call	SHOW 
;prog.bas:31: SCALED = SHOWN
	movf	SHOWN,W
	movwf	SCALED
;prog.bas:32: SHOWPAIR (A + 1), A = 4
	movlw	1
	addwf	A,W
	movwf	S1
	movf	A,W
	movwf	SysCalcTempA
	movlw	4
	movwf	SysCalcTempB
	call	SYSCOMPEQUAL
	movf	SysCalcTempX,W
	movwf	S2
;SHOWPAIR stands here, in place of its only call:
;prog.bas:17: SUB SHOWPAIR(S1, S2)
SHOWPAIR		
;prog.bas:18: PAIRED = S1 + S2
	movf	S2,W
	addwf	S1,W
	movwf	PAIRED
;prog.bas:33: BUMPED = 9
	movlw	9
	movwf	BUMPED
;prog.bas:34: BUMP BUMPED
	movwf	BV
;BUMP stands here, in place of its only call:
;prog.bas:20: SUB BUMP(BV)
BUMP		
;prog.bas:21: BV = BV + 1
	incf	BV,F
;prog.bas:34: BUMP BUMPED
	movf	BV,W
	movwf	BUMPED
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
;prog.bas:14: SUB SHOW(SV)
SHOW		
;prog.bas:15: SHOWN = SV
	movf	SV,W
	movwf	SHOWN
	return	
		
;********************************************************************************
		
		
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		

 END
