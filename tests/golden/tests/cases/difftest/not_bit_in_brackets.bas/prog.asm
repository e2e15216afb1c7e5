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
BV3	equ	34
R1	equ	35
SYSCALCTEMPA	equ	36
SYSCALCTEMPA_H	equ	37
SYSCALCTEMPB	equ	38
SYSCALCTEMPB_H	equ	39
SYSCALCTEMPX	equ	40
SYSCALCTEMPX_H	equ	41
SysIFTemp	equ	42
SysTemp1	equ	43
SysTemp2	equ	44
WV2	equ	45
WV2_H	equ	46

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
;prog.bas:9: BV2 = 234
	movlw	234
	movwf	BV2
;prog.bas:10: WV2 = NOT (BV2.4)
	clrf	WV2
	btfss	BV2,4
	incf	WV2,F
	clrf	WV2_H
;prog.bas:11: BV1 = NOT ((BV2.1))
	clrf	SysTemp1
	btfss	BV2,1
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	BV1
;prog.bas:12: BV3 = (NOT (BV2.0)) AND 1
	clrf	SysTemp1
	btfss	BV2,0
	incf	SysTemp1,F
	movlw	1
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	BV3
;prog.bas:13: R1 = 0
	clrf	R1
;prog.bas:14: IF NOT (BV2.4) = 1 THEN R1 = 1
	clrf	SysTemp1
	btfsc	BV2,4
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	comf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	R1
ENDIF1		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
