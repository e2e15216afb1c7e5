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
BV4	equ	35
FNR1	equ	36
FNR1_H	equ	37
IX1	equ	38
IX2	equ	39
LI2	equ	40
SYSCALCTEMPA	equ	41
SYSCALCTEMPA_H	equ	42
SYSCALCTEMPB	equ	43
SYSCALCTEMPB_H	equ	44
SYSCALCTEMPX	equ	45
SYSCALCTEMPX_H	equ	46
SysTemp1	equ	47
WV3	equ	48
WV3_H	equ	49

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
;prog.bas:17: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:18: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:19: BV4 = 1
	movlw	1
	movwf	BV4
;prog.bas:20: IX1 = 1
	movlw	1
	movwf	IX1
;prog.bas:21: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:22: BV2 = 1
	movlw	1
	movwf	BV2
;prog.bas:23: FOR LI2 = 1 >= IX2 TO 1
	movlw	1
	movwf	SYSCALCTEMPA
	movf	IX2,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	1
	subwf	SysTemp1,W
	movwf	LI2
SysForLoop1		
	incf	LI2,F
;prog.bas:24: NEXT
	movlw	1
	subwf	LI2,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:25: BV2 = 1
	movlw	1
	movwf	BV2
;prog.bas:26: WV3 = 1
	clrf	WV3_H
	movlw	1
	movwf	WV3
;prog.bas:27: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:68: SUB SysCompMoreOrEqual
SYSCOMPMOREOREQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
