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
HN	equ	32
HUNDREDS	equ	33
HUNDREDS_H	equ	34
I	equ	35
J	equ	36
K	equ	37
LA	equ	38
LAST	equ	39
LIM	equ	40
RUNS	equ	41
STEPRUNS	equ	42
SUBRUNS	equ	43
SYSCALCTEMPA	equ	44
SYSCALCTEMPA_H	equ	45
SYSCALCTEMPB	equ	46
SYSCALCTEMPB_H	equ	47
SYSCALCTEMPX	equ	48
SYSCALCTEMPX_H	equ	49
SYSDIVLOOP	equ	50
SYSFNRESULT1	equ	51
SYSFNRESULT2	equ	52
SYSFNRESULT2_H	equ	53
SYSFNRESULT3	equ	54
SYSFNRESULT4	equ	55
SysTemp1	equ	56
SysTemp1_H	equ	57
WI	equ	58
WI_H	equ	59
WRUNS	equ	60
WRUNS_H	equ	61
WV	equ	62

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:29: RUNS = 0
	clrf	RUNS
;prog.bas:30: FOR I = 1 TO LIM(3)
	movlw	3
	movwf	LA
	call	FN_LIM
	movf	LIM,W
	movwf	SYSFNRESULT1
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:31: RUNS = RUNS + 1
	incf	RUNS,F
;prog.bas:32: LAST = LIM(20)
	movlw	20
	movwf	LA
	call	FN_LIM
	movf	LIM,W
	movwf	LAST
;prog.bas:33: NEXT
	movf	SYSFNRESULT1,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:34: WRUNS = 0
	clrf	WRUNS_H
	clrf	WRUNS
;prog.bas:35: FOR WI = 100 TO HUNDREDS(12) STEP 100
	movlw	12
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	movwf	SYSFNRESULT2
	movf	HUNDREDS_H,W
	movwf	SYSFNRESULT2_H
	clrf	WI
	clrf	WI_H
SysForLoop2		
	movlw	100
	addwf	WI,W
	movwf	SysTemp1
	movf	WI_H,W
	btfsc	STATUS,C
	incf	WI_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	WI
	movf	SysTemp1_H,W
	movwf	WI_H
;prog.bas:36: WRUNS = WRUNS + 1
	incf	WRUNS,F
	btfsc	STATUS,Z
	incf	WRUNS_H,F
;prog.bas:37: WV = HUNDREDS(50)
	movlw	50
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	movwf	WV
;prog.bas:38: NEXT
	movf	SYSFNRESULT2_H,W
	subwf	WI_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF2_1
	movf	SYSFNRESULT2,W
	subwf	WI,W
SysCondENDIF2_1		
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:39: STEPRUNS = 0
	clrf	STEPRUNS
;prog.bas:40: FOR K = 1 TO 10 STEP LIM(1)
	movlw	1
	movwf	LA
	call	FN_LIM
	movf	LIM,W
	movwf	SYSFNRESULT3
	movlw	1
	movwf	SysTemp1
	movf	SYSFNRESULT3,W
	subwf	SysTemp1,W
	movwf	K
SysForLoop3		
	movf	SYSFNRESULT3,W
	addwf	K,F
;prog.bas:41: STEPRUNS = STEPRUNS + 1
	incf	STEPRUNS,F
;prog.bas:42: LAST = LIM(20)
	movlw	20
	movwf	LA
	call	FN_LIM
	movf	LIM,W
	movwf	LAST
;prog.bas:43: NEXT
	movlw	10
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:44: COUNTINSUB
;COUNTINSUB stands here, in place of its only call:
;prog.bas:22: SUB COUNTINSUB
COUNTINSUB		
;prog.bas:23: SUBRUNS = 0
	clrf	SUBRUNS
;prog.bas:24: FOR J = 1 TO LIM(5)
	movlw	5
	movwf	LA
	call	FN_LIM
	movf	LIM,W
	movwf	SYSFNRESULT4
	clrf	J
SysForLoop4		
	incf	J,F
;prog.bas:25: SUBRUNS = SUBRUNS + 1
	incf	SUBRUNS,F
;prog.bas:26: LAST = LIM(20)
	movlw	20
	movwf	LA
	call	FN_LIM
	movf	LIM,W
	movwf	LAST
;prog.bas:27: NEXT
	movf	SYSFNRESULT4,W
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop4
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
;prog.bas:19: FUNCTION HUNDREDS(HN)
FN_HUNDREDS		
;prog.bas:20: HUNDREDS = HN * 100
	movf	HN,W
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
;SYSMULTSUB16 stands here, in place of its only call:
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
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
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16STEP
;prog.bas:20: HUNDREDS = HN * 100
	movf	SYSCALCTEMPX_H,W
	movwf	HUNDREDS_H
	movf	SYSCALCTEMPX,W
	movwf	HUNDREDS
	return	
		
;********************************************************************************
		
;prog.bas:16: FUNCTION LIM(LA)
FN_LIM		
;prog.bas:17: LIM = LA + 2
	movlw	2
	addwf	LA,W
	movwf	LIM
	return	
		
;********************************************************************************
		

 END
