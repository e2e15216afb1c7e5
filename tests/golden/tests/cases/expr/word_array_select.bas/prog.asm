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
FOUND	equ	32
HIGHCOUNT	equ	33
ROUNDS	equ	34
SUMMED	equ	35
SUMMED_H	equ	36
SYSARRAYWORD1	equ	37
SYSARRAYWORD1_H	equ	38
SYSCALCTEMPA	equ	39
SYSCALCTEMPA_H	equ	40
SYSCALCTEMPB	equ	41
SYSCALCTEMPB_H	equ	42
SYSCALCTEMPX	equ	43
SYSCALCTEMPX_H	equ	44
SysIFTemp	equ	45
SYSSELECT1	equ	46
SYSSELECT1_H	equ	47
SysTemp1	equ	48
SysTemp1_H	equ	49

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
;prog.bas:11: T(0) = 4060
	movlw	15
	movwf	SYSARRAYWORD1_H
	movlw	220
	movwf	SYSARRAYWORD1
	bsf	STATUS, IRP
	movlw	73
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:12: T(1) = 220
	clrf	SYSARRAYWORD1_H
	movlw	220
	movwf	SYSARRAYWORD1
	bsf	STATUS, IRP
	movlw	75
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:13: T(2) = 275
	movlw	1
	movwf	SYSARRAYWORD1_H
	movlw	19
	movwf	SYSARRAYWORD1
	bsf	STATUS, IRP
	movlw	77
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:14: SELECT CASE T(0)
	movlw	73
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	SYSSELECT1
	movf	SYSARRAYWORD1_H,W
	movwf	SYSSELECT1_H
;prog.bas:15: CASE 220
	movf	SYSSELECT1,W
	movwf	SYSCALCTEMPA
	movlw	220
	movwf	SYSCALCTEMPB
	movf	SYSSELECT1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
;prog.bas:16: FOUND = 1
	movlw	1
	movwf	FOUND
;prog.bas:17: CASE 4060
	goto	SysSelectEnd1
ENDIF1		
	movf	SYSSELECT1,W
	movwf	SYSCALCTEMPA
	movlw	220
	movwf	SYSCALCTEMPB
	movf	SYSSELECT1_H,W
	movwf	SYSCALCTEMPA_H
	movlw	15
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
;prog.bas:18: FOUND = 2
	movlw	2
	movwf	FOUND
;prog.bas:19: CASE ELSE
	goto	SysSelectEnd1
ENDIF2		
;prog.bas:20: FOUND = 3
	movlw	3
	movwf	FOUND
;prog.bas:21: END SELECT
SysSelectEnd1		
;prog.bas:22: ROUNDS = 0
	clrf	ROUNDS
;prog.bas:23: SUMMED = 0
	clrf	SUMMED_H
	clrf	SUMMED
;prog.bas:24: DO WHILE T(ROUNDS) > 219
	movf	ROUNDS,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR, F
	movlw	73
	addwf	FSR, F
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
SysDoLoop_S1		
	movf	SYSARRAYWORD1,W
	movwf	SYSCALCTEMPA_H
	movf	SYSARRAYWORD1_H,W
	movwf	SYSCALCTEMPA
	movlw	219
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:25: SUMMED = SUMMED + T(ROUNDS)
	movf	ROUNDS,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR, F
	movlw	73
	addwf	FSR, F
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	movf	SYSARRAYWORD1,W
	addwf	SUMMED,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMMED_H,W
	addwf	SysTemp1_H,F
	movf	SYSARRAYWORD1_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMMED
	movf	SysTemp1_H,W
	movwf	SUMMED_H
;prog.bas:26: ROUNDS = ROUNDS + 1
	incf	ROUNDS,F
;prog.bas:27: IF ROUNDS = 3 THEN EXIT DO
	movlw	3
	subwf	ROUNDS,W
	btfsc	STATUS, Z
	goto	SysDoExit1
;prog.bas:24: DO WHILE T(ROUNDS) > 219
	movf	ROUNDS,W
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR, F
	movlw	73
	addwf	FSR, F
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
;prog.bas:28: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
SysDoExit1		
;prog.bas:29: HIGHCOUNT = 0
	clrf	HIGHCOUNT
;prog.bas:30: IF T(2) > 256 THEN HIGHCOUNT = HIGHCOUNT + 1
	movlw	77
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	SYSCALCTEMPA_H
	movf	SYSARRAYWORD1_H,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	HIGHCOUNT,F
;prog.bas:31: IF T(1) > 256 THEN HIGHCOUNT = HIGHCOUNT + 1
	movlw	75
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	SYSCALCTEMPA_H
	movf	SYSARRAYWORD1_H,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	HIGHCOUNT,F
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
