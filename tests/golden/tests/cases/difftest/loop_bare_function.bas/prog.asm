;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
CALLS	equ	32
COUNTED	equ	33
DC1	equ	34
DC2	equ	35
DC3	equ	36
N	equ	37
SysCalcTempA	equ	38
SysCalcTempB	equ	39
SysCalcTempX	equ	40
SysIFTemp	equ	41
SysTemp1	equ	42
SysTemp2	equ	43
SysTemp3	equ	44
TWICE	equ	45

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
	movlw	7
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:9: CALLS = 0
	clrf	CALLS
;prog.bas:10: DC1 = 0
	clrf	DC1
;prog.bas:11: DO UNTIL DC1 > 2 OR COUNTED = 0
SysFnLoop1		
SysDoLoop_S1		
	call	FN_COUNTED
	movf	DC1,W
	movwf	SysCalcTempA
	movlw	2
	movwf	SysCalcTempB
	call	SYSCOMPMORETHAN
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movf	COUNTED,W
	movwf	SysCalcTempA
	clrf	SysCalcTempB
	call	SYSCOMPEQUAL
	movf	SysCalcTempX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:12: DC1 = DC1 + 1
	incf	DC1,F
;prog.bas:11: DO UNTIL DC1 > 2 OR COUNTED = 0
	goto	SysFnLoop1
;prog.bas:13: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:14: DC2 = 0
	clrf	DC2
;prog.bas:15: WHILE DC2 < 2 AND COUNTED
SysFnLoop2		
SysDoLoop_S2		
	call	FN_COUNTED
	movf	DC2,W
	movwf	SysCalcTempA
	movlw	2
	movwf	SysCalcTempB
	call	SYSCOMPLESSTHAN
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	andwf	COUNTED,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E2
;prog.bas:16: DC2 = DC2 + 1
	incf	DC2,F
;prog.bas:15: WHILE DC2 < 2 AND COUNTED
	goto	SysFnLoop2
;prog.bas:17: WEND
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:18: DC3 = 0
	clrf	DC3
;prog.bas:19: DO WHILE DC3 < 2 AND COUNTED + TWICE(1) > 0
SysFnLoop3		
	call	FN_COUNTED
	movlw	1
	movwf	N
SysDoLoop_S3		
	call	FN_TWICE
	movf	TWICE,W
	addwf	COUNTED,W
	movwf	SysTemp1
	movf	DC3,W
	movwf	SysCalcTempA
	movlw	2
	movwf	SysCalcTempB
	call	SYSCOMPLESSTHAN
	movf	SysCalcTempX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	movwf	SysCalcTempA
	clrf	SysCalcTempB
	call	SYSCOMPMORETHAN
	movf	SysCalcTempX,W
	movwf	SysTemp3
	movf	SysTemp2,W
	andwf	SysTemp3,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E3
;prog.bas:20: DC3 = DC3 + 1
	incf	DC3,F
;prog.bas:19: DO WHILE DC3 < 2 AND COUNTED + TWICE(1) > 0
	goto	SysFnLoop3
;prog.bas:21: LOOP
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:22: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:24: FUNCTION COUNTED
FN_COUNTED		
;prog.bas:25: CALLS = CALLS + 1
	incf	CALLS,F
;prog.bas:26: COUNTED = 1
	movlw	1
	movwf	COUNTED
	return	
		
;********************************************************************************
		
;prog.bas:29: FUNCTION TWICE(N)
FN_TWICE		
;prog.bas:30: TWICE = N + N
	movf	N,W
	addwf	N,W
	movwf	TWICE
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
		
;compare.h:38: SUB SysCompLessThan
SYSCOMPLESSTHAN		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
;compare.h:48: SUB SysCompMoreThan
SYSCOMPMORETHAN		
	movf	SysCalcTempA,0
	subwf	SysCalcTempB,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************

 END
