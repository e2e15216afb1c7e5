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
CNT	equ	32
CNT1	equ	33
CNT2	equ	34
CNT3	equ	35
CNT4	equ	36
CNT5	equ	37
FA	equ	38
FB	equ	39
FC	equ	40
KA	equ	41
KB	equ	42
N	equ	43
NEXTA	equ	44
NEXTB	equ	45
OK	equ	46
P1	equ	47
P1SEEN	equ	48
P2	equ	49
P2SEEN	equ	50
R1	equ	51
R3	equ	52
R4	equ	53
R5	equ	54
STEPA	equ	55
SysCalcTempA	equ	56
SysCalcTempB	equ	57
SysCalcTempX	equ	58
SYSFNRESULT1	equ	59
SYSFNRESULT2	equ	60
SYSFNRESULT3	equ	61
SYSFNRESULT4	equ	62
SYSFNRESULT5	equ	63
SYSFNRESULT6	equ	64
SysIFTemp	equ	65
SysTemp1	equ	66
X	equ	67

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:25: CNT = 0
	clrf	CNT
;prog.bas:26: R1 = FB + FA
	call	FN_FB
	movf	FB,W
	movwf	SYSFNRESULT1
	call	FN_FA
	movf	FA,W
	addwf	SYSFNRESULT1,W
	movwf	R1
;prog.bas:27: CNT1 = CNT
	movf	CNT,W
	movwf	CNT1
;prog.bas:28: CNT = 0
	clrf	CNT
;prog.bas:29: IF FB + FA = 23 THEN OK = 1
	call	FN_FB
	movf	FB,W
	movwf	SYSFNRESULT2
	call	FN_FA
	movf	FA,W
	addwf	SYSFNRESULT2,W
	movwf	SysTemp1
	movwf	SysCalcTempA
	movlw	23
	movwf	SysCalcTempB
;SYSCOMPEQUAL stands here, in place of its only call:
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SysCalcTempX
;prog.bas:29: IF FB + FA = 23 THEN OK = 1
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	OK
ENDIF1		
;prog.bas:30: CNT = 0
	clrf	CNT
;prog.bas:31: SHOWTWO(FB + 1, 0 OR FA)
	call	FN_FB
	movf	FB,W
	movwf	SYSFNRESULT3
	call	FN_FA
	movlw	1
	addwf	SYSFNRESULT3,W
	movwf	P1
	movlw	0
	iorwf	FA,W
	movwf	P2
;SHOWTWO stands here, in place of its only call:
;prog.bas:75: SUB SHOWTWO(P1, P2)
SHOWTWO		
;prog.bas:76: P1SEEN = P1
	movf	P1,W
	movwf	P1SEEN
;prog.bas:77: P2SEEN = P2
	movf	P2,W
	movwf	P2SEEN
;prog.bas:32: CNT2 = CNT
	movf	CNT,W
	movwf	CNT2
;prog.bas:33: CNT = 0
	clrf	CNT
;prog.bas:34: R3 = FC(FB)
	call	FN_FB
	movf	FB,W
	movwf	X
	call	FN_FC
	movf	FC,W
	movwf	R3
;prog.bas:35: CNT3 = CNT
	movf	CNT,W
	movwf	CNT3
;prog.bas:36: CNT = 0
	clrf	CNT
;prog.bas:37: R4 = FB + FA + FC(0)
	call	FN_FB
	movf	FB,W
	movwf	SYSFNRESULT4
	call	FN_FA
	movf	FA,W
	movwf	SYSFNRESULT5
	clrf	X
	call	FN_FC
	movf	SYSFNRESULT5,W
	addwf	SYSFNRESULT4,W
	movwf	SysTemp1
	movf	FC,W
	addwf	SysTemp1,W
	movwf	R4
;prog.bas:38: CNT4 = CNT
	movf	CNT,W
	movwf	CNT4
;prog.bas:39: CNT = 0
	clrf	CNT
;prog.bas:40: INSUB
;INSUB stands here, in place of its only call:
;prog.bas:80: SUB INSUB
INSUB		
;prog.bas:81: R5 = FB + FA
	call	FN_FB
	movf	FB,W
	movwf	SYSFNRESULT6
	call	FN_FA
	movf	FA,W
	addwf	SYSFNRESULT6,W
	movwf	R5
;prog.bas:41: CNT5 = CNT
	movf	CNT,W
	movwf	CNT5
;prog.bas:42: KA = 0
	clrf	KA
;prog.bas:43: KB = 0
	clrf	KB
;prog.bas:44: N = 0
	clrf	N
;prog.bas:45: DO WHILE NEXTB + NEXTA(1) < 10
SysFnLoop1		
;FN_NEXTB stands here, in place of its only call:
;prog.bas:55: FUNCTION NEXTB
FN_NEXTB		
;prog.bas:56: KB = KB + 1
	incf	KB,F
;prog.bas:57: NEXTB = KB
	movf	KB,W
	movwf	NEXTB
;prog.bas:45: DO WHILE NEXTB + NEXTA(1) < 10
	movlw	1
	movwf	STEPA
SysDoLoop_S1		
;FN_NEXTA stands here, in place of its only call:
;prog.bas:50: FUNCTION NEXTA(STEPA)
FN_NEXTA		
;prog.bas:51: KA = KA + STEPA
	movf	STEPA,W
	addwf	KA,F
;prog.bas:52: NEXTA = KA
	movf	KA,W
	movwf	NEXTA
;prog.bas:45: DO WHILE NEXTB + NEXTA(1) < 10
	addwf	NEXTB,W
	movwf	SysTemp1
	movwf	SysCalcTempA
	movlw	10
	movwf	SysCalcTempB
;SYSCOMPLESSTHAN stands here, in place of its only call:
;compare.h:38: SUB SysCompLessThan
SYSCOMPLESSTHAN		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SysCalcTempX
;prog.bas:45: DO WHILE NEXTB + NEXTA(1) < 10
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	BASPROGRAMEND
;prog.bas:46: N = N + 1
	incf	N,F
;prog.bas:45: DO WHILE NEXTB + NEXTA(1) < 10
	goto	SysFnLoop1
;prog.bas:47: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:65: FUNCTION FA
FN_FA		
;prog.bas:66: CNT = CNT * 10 + 1
	movf	CNT,W
	movwf	SysCalcTempA
	movlw	10
	movwf	SysCalcTempB
	call	SYSMULTSUBLOOP
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	CNT
;prog.bas:67: FA = CNT
	movf	CNT,W
	movwf	FA
	return	
		
;********************************************************************************
		
;prog.bas:70: FUNCTION FB
FN_FB		
;prog.bas:71: CNT = CNT * 10 + 2
	movf	CNT,W
	movwf	SysCalcTempA
	movlw	10
	movwf	SysCalcTempB
	call	SYSMULTSUBLOOP
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	2
	addwf	SysTemp1,W
	movwf	CNT
;prog.bas:72: FB = CNT
	movf	CNT,W
	movwf	FB
	return	
		
;********************************************************************************
		
;prog.bas:60: FUNCTION FC(X)
FN_FC		
;prog.bas:61: CNT = CNT * 10 + 3
	movf	CNT,W
	movwf	SysCalcTempA
	movlw	10
	movwf	SysCalcTempB
	call	SYSMULTSUBLOOP
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	3
	addwf	SysTemp1,W
	movwf	CNT
;prog.bas:62: FC = X + CNT
	addwf	X,W
	movwf	FC
	return	
		
;********************************************************************************
		
		
		
		
		
		
		
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SysCalcTempX
SYSMULTLOOPSTEP		
	movf	SysCalcTempA,0
	bcf	STATUS,0
	rrf	SysCalcTempB,1
	btfsc	STATUS,0
	addwf	SysCalcTempX,1
	addwf	SysCalcTempA,1
	movf	SysCalcTempB,1
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
	return	
		
;********************************************************************************

 END
