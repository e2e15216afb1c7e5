;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F73, r=DEC
#include <p16f73.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
A	equ	32
A_H	equ	33
HW	equ	34
K	equ	35
QQ	equ	36
QQ_H	equ	37
SYSCALCTEMPA	equ	38
SYSCALCTEMPA_H	equ	39
SYSCALCTEMPB	equ	40
SYSCALCTEMPB_H	equ	41
SYSCALCTEMPX	equ	42
SYSCALCTEMPX_H	equ	123
SysDivLoop	equ	160
SysIntSave1	equ	161
SysIntSave2	equ	162
SysIntSave3	equ	163
TICKS	equ	164
WRONG	equ	165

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
SysIntSaveFSR	equ	124
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
	movf	FSR, W
	movwf	SysIntSaveFSR
;SysInterruptHandler stands here, in place of its only call:
SysInterruptHandler		
	movf	SYSCALCTEMPA, W
	bsf	STATUS,RP0
	movwf	SysIntSave1
	bcf	STATUS,RP0
	movf	SYSCALCTEMPB, W
	bsf	STATUS,RP0
	movwf	SysIntSave2
	bcf	STATUS,RP0
	movf	SYSCALCTEMPX, W
	bsf	STATUS,RP0
	movwf	SysIntSave3
;prog.bas:14: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	STATUS,RP0
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
;TICK stands here, in place of its only call:
;prog.bas:28: SUB TICK
TICK		
;prog.bas:29: TICKS = TICKS + 1
	bsf	STATUS,RP0
	incf	TICKS,F
;prog.bas:30: HW = TICKS * 3
	movf	TICKS,W
	bcf	STATUS,RP0
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
;SYSMULTSUBLOOP stands here, in place of its only call:
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SYSCALCTEMPX
SYSMULTLOOPSTEP		
	movf	SYSCALCTEMPA,0
	bcf	STATUS,0
	rrf	SYSCALCTEMPB,1
	btfsc	STATUS,0
	addwf	SYSCALCTEMPX,1
	addwf	SYSCALCTEMPA,1
	movf	SYSCALCTEMPB,1
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
;prog.bas:30: HW = TICKS * 3
	movf	SYSCALCTEMPX,W
	movwf	HW
;prog.bas:14: ON INTERRUPT Timer0Overflow CALL TICK
SysIntNext1		
	bsf	STATUS,RP0
	movf	SysIntSave1, W
	bcf	STATUS,RP0
	movwf	SYSCALCTEMPA
	bsf	STATUS,RP0
	movf	SysIntSave2, W
	bcf	STATUS,RP0
	movwf	SYSCALCTEMPB
	bsf	STATUS,RP0
	movf	SysIntSave3, W
	bcf	STATUS,RP0
	movwf	SYSCALCTEMPX
	movf	SysIntSaveFSR, W
	movwf	FSR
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
;prog.bas:13: OPTION_REG = B'10000000'
	movlw	B'10000000'
	bsf	STATUS,RP0
	movwf	OPTION_REG
;prog.bas:14: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:17: WRONG = 0
	clrf	WRONG
;prog.bas:18: TICKS = 0
	clrf	TICKS
;prog.bas:19: FOR K = 1 TO 40
	bcf	STATUS,RP0
	clrf	K
SysForLoop1		
	incf	K,F
;prog.bas:20: A = K * 300
	movf	K,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
;SYSMULTSUB16 stands here, in place of its only call:
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
;math.h:57: movwf SysDivLoop
	banksel	SysDivLoop
	movwf	SysDivLoop
SYSMULT16STEP		
;math.h:59: bcf STATUS,0
	banksel	STATUS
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
;math.h:73: decfsz SysDivLoop,1
	banksel	SysDivLoop
	decfsz	SysDivLoop,1
	goto	SYSMULT16STEP
;prog.bas:20: A = K * 300
	bcf	STATUS,RP0
	movf	SYSCALCTEMPX_H,W
	movwf	A_H
	movf	SYSCALCTEMPX,W
	movwf	A
;prog.bas:21: QQ = A / 300
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	movf	A_H,W
	movwf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
;SYSDIVSUB16 stands here, in place of its only call:
;math.h:98: SUB SysDivSub16
SYSDIVSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
;math.h:103: movwf SysDivLoop
	banksel	SysDivLoop
	movwf	SysDivLoop
SYSDIV16STEP		
;math.h:105: rlf SysCalcTempA,1
	banksel	SYSCALCTEMPA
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
;math.h:126: decfsz SysDivLoop,1
	banksel	SysDivLoop
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
;math.h:128: rlf SysCalcTempA,1
	banksel	SYSCALCTEMPA
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
;prog.bas:21: QQ = A / 300
	movf	SYSCALCTEMPA_H,W
	movwf	QQ_H
	movf	SYSCALCTEMPA,W
	movwf	QQ
;prog.bas:22: IF QQ <> K THEN WRONG = WRONG + 1
	movf	QQ_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF1_1
	movf	K,W
	subwf	QQ,W
	btfsc	STATUS, Z
	goto	ENDIF1
SysCondENDIF1_1		
	bsf	STATUS,RP0
	incf	WRONG,F
ENDIF1		
;prog.bas:23: BIG(K) = K
	bcf	STATUS,RP0
	movf	K,W
	addlw	43
	movwf	FSR
	movf	K,W
	movwf	INDF
;prog.bas:24: NEXT
	movlw	40
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:25: INTOFF
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		
		

 END
