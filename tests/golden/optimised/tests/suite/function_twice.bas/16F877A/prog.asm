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
INSUB	equ	35
INSUB_H	equ	36
ISBIG	equ	37
ISSIX	equ	38
LOOPED	equ	39
LOOPED_H	equ	40
SUMMED	equ	41
SUMMED_H	equ	42
SYSCALCTEMPA	equ	43
SYSCALCTEMPA_H	equ	44
SYSCALCTEMPB	equ	45
SYSCALCTEMPB_H	equ	46
SYSCALCTEMPX	equ	47
SYSCALCTEMPX_H	equ	48
SYSDIVLOOP	equ	49
SYSFNRESULT1	equ	50
SYSFNRESULT1_H	equ	51
SYSFNRESULT2	equ	52
SYSFNRESULT2_H	equ	53
SYSFNRESULT3	equ	54
SYSFNRESULT3_H	equ	55
SYSFNRESULT4	equ	56
SYSFNRESULT4_H	equ	57
SYSFNRESULT5	equ	58
SYSFNRESULT5_H	equ	59
SysIFTemp	equ	60
SysTemp1	equ	61
SysTemp1_H	equ	62

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:21: SUMMED = HUNDREDS(3) + HUNDREDS(3)
	movlw	3
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	movwf	SYSFNRESULT1
	movf	HUNDREDS_H,W
	movwf	SYSFNRESULT1_H
	movlw	3
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	addwf	SYSFNRESULT1,W
	movwf	SUMMED
	movf	HUNDREDS_H,W
	btfsc	STATUS,C
	incf	HUNDREDS_H,W
	addwf	SYSFNRESULT1_H,W
	movwf	SUMMED_H
;prog.bas:22: ISSIX = 0
	clrf	ISSIX
;prog.bas:23: IF HUNDREDS(3) + HUNDREDS(3) = 600 THEN ISSIX = 1
	movlw	3
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	movwf	SYSFNRESULT2
	movf	HUNDREDS_H,W
	movwf	SYSFNRESULT2_H
	movlw	3
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	addwf	SYSFNRESULT2,W
	movwf	SysTemp1
	movf	HUNDREDS_H,W
	btfsc	STATUS,C
	incf	HUNDREDS_H,W
	addwf	SYSFNRESULT2_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	88
	movwf	SYSCALCTEMPB
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA_H
	movlw	2
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	ISSIX
ENDIF1		
;prog.bas:24: ISBIG = 0
	clrf	ISBIG
;prog.bas:25: IF HUNDREDS(2) < HUNDREDS(3) THEN ISBIG = 1
	movlw	2
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	movwf	SYSFNRESULT3
	movf	HUNDREDS_H,W
	movwf	SYSFNRESULT3_H
	movlw	3
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS_H,W
	subwf	SYSFNRESULT3_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF2_1
	movf	HUNDREDS,W
	subwf	SYSFNRESULT3,W
SysCondENDIF2_1		
	btfsc	STATUS, C
	goto	ENDIF2
	movlw	1
	movwf	ISBIG
ENDIF2		
;prog.bas:26: ADDINSUB
;ADDINSUB stands here, in place of its only call:
;prog.bas:18: SUB ADDINSUB
ADDINSUB		
;prog.bas:19: INSUB = HUNDREDS(5) + HUNDREDS(6)
	movlw	5
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	movwf	SYSFNRESULT5
	movf	HUNDREDS_H,W
	movwf	SYSFNRESULT5_H
	movlw	6
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	addwf	SYSFNRESULT5,W
	movwf	INSUB
	movf	HUNDREDS_H,W
	btfsc	STATUS,C
	incf	HUNDREDS_H,W
	addwf	SYSFNRESULT5_H,W
	movwf	INSUB_H
;prog.bas:27: LOOPED = 0
	clrf	LOOPED_H
	clrf	LOOPED
;prog.bas:28: DO
SysDoLoop_S1		
;prog.bas:29: LOOPED = LOOPED + 100
	movlw	100
	addwf	LOOPED,W
	movwf	SysTemp1
	movf	LOOPED_H,W
	btfsc	STATUS,C
	incf	LOOPED_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	LOOPED
	movf	SysTemp1_H,W
	movwf	LOOPED_H
;prog.bas:30: LOOP UNTIL HUNDREDS(2) + HUNDREDS(3) = LOOPED
	movlw	2
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	movwf	SYSFNRESULT4
	movf	HUNDREDS_H,W
	movwf	SYSFNRESULT4_H
	movlw	3
	movwf	HN
	call	FN_HUNDREDS
	movf	HUNDREDS,W
	addwf	SYSFNRESULT4,W
	movwf	SysTemp1
	movf	HUNDREDS_H,W
	btfsc	STATUS,C
	incf	HUNDREDS_H,W
	addwf	SYSFNRESULT4_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movf	LOOPED,W
	movwf	SYSCALCTEMPB
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA_H
	movf	LOOPED_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
;prog.bas:15: FUNCTION HUNDREDS(HN)
FN_HUNDREDS		
;prog.bas:16: HUNDREDS = HN * 100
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
;prog.bas:16: HUNDREDS = HN * 100
	movf	SYSCALCTEMPX_H,W
	movwf	HUNDREDS_H
	movf	SYSCALCTEMPX,W
	movwf	HUNDREDS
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
		

 END
