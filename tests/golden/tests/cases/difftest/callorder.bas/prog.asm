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
SYSCALCTEMPA	equ	49
SYSCALCTEMPA_H	equ	50
SYSCALCTEMPB	equ	51
SYSCALCTEMPB_H	equ	52
SYSCALCTEMPX	equ	53
SYSCALCTEMPX_H	equ	54
SYSDIVMULTA	equ	55
SYSDIVMULTA_H	equ	56
SYSDIVMULTB	equ	57
SYSDIVMULTB_H	equ	58
SYSDIVMULTX	equ	59
SYSDIVMULTX_H	equ	60
SYSFNRESULT1	equ	61
SysTemp1	equ	62
WV1	equ	63
WV1_H	equ	64
WV2	equ	65
WV2_H	equ	66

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
	movlw	1
	movwf	BV1
	movlw	1
	movwf	BV2
	movlw	1
	movwf	BV4
	movlw	1
	movwf	IX1
	movlw	1
	movwf	IX2
	clrf	FCNT
	clrf	WV1_H
	movlw	1
	movwf	WV1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	75
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	76
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	1
	movwf	SUBR1P1
	clrf	SUBR1P2_H
	movlw	1
	movwf	SUBR1P2
	call	SUBR1
	clrf	WV2_H
	movlw	1
	movwf	WV2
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
	movlw	74
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
	movlw	75
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_2
	movlw	76
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_3
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_FNR1		
	movlw	3
	movwf	FCNT
	clrf	FNR1_H
	movlw	1
	movwf	FNR1
	return	
		
;********************************************************************************
		
FN_FNR2		
	movlw	1
	movwf	FCNT
	clrf	SysTemp1
	btfsc	BV4,1
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	FNR2
	return	
		
;********************************************************************************
		
SUBR1		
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
