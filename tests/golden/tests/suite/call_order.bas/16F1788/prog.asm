;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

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
SysTemp2	equ	67
X	equ	68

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
	clrf	CNT
	call	FN_FB
	movf	FB,W
	movwf	SYSFNRESULT1
	call	FN_FA
	movf	FA,W
	addwf	SYSFNRESULT1,W
	movwf	R1
	movf	CNT,W
	movwf	CNT1
	clrf	CNT
	call	FN_FB
	movf	FB,W
	movwf	SYSFNRESULT2
	call	FN_FA
	movf	FA,W
	addwf	SYSFNRESULT2,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SysCalcTempA
	movlw	23
	movwf	SysCalcTempB
	call	SYSCOMPEQUAL
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	OK
ENDIF1		
	clrf	CNT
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
	call	SHOWTWO
	movf	CNT,W
	movwf	CNT2
	clrf	CNT
	call	FN_FB
	movf	FB,W
	movwf	X
	call	FN_FC
	movf	FC,W
	movwf	R3
	movf	CNT,W
	movwf	CNT3
	clrf	CNT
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
	movf	CNT,W
	movwf	CNT4
	clrf	CNT
	call	INSUB
	movf	CNT,W
	movwf	CNT5
	clrf	KA
	clrf	KB
	clrf	N
SysFnLoop1		
	call	FN_NEXTB
	movlw	1
	movwf	STEPA
SysDoLoop_S1		
	call	FN_NEXTA
	movf	NEXTA,W
	addwf	NEXTB,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SysCalcTempA
	movlw	10
	movwf	SysCalcTempB
	call	SYSCOMPLESSTHAN
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
	incf	N,F
	goto	SysFnLoop1
	goto	SysDoLoop_S1
SysDoLoop_E1		
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_FA		
	movf	CNT,W
	movwf	SysCalcTempA
	movlw	10
	movwf	SysCalcTempB
	call	SYSMULTSUB
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	CNT
	movf	CNT,W
	movwf	FA
	return	
		
;********************************************************************************
		
FN_FB		
	movf	CNT,W
	movwf	SysCalcTempA
	movlw	10
	movwf	SysCalcTempB
	call	SYSMULTSUB
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	2
	addwf	SysTemp1,W
	movwf	CNT
	movf	CNT,W
	movwf	FB
	return	
		
;********************************************************************************
		
FN_FC		
	movf	CNT,W
	movwf	SysCalcTempA
	movlw	10
	movwf	SysCalcTempB
	call	SYSMULTSUB
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	3
	addwf	SysTemp1,W
	movwf	CNT
	movf	CNT,W
	addwf	X,W
	movwf	FC
	return	
		
;********************************************************************************
		
FN_NEXTA		
	movf	STEPA,W
	addwf	KA,F
	movf	KA,W
	movwf	NEXTA
	return	
		
;********************************************************************************
		
FN_NEXTB		
	incf	KB,F
	movf	KB,W
	movwf	NEXTB
	return	
		
;********************************************************************************
		
INSUB		
	call	FN_FB
	movf	FB,W
	movwf	SYSFNRESULT6
	call	FN_FA
	movf	FA,W
	addwf	SYSFNRESULT6,W
	movwf	R5
	return	
		
;********************************************************************************
		
SHOWTWO		
	movf	P1,W
	movwf	P1SEEN
	movf	P2,W
	movwf	P2SEEN
	return	
		
;********************************************************************************
		
SYSCOMPEQUAL		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
SYSCOMPLESSTHAN		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
SYSMULTSUB		
	clrf	SysCalcTempX
	movf	SysCalcTempA,0
	btfsc	SysCalcTempB,7
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,6
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,5
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,4
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,3
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,2
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,1
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,0
	addwf	SysCalcTempX,1
	return	
		
;********************************************************************************

 END
