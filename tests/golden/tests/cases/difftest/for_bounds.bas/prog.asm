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
FC	equ	32
FN1	equ	33
II	equ	34
JJ	equ	35
KK	equ	36
LB	equ	37
NN	equ	38
R11	equ	39
R12	equ	40
R13	equ	41
R14	equ	42
SS	equ	43
SYSFNRESULT1	equ	44
SysTemp1	equ	45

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
;prog.bas:12: R11 = 0
	clrf	R11
;prog.bas:13: NN = 3
	movlw	3
	movwf	NN
;prog.bas:14: FOR II = 1 TO NN
	clrf	II
SysForLoop1		
	incf	II,F
;prog.bas:15: R11 = R11 + 1
	incf	R11,F
;prog.bas:16: IF II = 1 THEN NN = 5
	movlw	1
	subwf	II,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	5
	movwf	NN
ENDIF1		
;prog.bas:17: NEXT
	movf	NN,W
	subwf	II,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:18: R12 = 0
	clrf	R12
;prog.bas:19: SS = 1
	movlw	1
	movwf	SS
;prog.bas:20: FOR JJ = 1 TO 9 STEP SS
	movlw	1
	movwf	SysTemp1
	movf	SS,W
	subwf	SysTemp1,W
	movwf	JJ
SysForLoop2		
	movf	SS,W
	addwf	JJ,F
;prog.bas:21: R12 = R12 + 1
	incf	R12,F
;prog.bas:22: SS = 3
	movlw	3
	movwf	SS
;prog.bas:23: NEXT
	movlw	9
	subwf	JJ,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:24: FC = 0
	clrf	FC
;prog.bas:25: R13 = 0
	clrf	R13
;prog.bas:26: FOR KK = 1 TO FN1
	call	FN_FN1
	movf	FN1,W
	movwf	SYSFNRESULT1
	clrf	KK
SysForLoop3		
	incf	KK,F
;prog.bas:27: R13 = R13 + 1
	incf	R13,F
;prog.bas:28: NEXT
	movf	SYSFNRESULT1,W
	subwf	KK,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:29: R14 = 0
	clrf	R14
;prog.bas:30: FOR LB = -19 TO 69
	movlw	236
	movwf	LB
SysForLoop4		
	incf	LB,F
;prog.bas:31: R14 = R14 + 1
	incf	R14,F
;prog.bas:32: NEXT
	movlw	69
	subwf	LB,W
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:33: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:35: FUNCTION FN1
FN_FN1		
;prog.bas:36: FC = FC + 1
	incf	FC,F
;prog.bas:37: FN1 = 3
	movlw	3
	movwf	FN1
	return	
		
;********************************************************************************

 END
