;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
A	equ	12
E1	equ	13
E2	equ	14
E3	equ	15
F1	equ	16
K	equ	17
M1	equ	18
M2	equ	19
M3	equ	20
N	equ	21
P	equ	22
PE	equ	23
PE_H	equ	24
PQ	equ	25
PQ_H	equ	26
P_H	equ	27
Q	equ	28
SYSCALCTEMPA	equ	29
SYSCALCTEMPA_H	equ	30
SYSCALCTEMPB	equ	31
SYSCALCTEMPB_H	equ	32
SYSCALCTEMPX	equ	33
SYSCALCTEMPX_H	equ	34
SysDivLoop	equ	35
SysIFTemp	equ	36
SysTemp1	equ	37
SysTemp1_H	equ	38
SysTemp2	equ	39
SysTemp2_H	equ	40
SysTemp3	equ	41
SysTemp3_H	equ	42
T	equ	43
T_H	equ	44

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

;********************************************************************************

;Start of the main program
;prog.bas:20: A = 13
	movlw	13
	movwf	A
;prog.bas:21: Q = 7
	movlw	7
	movwf	Q
;prog.bas:22: M1 = A * Q
	movf	A,W
	movwf	SYSCALCTEMPA
	movf	Q,W
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	M1
;prog.bas:23: M2 = A / Q
	movf	A,W
	movwf	SYSCALCTEMPA
	movf	Q,W
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	M2
;prog.bas:24: M3 = A * 3 + 1
	movf	A,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	M3
;prog.bas:25: E1 = A = 13
	movf	A,W
	movwf	SYSCALCTEMPA
	movlw	13
	movwf	SYSCALCTEMPB
	call	SYSCOMPEQUAL
	movf	SYSCALCTEMPX,W
	movwf	E1
;prog.bas:26: E2 = A < Q
	movf	A,W
	movwf	SYSCALCTEMPA
	movf	Q,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN
	movf	SYSCALCTEMPX,W
	movwf	E2
;prog.bas:27: E3 = A > Q AND NOT Q <> 7
	movf	A,W
	movwf	SYSCALCTEMPA
	movf	Q,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	Q,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	comf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp1,W
	andwf	SysTemp3,W
	movwf	E3
;prog.bas:28: P = 300
	movlw	1
	movwf	P_H
	movlw	44
	movwf	P
;prog.bas:29: PQ = P * 3
	movf	P,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	P_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	PQ_H
	movf	SYSCALCTEMPX,W
	movwf	PQ
;prog.bas:30: PE = P / 7
	movf	P,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	movf	P_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	PE_H
	movf	SYSCALCTEMPA,W
	movwf	PE
;prog.bas:31: F1 = PQ / 4 + 25
	movf	PQ,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	PQ_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	SysTemp1
	bcf	STATUS, C
	movlw	25
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	F1
;prog.bas:32: N = 0
	clrf	N
;prog.bas:33: IF P = 300 AND A <= 13 THEN N = N + 1
	movf	P,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	movf	P_H,W
	movwf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	A,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movlw	13
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL16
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
	btfss	STATUS, Z
	incf	N,F
;prog.bas:34: IF P > 299 OR A > 100 THEN N = N + 2
	movf	P,W
	movwf	SYSCALCTEMPA_H
	movf	P_H,W
	movwf	SYSCALCTEMPA
	movlw	43
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	A,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysTemp3_H
	movf	SysTemp3,W
	iorwf	SysTemp3_H,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	2
	addwf	N,F
ENDIF2		
;prog.bas:35: IF PQ < P THEN N = N + 16
	movf	PQ,W
	movwf	SYSCALCTEMPA_H
	movf	PQ_H,W
	movwf	SYSCALCTEMPA
	movf	P,W
	movwf	SYSCALCTEMPB_H
	movf	P_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	16
	addwf	N,F
ENDIF3		
;prog.bas:36: IF A - 1 < Q + 6 THEN N = N + 4
	movlw	1
	subwf	A,W
	movwf	SysTemp1
	movlw	6
	addwf	Q,W
	movwf	SysTemp2
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movf	SysTemp2,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF4
	movlw	4
	addwf	N,F
ENDIF4		
;prog.bas:37: K = 0
	clrf	K
;prog.bas:38: DO UNTIL K * 2 >= 20
SysDoLoop_S1		
	movf	K,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	20
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:39: K = K + 1
	incf	K,F
;prog.bas:40: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:41: T = 0
	clrf	T_H
	clrf	T
;prog.bas:42: DO WHILE T + 40 < 560
SysDoLoop_S2		
	bcf	STATUS, C
	movlw	40
	addwf	T,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	T_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA_H
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA
	movlw	48
	movwf	SYSCALCTEMPB_H
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E2
;prog.bas:43: T = T + 40
	bcf	STATUS, C
	movlw	40
	addwf	T,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	T_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	T
	movf	SysTemp1_H,W
	movwf	T_H
;prog.bas:44: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:45: WAIT UNTIL K + 1 > 10
SysWaitLoop1		
	movlw	1
	addwf	K,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysWaitLoop1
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
		
;compare.h:136: SUB SysCompLessOrEqual16
SYSCOMPLESSOREQUAL16		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	btfss	STATUS,2
	goto	SYSCOMPLE16DONE
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPLE16DONE		
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:38: SUB SysCompLessThan
SYSCOMPLESSTHAN		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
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
		
;compare.h:68: SUB SysCompMoreOrEqual
SYSCOMPMOREOREQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:48: SUB SysCompMoreThan
SYSCOMPMORETHAN		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	movlw	0
	btfss	STATUS,0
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
		
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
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
		
;math.h:16: SUB SysMultSub
SYSMULTSUB		
	clrf	SYSCALCTEMPX
	movf	SYSCALCTEMPA,0
	btfsc	SYSCALCTEMPB,7
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,6
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,5
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,4
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,3
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,2
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,1
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPX,1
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
