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
BDIV	equ	32
BRUN	equ	33
BSUM	equ	34
FLAGS	equ	35
NOTBIT	equ	36
NOTSUM	equ	37
SIGN1	equ	38
SIGN2	equ	39
SIGN3	equ	40
SIGN4	equ	41
SYSCALCTEMPA	equ	42
SYSCALCTEMPA_H	equ	43
SYSCALCTEMPB	equ	44
SYSCALCTEMPB_H	equ	45
SYSCALCTEMPX	equ	46
SYSCALCTEMPX_H	equ	47
SysDivLoop	equ	48
SysTemp1	equ	49
SysTemp1_H	equ	50
SysTemp2	equ	51
SysTemp3	equ	52
TWENTY	equ	53
W4097	equ	54
W4097_H	equ	55
WDIV	equ	56
WDIV_H	equ	57
WFOLD	equ	58
WFOLD_H	equ	59
WNOT	equ	60
WNOT_H	equ	61
WRUN	equ	62
WRUN_H	equ	63

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:26: WFOLD = 4097 * 4097
	movlw	1
	movwf	WFOLD
	movlw	32
	movwf	WFOLD_H
;prog.bas:27: W4097 = 4097
	movlw	16
	movwf	W4097_H
	movlw	1
	movwf	W4097
;prog.bas:28: WRUN = W4097 * W4097
	movwf	SYSCALCTEMPA
	movf	W4097,W
	movwf	SYSCALCTEMPB
	movf	W4097_H,W
	movwf	SYSCALCTEMPA_H
	movf	W4097_H,W
	movwf	SYSCALCTEMPB_H
;SYSMULTSUB16 stands here, in place of its only call:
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
;prog.bas:28: WRUN = W4097 * W4097
	movf	SYSCALCTEMPX_H,W
	movwf	WRUN_H
	movf	SYSCALCTEMPX,W
	movwf	WRUN
;prog.bas:30: WDIV = 300 * 300 / 7
	movlw	166
	movwf	WDIV
	movlw	13
	movwf	WDIV_H
;prog.bas:32: BDIV = 20 * 20 / 3
	movlw	48
	movwf	BDIV
;prog.bas:33: TWENTY = 20
	movlw	20
	movwf	TWENTY
;prog.bas:34: BRUN = TWENTY * TWENTY / 3
	movwf	SYSCALCTEMPA
	movf	TWENTY,W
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
;prog.bas:34: BRUN = TWENTY * TWENTY / 3
	movf	SYSCALCTEMPX,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
;SYSDIVSUB stands here, in place of its only call:
;math.h:77: SUB SysDivSub
SYSDIVSUB		
	clrf	SYSCALCTEMPX
	movlw	8
	movwf	SysDivLoop
SYSDIV8STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
	btfsc	STATUS,0
	movwf	SYSCALCTEMPX
	decfsz	SysDivLoop,1
	goto	SYSDIV8STEP
	rlf	SYSCALCTEMPA,1
;prog.bas:34: BRUN = TWENTY * TWENTY / 3
	movf	SYSCALCTEMPA,W
	movwf	BRUN
;prog.bas:35: BSUM = 200 + 100 - 50
	movlw	250
	movwf	BSUM
;prog.bas:37: SIGN1 = 12 / - -1
	movlw	12
	movwf	SIGN1
;prog.bas:38: SIGN2 = 12 - -1 / 1
	movlw	13
	movwf	SIGN2
;prog.bas:39: SIGN3 = - -4 / 2
	movlw	2
	movwf	SIGN3
;prog.bas:40: SIGN4 = 10 - - 1
	movlw	11
	movwf	SIGN4
;prog.bas:42: DIR PORTB.0 OUT
	bsf	STATUS,RP0
	bcf	TRISB,0
;prog.bas:43: DIR PORTB.1 OUT
	bcf	TRISB,1
;prog.bas:44: PORTB = 1
	movlw	1
	bcf	STATUS,RP0
	movwf	PORTB
;prog.bas:45: PORTB.0 = NOT PORTB.0
	xorwf	PORTB,F
;prog.bas:46: PORTB.1 = NOT PORTB.0
	clrf	SysTemp1
	btfss	PORTB,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,1
	btfss	STATUS, Z
	bsf	PORTB,1
;prog.bas:47: FLAGS = 2
	movlw	2
	movwf	FLAGS
;prog.bas:48: NOTBIT = 0
	clrf	NOTBIT
;prog.bas:49: NOTBIT.0 = NOT FLAGS.0
	clrf	SysTemp1
	btfss	FLAGS,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	NOTBIT,0
	btfss	STATUS, Z
	bsf	NOTBIT,0
;prog.bas:50: NOTBIT.1 = NOT FLAGS.1
	clrf	SysTemp1
	btfss	FLAGS,1
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	NOTBIT,1
	btfss	STATUS, Z
	bsf	NOTBIT,1
;prog.bas:51: NOTBIT.2 = 5 AND NOT FLAGS.0
	clrf	SysTemp1
	btfss	FLAGS,0
	incf	SysTemp1,F
	movlw	5
	andwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp2,W
	btfsc	STATUS, Z
	bcf	NOTBIT,2
	btfss	STATUS, Z
	bsf	NOTBIT,2
;prog.bas:52: NOTBIT.3 = NOT FLAGS.0 = 1
	clrf	SYSCALCTEMPA
	btfsc	FLAGS,0
	incf	SYSCALCTEMPA,F
	movlw	1
	movwf	SYSCALCTEMPB
;SYSCOMPEQUAL stands here, in place of its only call:
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:52: NOTBIT.3 = NOT FLAGS.0 = 1
	movwf	SysTemp2
	comf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp3,W
	btfsc	STATUS, Z
	bcf	NOTBIT,3
	btfss	STATUS, Z
	bsf	NOTBIT,3
;prog.bas:53: NOTSUM = NOT FLAGS.0 + 1
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movlw	1
	addwf	SysTemp1,W
	movwf	SysTemp2
	comf	SysTemp2,W
	movwf	NOTSUM
;prog.bas:54: WNOT = NOT 0
	clrf	SysTemp1
	comf	SysTemp1,W
	movwf	WNOT
	clrf	SysTemp1_H
	comf	SysTemp1_H,W
	movwf	WNOT_H
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		
		

 END
