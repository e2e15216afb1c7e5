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
BV1	equ	32
BV2	equ	33
BV3	equ	34
IX1	equ	35
IX2	equ	36
LW1	equ	37
LW1_H	equ	38
RBAR1_1	equ	39
RBAR1_2	equ	40
SysArrayTemp1	equ	41
SYSCALCTEMPA	equ	42
SYSCALCTEMPA_H	equ	43
SYSCALCTEMPB	equ	44
SYSCALCTEMPB_H	equ	45
SYSCALCTEMPX	equ	46
SYSCALCTEMPX_H	equ	47
SysIFTemp	equ	48
SysTemp1	equ	49
SysTemp1_H	equ	50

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
;prog.bas:17: BV2 = 1
	movlw	1
	movwf	BV2
;prog.bas:18: IX1 = 1
	movlw	1
	movwf	IX1
;prog.bas:19: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:20: AR1(2) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	75
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:21: BV1 = AR1(2)
	movlw	75
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	BV1
;prog.bas:22: AR1(IX2) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	73
	movwf	SysTemp1
	movf	IX2,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:23: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:24: FOR LW1 = b'0000000111011100' TO 0x1DB
	movlw	221
	movwf	LW1
	movlw	1
	movwf	LW1_H
SysForLoop1		
	bcf	STATUS, C
	movlw	1
	subwf	LW1,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	LW1_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	LW1
	movf	SysTemp1_H,W
	movwf	LW1_H
;prog.bas:25: NEXT
	movf	LW1,W
	movwf	SYSCALCTEMPA_H
	movf	LW1_H,W
	movwf	SYSCALCTEMPA
	movlw	219
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop1
;prog.bas:26: RBAR1_1 = AR1(1)
	movlw	74
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
;prog.bas:27: RBAR1_2 = AR1(2)
	movlw	75
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_2
;prog.bas:28: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
