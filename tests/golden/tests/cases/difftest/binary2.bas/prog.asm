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
BV1	equ	32
BV2	equ	33
IX1	equ	34
SysCalcTempA	equ	35
SysCalcTempB	equ	36
SysCalcTempX	equ	37
SysTemp1	equ	38
SysTemp2	equ	39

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
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:12: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:13: BV2 = 1
	movlw	1
	movwf	BV2
;prog.bas:14: IX1 = 1
	movlw	1
	movwf	IX1
;prog.bas:15: BV1 = b'00001011' <= (BV1 AND b'00000000')
	clrf	SysTemp1
	movf	BV1,W
	andwf	SysTemp1,W
	movwf	SysTemp2
	movlw	11
	movwf	SysCalcTempA
	movf	SysTemp2,W
	movwf	SysCalcTempB
	call	SYSCOMPLESSOREQUAL
	movf	SysCalcTempX,W
	movwf	BV1
;prog.bas:16: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:58: SUB SysCompLessOrEqual
SYSCOMPLESSOREQUAL		
	movf	SysCalcTempA,0
	subwf	SysCalcTempB,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************

 END
