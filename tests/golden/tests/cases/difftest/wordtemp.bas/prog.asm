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
BV3	equ	33
BV4	equ	34
FNR1	equ	35
FNR1P1	equ	36
FNR1P2	equ	37
FNR1P2_H	equ	38
FNR1_H	equ	39
IX1	equ	40
IX2	equ	41
RBAR1_1	equ	42
SysArrayTemp1	equ	43
SYSCALCTEMPA	equ	44
SYSCALCTEMPA_H	equ	45
SYSCALCTEMPB	equ	46
SYSCALCTEMPB_H	equ	47
SYSCALCTEMPX	equ	48
SYSCALCTEMPX_H	equ	49
SysTemp1	equ	50
SysTemp1_H	equ	51
WV1	equ	52
WV1_H	equ	53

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
;prog.bas:20: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:21: BV4 = 1
	movlw	1
	movwf	BV4
;prog.bas:22: IX1 = 0
	clrf	IX1
;prog.bas:23: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:24: AR1(1) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	234
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:25: BV1 = FNR1(1, 1) OR BV4
	movlw	1
	movwf	FNR1P1
	clrf	FNR1P2_H
	movlw	1
	movwf	FNR1P2
	call	FN_FNR1
	movf	FNR1,W
	iorwf	BV4,W
	movwf	SysTemp1
	movf	FNR1_H,W
	iorlw	0
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	BV1
;prog.bas:26: WV1 = 1 > BV4
	movlw	1
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movf	BV4,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	WV1
	movwf	WV1_H
;prog.bas:27: RBAR1_1 = AR1(1)
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
;prog.bas:28: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:30: FUNCTION FNR1(FNR1P1, FNR1P2 AS WORD)
FN_FNR1		
;prog.bas:31: FNR1 = 1
	clrf	FNR1_H
	movlw	1
	movwf	FNR1
	return	
		
;********************************************************************************
		
;compare.h:121: SUB SysCompMoreThan16
SYSCOMPMORETHAN16		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	btfss	STATUS,2
	goto	SYSCOMPGT16DONE
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPGT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
