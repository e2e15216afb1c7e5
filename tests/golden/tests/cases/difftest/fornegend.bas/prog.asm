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
LI2	equ	32
RUNS	equ	33
SysCalcTempA	equ	34
SysCalcTempB	equ	35
SysCalcTempX	equ	36
SysIFTemp	equ	37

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
;prog.bas:9: RUNS = 0
	clrf	RUNS
;prog.bas:10: FOR LI2 = 0x18 TO -51
	movlw	25
	movwf	LI2
SysForLoop1		
	movlw	1
	subwf	LI2,F
;prog.bas:11: RUNS = RUNS + 1
	incf	RUNS,F
;prog.bas:12: NEXT
	movf	LI2,W
	movwf	SysCalcTempA
	movlw	205
	movwf	SysCalcTempB
	call	SYSCOMPMORETHAN
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop1
;prog.bas:13: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
