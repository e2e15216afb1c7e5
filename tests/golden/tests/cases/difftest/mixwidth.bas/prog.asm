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
BV3	equ	32
BV4	equ	33
IX2	equ	34
RBAR1_1	equ	35
RBAR1_3	equ	36
SUBR2P1	equ	37
SUBR2P1_H	equ	38
SysArrayTemp1	equ	39
SYSCALCTEMPA	equ	40
SYSCALCTEMPA_H	equ	41
SYSCALCTEMPB	equ	42
SYSCALCTEMPB_H	equ	43
SYSCALCTEMPX	equ	44
SYSCALCTEMPX_H	equ	45
SysDivLoop	equ	46
SysTemp1	equ	47
SysTemp2	equ	48
SysTemp2_H	equ	49
WV1	equ	50
WV1_H	equ	51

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
;prog.bas:17: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:18: BV4 = 1
	movlw	1
	movwf	BV4
;prog.bas:19: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:20: WV1 = 1
	clrf	WV1_H
	movlw	1
	movwf	WV1
;prog.bas:21: AR1(1) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	74
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:22: AR1(3) = 1
	movlw	1
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	76
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:23: SUBR2 1
	clrf	SUBR2P1_H
	movlw	1
	movwf	SUBR2P1
	call	SUBR2 
;prog.bas:24: RBAR1_1 = AR1(1)
	movlw	74
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
;prog.bas:25: RBAR1_3 = AR1(3)
	movlw	76
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_3
;prog.bas:26: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:28: SUB SUBR2(SUBR2P1 AS WORD)
SUBR2		
;prog.bas:29: SUBR2P1 = BV4.0 * -12 / 8
	clrf	SysTemp1
	btfsc	BV4,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	244
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	255
	movwf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp2_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp2,W
	movwf	SYSCALCTEMPA
	movlw	8
	movwf	SYSCALCTEMPB
	movf	SysTemp2_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SUBR2P1_H
	movf	SYSCALCTEMPA,W
	movwf	SUBR2P1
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
