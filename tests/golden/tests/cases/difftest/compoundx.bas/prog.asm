;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
BV4	equ	12
IX1	equ	13
IX2	equ	14
RBAR1_3	equ	15
SysArrayTemp1	equ	16
SysCalcTempA	equ	17
SysCalcTempB	equ	18
SysCalcTempX	equ	19
SysTemp1	equ	20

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

;********************************************************************************

;Start of the main program
;prog.bas:11: BV4 = 2
	movlw	2
	movwf	BV4
;prog.bas:12: IX1 = 1
	movlw	1
	movwf	IX1
;prog.bas:13: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:14: AR1(3) = 1
	movlw	1
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	76
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:15: BV4 += 1 > IX2
	movlw	1
	movwf	SysCalcTempA
	movf	IX2,W
	movwf	SysCalcTempB
	call	SYSCOMPMORETHAN
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	addwf	BV4,F
;prog.bas:16: RBAR1_3 = AR1(3)
	movlw	76
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_3
;prog.bas:17: END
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
