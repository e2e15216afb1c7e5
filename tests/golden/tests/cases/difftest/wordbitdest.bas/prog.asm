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
BV4	equ	34
RBAR1_2	equ	35
SysArrayTemp1	equ	36
SYSCALCTEMPA	equ	37
SYSCALCTEMPA_H	equ	38
SYSCALCTEMPB	equ	39
SYSCALCTEMPB_H	equ	40
SYSCALCTEMPX	equ	41
SYSCALCTEMPX_H	equ	42
SysIFTemp	equ	43
SysTemp1	equ	44
WV3	equ	45
WV3_H	equ	46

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
;prog.bas:13: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:14: BV2 = 1
	movlw	1
	movwf	BV2
;prog.bas:15: BV4 = 1
	movlw	1
	movwf	BV4
;prog.bas:16: AR1(2) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	235
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:17: IF 1 < BV1 THEN
	movlw	1
	movwf	SysIFTemp
	movf	BV1,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF1
;prog.bas:18: WV3.1 = 1 > BV1
	movlw	1
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movf	BV1,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	WV3,1
	btfss	STATUS, Z
	bsf	WV3,1
;prog.bas:19: END IF
ENDIF1		
;prog.bas:20: RBAR1_2 = AR1(2)
	movlw	235
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_2
;prog.bas:21: END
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
