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
BV4	equ	34
FCNT	equ	35
FNR1	equ	36
FNR1P1	equ	37
FNR1_H	equ	38
FNR2	equ	39
IX1	equ	40
IX2	equ	41
RBAR1_1	equ	42
RBAR1_2	equ	43
RBAR1_3	equ	44
SUBR1P1	equ	45
SUBR1P2	equ	46
SUBR1P2_H	equ	47
SysArrayTemp1	equ	48
SYSFNRESULT1	equ	49
SysTemp1	equ	50
WV1	equ	51
WV1_H	equ	52
WV2	equ	53
WV2_H	equ	54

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
;prog.bas:26: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:27: BV2 = 1
	movlw	1
	movwf	BV2
;prog.bas:28: BV4 = 1
	movlw	1
	movwf	BV4
;prog.bas:29: IX1 = 1
	movlw	1
	movwf	IX1
;prog.bas:30: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:31: FCNT = 0
	clrf	FCNT
;prog.bas:32: WV1 = 1
	clrf	WV1_H
	movlw	1
	movwf	WV1
;prog.bas:33: AR1(2) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	75
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:34: AR1(3) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	76
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:35: SUBR1(1, 1)
	movlw	1
	movwf	SUBR1P1
	clrf	SUBR1P2_H
	movlw	1
	movwf	SUBR1P2
	call	SUBR1
;prog.bas:36: WV2 = 1
	clrf	WV2_H
	movlw	1
	movwf	WV2
;prog.bas:37: SUBR1(AR1(1) + FNR2, 1 OR FNR1(1))
	call	FN_FNR2
	movf	FNR2,W
	movwf	SYSFNRESULT1
	movlw	1
	movwf	FNR1P1
	call	FN_FNR1
	movlw	74
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SYSFNRESULT1,W
	addwf	SysArrayTemp1,W
	movwf	SUBR1P1
	movlw	1
	iorwf	FNR1,W
	movwf	SUBR1P2
	movlw	0
	iorwf	FNR1_H,W
	movwf	SUBR1P2_H
	call	SUBR1
;prog.bas:38: RBAR1_1 = AR1(1)
	movlw	74
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
;prog.bas:39: RBAR1_2 = AR1(2)
	movlw	75
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_2
;prog.bas:40: RBAR1_3 = AR1(3)
	movlw	76
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_3
;prog.bas:41: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:47: FUNCTION FNR1(FNR1P1)
FN_FNR1		
;prog.bas:48: FCNT = 3
	movlw	3
	movwf	FCNT
;prog.bas:49: FNR1 = 1
	clrf	FNR1_H
	movlw	1
	movwf	FNR1
	return	
		
;********************************************************************************
		
;prog.bas:52: FUNCTION FNR2
FN_FNR2		
;prog.bas:53: FCNT = 1
	movlw	1
	movwf	FCNT
;prog.bas:54: FNR2 = BV4.1
	clrf	SysTemp1
	btfsc	BV4,1
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	FNR2
	return	
		
;********************************************************************************
		
;prog.bas:43: SUB SUBR1(SUBR1P1, SUBR1P2 AS WORD)
SUBR1		
;prog.bas:44: AR1(1) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	74
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
