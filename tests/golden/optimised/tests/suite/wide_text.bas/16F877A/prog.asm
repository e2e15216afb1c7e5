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
K0	equ	32
K5	equ	33
L	equ	34
L_E	equ	35
L_H	equ	36
L_U	equ	37
M0	equ	38
M1	equ	39
M10	equ	40
N0	equ	41
N1	equ	42
N2	equ	43
N6	equ	44
P0	equ	45
P1	equ	46
SysArrayTemp2	equ	47
SYSCALCTEMPA	equ	48
SYSCALCTEMPA_E	equ	49
SYSCALCTEMPA_H	equ	50
SYSCALCTEMPA_U	equ	51
SYSCALCTEMPB	equ	52
SYSCALCTEMPB_E	equ	53
SYSCALCTEMPB_H	equ	54
SYSCALCTEMPB_U	equ	55
SYSINTSIGN	equ	56
SYSLONGDIGIT	equ	57
SysLongText	equ	58
SysLongText_E	equ	59
SysLongText_H	equ	60
SysLongText_U	equ	61
SYSNUMBERCHAR	equ	62
SYSNUMBERDIGIT	equ	63
SYSNUMBERLENGTH	equ	64
SYSNUMBERPOWER	equ	65
SYSNUMBERPOWER_H	equ	66
SYSNUMBERVALUE	equ	67
SYSNUMBERVALUE_H	equ	68
SysWideTemp1	equ	69
SysWideTemp1_E	equ	70
SysWideTemp1_H	equ	71
SysWideTemp1_U	equ	72
T	equ	73
T_H	equ	74

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:19: T = -32768
	clrf	T
	movlw	128
	movwf	T_H
;prog.bas:20: NumberToText T
	movf	T,W
	movwf	SYSCALCTEMPA
	movf	T_H,W
	movwf	SYSCALCTEMPA_H
	call	SYSINTTOTEXT
;prog.bas:21: N0 = NumberText(0)
	movlw	227
	movwf	FSR
	movf	INDF,W
	movwf	N0
;prog.bas:22: N1 = NumberText(1)
	incf	FSR,F
	movf	INDF,W
	movwf	N1
;prog.bas:23: N2 = NumberText(2)
	incf	FSR,F
	movf	INDF,W
	movwf	N2
;prog.bas:24: N6 = NumberText(6)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	N6
;prog.bas:25: T = 0
	clrf	T
	clrf	T_H
;prog.bas:26: NumberToText(T)
	movf	T,W
	movwf	SYSCALCTEMPA
	movf	T_H,W
	movwf	SYSCALCTEMPA_H
	call	SYSINTTOTEXT
;prog.bas:27: P0 = NumberText(0)
	movlw	227
	movwf	FSR
	movf	INDF,W
	movwf	P0
;prog.bas:28: P1 = NumberText(1)
	incf	FSR,F
	movf	INDF,W
	movwf	P1
;prog.bas:29: L = 0xFFFFFFFF
	movlw	255
	movwf	L
	movwf	L_H
	movwf	L_U
	movwf	L_E
;prog.bas:30: NumberToText L
	movf	L,W
	movwf	SYSCALCTEMPA
	movf	L_H,W
	movwf	SYSCALCTEMPA_H
	movf	L_U,W
	movwf	SYSCALCTEMPA_U
	movf	L_E,W
	movwf	SYSCALCTEMPA_E
	call	SYSLONGTOTEXT
;prog.bas:31: M0 = NumberText(0)
	movlw	227
	movwf	FSR
	movf	INDF,W
	movwf	M0
;prog.bas:32: M1 = NumberText(1)
	incf	FSR,F
	movf	INDF,W
	movwf	M1
;prog.bas:33: M10 = NumberText(10)
	movlw	237
	movwf	FSR
	movf	INDF,W
	movwf	M10
;prog.bas:34: L = 65535
	movlw	255
	movwf	L
	movwf	L_H
	clrf	L_U
	clrf	L_E
;prog.bas:35: NumberToText L + 1
	movf	L,W
	movwf	SysWideTemp1
	movf	L_H,W
	movwf	SysWideTemp1_H
	movf	L_U,W
	movwf	SysWideTemp1_U
	movf	L_E,W
	movwf	SysWideTemp1_E
	movlw	1
	addwf	SysWideTemp1,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movf	SysWideTemp1,W
	movwf	SysLongText
	movf	SysWideTemp1_H,W
	movwf	SysLongText_H
	movf	SysWideTemp1_U,W
	movwf	SysLongText_U
	movf	SysWideTemp1_E,W
	movwf	SysLongText_E
	movf	SysLongText,W
	movwf	SYSCALCTEMPA
	movf	SysLongText_H,W
	movwf	SYSCALCTEMPA_H
	movf	SysLongText_U,W
	movwf	SYSCALCTEMPA_U
	movf	SysLongText_E,W
	movwf	SYSCALCTEMPA_E
	call	SYSLONGTOTEXT
;prog.bas:36: K0 = NumberText(0)
	movlw	227
	movwf	FSR
	movf	INDF,W
	movwf	K0
;prog.bas:37: K5 = NumberText(5)
	movlw	232
	movwf	FSR
	movf	INDF,W
	movwf	K5
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
;longmath.h:370: SUB SysIntToText
SYSINTTOTEXT		
;longmath.h:374: SysIntSign = 0
	clrf	SYSINTSIGN
	movf	SYSCALCTEMPA,0
	movwf	SYSNUMBERVALUE
	movf	SYSCALCTEMPA_H,0
	movwf	SYSNUMBERVALUE_H
	btfss	SYSNUMBERVALUE_H,7
	goto	SYSINTDIGITS
	incf	SYSINTSIGN,1
	comf	SYSNUMBERVALUE,1
	comf	SYSNUMBERVALUE_H,1
	incf	SYSNUMBERVALUE,1
	btfsc	STATUS,2
	incf	SYSNUMBERVALUE_H,1
SYSINTDIGITS		
;longmath.h:388: NumberToText SysNumberValue
	movf	SYSNUMBERVALUE,W
	movwf	SYSNUMBERVALUE
	movf	SYSNUMBERVALUE_H,W
	movwf	SYSNUMBERVALUE_H
;NUMBERTOTEXT stands here, in place of its only call:
;digits.h:32: SUB NumberToText(#NR SysNumberValue AS WORD)
NUMBERTOTEXT		
;digits.h:35: SysNumberLength = 0
	clrf	SYSNUMBERLENGTH
;digits.h:36: SysNumberDigitOf 10000
	movlw	39
	movwf	SYSNUMBERPOWER_H
	movlw	16
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:37: SysNumberDigitOf 1000
	movlw	3
	movwf	SYSNUMBERPOWER_H
	movlw	232
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:38: SysNumberDigitOf 100
	clrf	SYSNUMBERPOWER_H
	movlw	100
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:39: SysNumberDigitOf 10
	clrf	SYSNUMBERPOWER_H
	movlw	10
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:40: SysNumberPut SysNumberValue
	movf	SYSNUMBERVALUE,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
;digits.h:41: NumberText(0) = SysNumberLength
	movlw	227
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
;longmath.h:389: IF SysIntSign = 0 THEN EXIT SUB
	movf	SYSINTSIGN,W
	btfsc	STATUS, Z
	return	
;longmath.h:390: SysNumberLength = NumberText(0)
	movlw	227
	movwf	FSR
	movf	INDF,W
	movwf	SYSNUMBERLENGTH
;longmath.h:391: NumberText(0) = SysNumberLength + 1
	movlw	227
	movwf	FSR
	movlw	1
	addwf	SYSNUMBERLENGTH,W
	movwf	INDF
SYSINTMOVEUP		
;longmath.h:393: NumberText(SysNumberLength + 1) = NumberText(SysNumberLength)
	movf	SYSNUMBERLENGTH,W
	addlw	227
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	SYSNUMBERLENGTH,W
	addlw	228
	movwf	FSR
	movf	SysArrayTemp2,W
	movwf	INDF
	decfsz	SYSNUMBERLENGTH,1
	goto	SYSINTMOVEUP
;longmath.h:396: NumberText(1) = 45
	movlw	228
	movwf	FSR
	movlw	45
	movwf	INDF
	return	
		
;********************************************************************************
		
;longmath.h:462: SUB SysLongDigitOf
SYSLONGDIGITOF		
;longmath.h:466: SysLongDigit = 0
	clrf	SYSLONGDIGIT
SYSLONGDIGITTRY		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,1
	movf	SYSCALCTEMPB_H,0
	btfss	STATUS,0
	incfsz	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,1
	movf	SYSCALCTEMPB_U,0
	btfss	STATUS,0
	incfsz	SYSCALCTEMPB_U,0
	subwf	SYSCALCTEMPA_U,1
	movf	SYSCALCTEMPB_E,0
	btfss	STATUS,0
	incfsz	SYSCALCTEMPB_E,0
	subwf	SYSCALCTEMPA_E,1
	btfss	STATUS,0
	goto	SYSLONGDIGITFOUND
	incf	SYSLONGDIGIT,1
	goto	SYSLONGDIGITTRY
SYSLONGDIGITFOUND		
	movf	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPA,1
	movf	SYSCALCTEMPB_H,0
	btfsc	STATUS,0
	incfsz	SYSCALCTEMPB_H,0
	addwf	SYSCALCTEMPA_H,1
	movf	SYSCALCTEMPB_U,0
	btfsc	STATUS,0
	incfsz	SYSCALCTEMPB_U,0
	addwf	SYSCALCTEMPA_U,1
	movf	SYSCALCTEMPB_E,0
	btfsc	STATUS,0
	incfsz	SYSCALCTEMPB_E,0
	addwf	SYSCALCTEMPA_E,1
;longmath.h:501: IF SysLongDigit = 0 THEN
	movf	SYSLONGDIGIT,W
	btfss	STATUS, Z
	goto	ENDIF2
;longmath.h:502: IF SysNumberLength = 0 THEN EXIT SUB
	movf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;longmath.h:503: END IF
ENDIF2		
;longmath.h:504: SysNumberPut SysLongDigit
	movf	SYSLONGDIGIT,W
	movwf	SYSNUMBERCHAR
	goto	SYSNUMBERPUT
		
;********************************************************************************
		
;longmath.h:399: SUB SysLongToText
SYSLONGTOTEXT		
;longmath.h:404: SysNumberLength = 0
	clrf	SYSNUMBERLENGTH
;longmath.h:407: movlw 0
	clrf	SYSCALCTEMPB
	movlw	202
	movwf	SYSCALCTEMPB_H
	movlw	154
	movwf	SYSCALCTEMPB_U
	movlw	59
	movwf	SYSCALCTEMPB_E
;longmath.h:415: SysLongDigitOf
	call	SYSLONGDIGITOF
	movlw	225
	movwf	SYSCALCTEMPB_H
	movlw	245
	movwf	SYSCALCTEMPB_U
	movlw	5
	movwf	SYSCALCTEMPB_E
;longmath.h:422: SysLongDigitOf
	call	SYSLONGDIGITOF
	movlw	128
	movwf	SYSCALCTEMPB
	movlw	150
	movwf	SYSCALCTEMPB_H
	movlw	152
	movwf	SYSCALCTEMPB_U
	clrf	SYSCALCTEMPB_E
;longmath.h:430: SysLongDigitOf
	call	SYSLONGDIGITOF
	movlw	64
	movwf	SYSCALCTEMPB
	movlw	66
	movwf	SYSCALCTEMPB_H
	movlw	15
	movwf	SYSCALCTEMPB_U
;longmath.h:437: SysLongDigitOf
	call	SYSLONGDIGITOF
	movlw	160
	movwf	SYSCALCTEMPB
	movlw	134
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB_U
;longmath.h:444: SysLongDigitOf
	call	SYSLONGDIGITOF
	movlw	16
	movwf	SYSCALCTEMPB
	movlw	39
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB_U
;longmath.h:450: SysLongDigitOf
	call	SYSLONGDIGITOF
	movf	SYSCALCTEMPA,0
	movwf	SYSNUMBERVALUE
	movf	SYSCALCTEMPA_H,0
	movwf	SYSNUMBERVALUE_H
;longmath.h:455: SysNumberDigitOf 1000
	movlw	3
	movwf	SYSNUMBERPOWER_H
	movlw	232
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;longmath.h:456: SysNumberDigitOf 100
	clrf	SYSNUMBERPOWER_H
	movlw	100
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;longmath.h:457: SysNumberDigitOf 10
	clrf	SYSNUMBERPOWER_H
	movlw	10
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;longmath.h:458: SysNumberPut SysNumberValue
	movf	SYSNUMBERVALUE,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
;longmath.h:459: NumberText(0) = SysNumberLength
	movlw	227
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
	return	
		
;********************************************************************************
		
;digits.h:44: SUB SysNumberDigitOf(#NR SysNumberPower AS WORD)
SYSNUMBERDIGITOF		
;digits.h:47: SysNumberDigit = 0
	clrf	SYSNUMBERDIGIT
SYSNUMBERDIGITTRY		
	movf	SYSNUMBERPOWER_H,0
	subwf	SYSNUMBERVALUE_H,0
	btfss	STATUS,0
	goto	SYSNUMBERDIGITFOUND
	btfss	STATUS,2
	goto	SYSNUMBERDIGITTAKE
	movf	SYSNUMBERPOWER,0
	subwf	SYSNUMBERVALUE,0
	btfss	STATUS,0
	goto	SYSNUMBERDIGITFOUND
SYSNUMBERDIGITTAKE		
	movf	SYSNUMBERPOWER,0
	subwf	SYSNUMBERVALUE,1
	btfss	STATUS,0
	decf	SYSNUMBERVALUE_H,1
	movf	SYSNUMBERPOWER_H,0
	subwf	SYSNUMBERVALUE_H,1
	incf	SYSNUMBERDIGIT,1
	goto	SYSNUMBERDIGITTRY
SYSNUMBERDIGITFOUND		
;digits.h:69: IF SysNumberDigit = 0 THEN
	movf	SYSNUMBERDIGIT,W
	btfss	STATUS, Z
	goto	ENDIF3
;digits.h:70: IF SysNumberLength = 0 THEN EXIT SUB
	movf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;digits.h:71: END IF
ENDIF3		
;digits.h:72: SysNumberPut SysNumberDigit
	movf	SYSNUMBERDIGIT,W
	movwf	SYSNUMBERCHAR
	goto	SYSNUMBERPUT
		
;********************************************************************************
		
;digits.h:113: SUB SysNumberPut(#NR SysNumberChar)
SYSNUMBERPUT		
;digits.h:119: SysNumberChar = SysNumberChar + 48
	movlw	48
	addwf	SYSNUMBERCHAR,F
;digits.h:120: IF SysNumberChar > 57 THEN SysNumberChar = SysNumberChar + 7
	movf	SYSNUMBERCHAR,W
	sublw	57
	btfsc	STATUS, C
	goto	ENDIF4
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF4		
;digits.h:121: SysNumberLength = SysNumberLength + 1
	incf	SYSNUMBERLENGTH,F
;digits.h:122: NumberText(SysNumberLength) = SysNumberChar
	movf	SYSNUMBERLENGTH,W
	addlw	227
	movwf	FSR
	movf	SYSNUMBERCHAR,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
