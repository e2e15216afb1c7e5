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
BV1	equ	12
BV3	equ	13
BV4	equ	14
IX1	equ	15
IX2	equ	16
RBAR1_1	equ	17
SysArrayTemp1	equ	18
SysCalcTempA	equ	19
SysCalcTempB	equ	20
SysCalcTempX	equ	21
SysTemp1	equ	22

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
;prog.bas:16: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:17: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:18: IX1 = 1
	movlw	1
	movwf	IX1
;prog.bas:19: IX2 = 0
	clrf	IX2
;prog.bas:20: AR1(1) = 1
	movlw	1
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	74
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:21: BV4 = 1 >= (1 >= AR1(1))
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	1
	movwf	SysCalcTempA
	movf	SysArrayTemp1,W
	movwf	SysCalcTempB
	call	SYSCOMPMOREOREQUAL
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	1
	movwf	SysCalcTempA
	movf	SysTemp1,W
	movwf	SysCalcTempB
	call	SYSCOMPMOREOREQUAL
	movf	SysCalcTempX,W
	movwf	BV4
;prog.bas:22: BV3.6 = 1
	bsf	BV3,6
;prog.bas:23: RBAR1_1 = AR1(1)
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
;prog.bas:24: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:68: SUB SysCompMoreOrEqual
SYSCOMPMOREOREQUAL		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************

 END
