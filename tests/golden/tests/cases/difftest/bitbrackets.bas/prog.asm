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
SysIFTemp	equ	50
SysTemp1	equ	51
WV1	equ	52
WV1_H	equ	53
WV2	equ	54
WV2_H	equ	55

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
;prog.bas:24: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:25: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:26: BV4 = 1
	movlw	1
	movwf	BV4
;prog.bas:27: IX1 = 1
	movlw	1
	movwf	IX1
;prog.bas:28: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:29: FCNT = 0
	clrf	FCNT
;prog.bas:30: WV1 = 1
	clrf	WV1_H
	movlw	1
	movwf	WV1
;prog.bas:31: WV2 = 1
	clrf	WV2_H
	movlw	1
	movwf	WV2
;prog.bas:32: AR1(1) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	234
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:33: AR1(2) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	235
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:34: AR1(5) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	238
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:35: IF (BV3.0) = 0 THEN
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
;prog.bas:36: END IF
ENDIF1		
;prog.bas:37: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:38: DC2 = 0
	clrf	DC2
;prog.bas:39: IF 2 = WV2 THEN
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
;prog.bas:40: END IF
ENDIF2		
;prog.bas:41: BV2 = 1
	movlw	1
	movwf	BV2
;prog.bas:42: DC2 = 1
	movlw	1
	movwf	DC2
;prog.bas:43: RBAR1_1 = AR1(1)
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
;prog.bas:44: RBAR1_2 = AR1(2)
	movlw	235
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_2
;prog.bas:45: RBAR1_5 = AR1(5)
	movlw	238
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_5
;prog.bas:46: END
	goto	BASPROGRAMEND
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
		
;compare.h:78: SUB SysCompEqual16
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
