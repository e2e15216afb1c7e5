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
BV4	equ	35
DC2	equ	36
FCNT	equ	37
FNR1	equ	38
FNR1_H	equ	39
IX1	equ	40
IX2	equ	41
RBAR1_1	equ	42
RBAR1_3	equ	43
SysArrayTemp1	equ	44
SYSCALCTEMPA	equ	45
SYSCALCTEMPA_H	equ	46
SYSCALCTEMPB	equ	47
SYSCALCTEMPB_H	equ	48
SYSCALCTEMPX	equ	49
SYSCALCTEMPX_H	equ	50
SysIFTemp	equ	51
SysTemp1	equ	52
SysTemp2	equ	53
SysTemp3	equ	54
SysTemp3_H	equ	55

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
;prog.bas:19: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:20: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:21: BV4 = 1
	movlw	1
	movwf	BV4
;prog.bas:22: IX1 = 1
	movlw	1
	movwf	IX1
;prog.bas:23: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:24: FCNT = 0
	clrf	FCNT
;prog.bas:25: AR1(1) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	234
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:26: AR1(3) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	236
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:27: BV2 = AR1(1)
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	BV2
;prog.bas:28: DC2 = 0
	clrf	DC2
;prog.bas:29: WHILE DC2 < 1 AND FNR1 >= AR1(IX1)
SysFnLoop1		
	call	FN_FNR1
	movlw	233
	movwf	SysTemp1
	movf	IX1,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
SysDoLoop_S1		
	movf	DC2,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	FNR1,W
	movwf	SYSCALCTEMPA_H
	movf	FNR1_H,W
	movwf	SYSCALCTEMPA
	movf	SysArrayTemp1,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp3_H
	movf	SysTemp3,W
	iorwf	SysTemp3_H,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:30: DC2 = 1
	movlw	1
	movwf	DC2
;prog.bas:29: WHILE DC2 < 1 AND FNR1 >= AR1(IX1)
	goto	SysFnLoop1
	movlw	233
	movwf	SysTemp1
	movf	IX1,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
;prog.bas:31: WEND
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:32: AR1(1) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	234
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:33: RBAR1_1 = AR1(1)
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
;prog.bas:34: RBAR1_3 = AR1(3)
	movlw	236
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_3
;prog.bas:35: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:37: FUNCTION FNR1
FN_FNR1		
;prog.bas:38: FCNT = FCNT + 1
	incf	FCNT,F
;prog.bas:39: FNR1 = 1
	clrf	FNR1_H
	movlw	1
	movwf	FNR1
	return	
		
;********************************************************************************
		
;compare.h:106: SUB SysCompLessThan16
SYSCOMPLESSTHAN16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	btfss	STATUS,2
	goto	SYSCOMPLT16DONE
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPLT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:151: SUB SysCompMoreOrEqual16
SYSCOMPMOREOREQUAL16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	btfss	STATUS,2
	goto	SYSCOMPGE16DONE
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPGE16DONE		
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
