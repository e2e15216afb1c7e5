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
IX1	equ	38
IX2	equ	39
RBAR1_1	equ	40
RBAR1_2	equ	41
RBAR1_5	equ	42
SysArrayTemp1	equ	43
SYSCALCTEMPA	equ	44
SYSCALCTEMPA_H	equ	45
SYSCALCTEMPB	equ	46
SYSCALCTEMPB_H	equ	47
SYSCALCTEMPX	equ	48
SYSCALCTEMPX_H	equ	49
SYSDIVMULTA	equ	50
SYSDIVMULTA_H	equ	51
SYSDIVMULTB	equ	52
SYSDIVMULTB_H	equ	53
SYSDIVMULTX	equ	54
SYSDIVMULTX_H	equ	55
SysIFTemp	equ	56
SysTemp1	equ	57
SysTemp2	equ	58
WV1	equ	59
WV1_H	equ	60
WV2	equ	61
WV2_H	equ	62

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
	movlw	1
	movwf	BV1
	movlw	1
	movwf	BV3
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
	clrf	WV2_H
	movlw	1
	movwf	WV2
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	234
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	235
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	238
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	clrf	SysTemp1
	btfsc	BV3,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	call	SYSCOMPEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
ENDIF1		
	movlw	1
	movwf	BV3
	clrf	DC2
	movlw	2
	movwf	SYSCALCTEMPA
	movf	WV2,W
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movf	WV2_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
ENDIF2		
	movlw	1
	movwf	BV2
	movlw	1
	movwf	DC2
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
	movlw	235
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_2
	movlw	238
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_5
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
SYSCOMPEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
