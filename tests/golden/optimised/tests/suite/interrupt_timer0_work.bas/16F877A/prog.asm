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
A	equ	32
A_H	equ	33
HB	equ	34
HW	equ	35
HWRONG	equ	36
HWRONG_H	equ	37
HW_H	equ	38
K	equ	39
LASTQ	equ	40
LASTQ_H	equ	41
PR	equ	42
PR_H	equ	43
Q	equ	44
Q_H	equ	45
ROUNDS	equ	46
ROUNDS_H	equ	47
SYSCALCTEMPA	equ	48
SYSCALCTEMPA_H	equ	49
SYSCALCTEMPB	equ	50
SYSCALCTEMPB_H	equ	51
SYSCALCTEMPX	equ	52
SYSCALCTEMPX_H	equ	53
SysDivLoop	equ	54
SysIFTemp	equ	55
SysIntSave1	equ	56
SysIntSave10	equ	57
SysIntSave2	equ	58
SysIntSave3	equ	59
SysIntSave4	equ	60
SysIntSave5	equ	61
SysIntSave6	equ	62
SysIntSave7	equ	63
SysIntSave8	equ	64
SysIntSave9	equ	65
SysTemp1	equ	66
SysTemp1_H	equ	67
SysTemp2	equ	68
SysTemp2_H	equ	69
TICKS	equ	70
WRONG	equ	71
WRONG_H	equ	72

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
;Save the context, run the handlers in bank 0 and page 0, restore the context
SysIntSaveW	equ	127
SysIntSaveStatus	equ	126
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
;SysInterruptHandler stands here, in place of its only call:
SysInterruptHandler		
	movf	SYSCALCTEMPA, W
	movwf	SysIntSave1
	movf	SYSCALCTEMPA_H, W
	movwf	SysIntSave2
	movf	SYSCALCTEMPB, W
	movwf	SysIntSave3
	movf	SYSCALCTEMPB_H, W
	movwf	SysIntSave4
	movf	SYSCALCTEMPX, W
	movwf	SysIntSave5
	movf	SYSCALCTEMPX_H, W
	movwf	SysIntSave6
	movf	SysDivLoop, W
	movwf	SysIntSave7
	movf	SysIFTemp, W
	movwf	SysIntSave8
	movf	SysTemp1, W
	movwf	SysIntSave9
	movf	SysTemp1_H, W
	movwf	SysIntSave10
;prog.bas:28: ON INTERRUPT Timer0Overflow CALL TICK
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
;TICK stands here, in place of its only call:
;prog.bas:42: SUB TICK
TICK		
;prog.bas:43: TICKS = TICKS + 1
	incf	TICKS,F
;prog.bas:44: HW = TICKS * 300
	movf	TICKS,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	HW_H
	movf	SYSCALCTEMPX,W
	movwf	HW
;prog.bas:45: IF HW / 300 <> TICKS THEN HWRONG = HWRONG + 1
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	movf	HW_H,W
	movwf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	SysTemp1
	movwf	SYSCALCTEMPA
	movf	TICKS,W
	movwf	SYSCALCTEMPB
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF4
	incf	HWRONG,F
	btfsc	STATUS,Z
	incf	HWRONG_H,F
ENDIF4		
;prog.bas:46: HB = TICKS * 2
	movf	TICKS,W
	movwf	SysTemp1
	bcf	STATUS,C
	rlf	SysTemp1,F
	movf	SysTemp1,W
	movwf	HB
;prog.bas:47: IF HB / 2 <> TICKS THEN HWRONG = HWRONG + 1
	movwf	SysTemp1
	bcf	STATUS,C
	rrf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movf	TICKS,W
	movwf	SYSCALCTEMPB
;SYSCOMPNOTEQUAL stands here, in place of its only call:
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:47: IF HB / 2 <> TICKS THEN HWRONG = HWRONG + 1
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF5
	incf	HWRONG,F
	btfsc	STATUS,Z
	incf	HWRONG_H,F
ENDIF5		
;prog.bas:48: IF TICKS = 100 THEN INTCON.5 = 0
	movlw	100
	subwf	TICKS,W
	btfsc	STATUS, Z
	bcf	INTCON,5
;prog.bas:28: ON INTERRUPT Timer0Overflow CALL TICK
SysIntNext1		
	movf	SysIntSave1, W
	movwf	SYSCALCTEMPA
	movf	SysIntSave2, W
	movwf	SYSCALCTEMPA_H
	movf	SysIntSave3, W
	movwf	SYSCALCTEMPB
	movf	SysIntSave4, W
	movwf	SYSCALCTEMPB_H
	movf	SysIntSave5, W
	movwf	SYSCALCTEMPX
	movf	SysIntSave6, W
	movwf	SYSCALCTEMPX_H
	movf	SysIntSave7, W
	movwf	SysDivLoop
	movf	SysIntSave8, W
	movwf	SysIFTemp
	movf	SysIntSave9, W
	movwf	SysTemp1
	movf	SysIntSave10, W
	movwf	SysTemp1_H
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:23: OPTION_REG = B'10000010'
	movlw	B'10000010'
	bsf	STATUS,RP0
	movwf	OPTION_REG
;prog.bas:24: TICKS = 0
	bcf	STATUS,RP0
	clrf	TICKS
;prog.bas:25: WRONG = 0
	clrf	WRONG_H
	clrf	WRONG
;prog.bas:26: HWRONG = 0
	clrf	HWRONG_H
	clrf	HWRONG
;prog.bas:27: ROUNDS = 0
	clrf	ROUNDS_H
	clrf	ROUNDS
;prog.bas:28: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:29: DO
SysDoLoop_S1		
;prog.bas:30: FOR K = 1 TO 10
	clrf	K
SysForLoop1		
	incf	K,F
;prog.bas:31: A = K * 300 + 7
	movf	K,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	7
	addwf	SysTemp1,W
	movwf	A
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	A_H
;prog.bas:32: PR = A * 3
	movf	A,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	A_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	PR_H
	movf	SYSCALCTEMPX,W
	movwf	PR
;prog.bas:33: Q = PR / 3
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	PR_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	Q_H
	movf	SYSCALCTEMPA,W
	movwf	Q
;prog.bas:34: IF Q <> A THEN WRONG = WRONG + 1
	movf	A_H,W
	subwf	Q_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF1_1
	movf	A,W
	subwf	Q,W
	btfsc	STATUS, Z
	goto	ENDIF1
SysCondENDIF1_1		
	incf	WRONG,F
	btfsc	STATUS,Z
	incf	WRONG_H,F
ENDIF1		
;prog.bas:35: IF PR - Q <> A * 2 THEN WRONG = WRONG + 1
	movf	A,W
	movwf	SysTemp1
	movf	A_H,W
	movwf	SysTemp1_H
	bcf	STATUS,C
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	movf	Q,W
	subwf	PR,W
	movwf	SysTemp2
	movf	Q_H,W
	btfss	STATUS,C
	incf	Q_H,W
	subwf	PR_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB
	movf	SysTemp2_H,W
	movwf	SYSCALCTEMPA_H
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	incf	WRONG,F
	btfsc	STATUS,Z
	incf	WRONG_H,F
ENDIF2		
;prog.bas:36: NEXT
	movlw	10
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:37: LASTQ = Q
	movf	Q,W
	movwf	LASTQ
	movf	Q_H,W
	movwf	LASTQ_H
;prog.bas:38: ROUNDS = ROUNDS + 1
	incf	ROUNDS,F
	btfsc	STATUS,Z
	incf	ROUNDS_H,F
;prog.bas:39: LOOP UNTIL TICKS = 100
	movlw	100
	subwf	TICKS,W
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
;compare.h:92: SUB SysCompNotEqual16
SYSCOMPNOTEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;math.h:98: SUB SysDivSub16
SYSDIVSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSDIV16STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,0
	btfss	STATUS,2
	goto	SYSDIV16FITS
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
	bsf	STATUS,0
SYSDIV16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	return	
		
;********************************************************************************
		
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSMULT16STEP		
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	rlf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
	btfss	STATUS,0
	goto	SYSMULT16COUNT
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	btfsc	STATUS,0
	incf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPA_H,0
	addwf	SYSCALCTEMPX_H,1
SYSMULT16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSMULT16STEP
	return	
		
;********************************************************************************
		

 END
