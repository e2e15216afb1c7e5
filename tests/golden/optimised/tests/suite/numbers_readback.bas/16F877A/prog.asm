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
BACK	equ	32
BACK_H	equ	33
BADDEC	equ	34
BADHEX	equ	35
CHECKED	equ	36
CHECKED_H	equ	37
DG	equ	38
HEXCHECKED	equ	39
HEXCHECKED_H	equ	40
K	equ	41
SYSCALCTEMPA	equ	42
SYSCALCTEMPA_H	equ	43
SYSCALCTEMPB	equ	44
SYSCALCTEMPB_H	equ	45
SYSCALCTEMPX	equ	46
SYSCALCTEMPX_H	equ	47
SYSDIVLOOP	equ	48
SYSHEXDIGIT	equ	49
SYSHEXSKIP	equ	50
SYSHEXVALUE	equ	51
SYSHEXVALUE_H	equ	52
SYSHEXWIDTH	equ	53
SYSNUMBERCHAR	equ	54
SYSNUMBERDIGIT	equ	55
SYSNUMBERLENGTH	equ	56
SYSNUMBERPOWER	equ	57
SYSNUMBERPOWER_H	equ	58
SYSNUMBERVALUE	equ	59
SYSNUMBERVALUE_H	equ	60
SysTemp1	equ	61
SysTemp1_H	equ	62
SysTemp2	equ	63
SysTemp2_H	equ	64
V	equ	67
V_H	equ	68

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:17: BADDEC = 0
	clrf	BADDEC
;prog.bas:18: CHECKED = 0
	clrf	CHECKED_H
	clrf	CHECKED
;prog.bas:19: V = 0
	clrf	V_H
	clrf	V
;prog.bas:20: DO
SysDoLoop_S1		
;prog.bas:21: NumberToText V
	movf	V,W
	movwf	SYSNUMBERVALUE
	movf	V_H,W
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
	movlw	233
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
;prog.bas:22: BACK = 0
	clrf	BACK_H
	clrf	BACK
;prog.bas:23: FOR K = 1 TO NumberText(0)
	clrf	K
SysForLoop1		
	incf	K,F
;prog.bas:24: BACK = BACK * 10 + NumberText(K) - 48
	movf	K,W
	addlw	233
	movwf	FSR
	movf	BACK,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	movf	BACK_H,W
	movwf	SYSCALCTEMPA_H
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
;prog.bas:24: BACK = BACK * 10 + NumberText(K) - 48
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	addwf	INDF,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movlw	48
	subwf	SysTemp2,W
	movwf	BACK
	movlw	0
	btfss	STATUS,C
	movlw	1
	subwf	SysTemp2_H,W
	movwf	BACK_H
;prog.bas:25: NEXT
	movlw	233
	movwf	FSR
	movf	INDF,W
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:26: IF BACK <> V THEN BADDEC = BADDEC + 1
	movf	V_H,W
	subwf	BACK_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF2_1
	movf	V,W
	subwf	BACK,W
	btfsc	STATUS, Z
	goto	ENDIF2
SysCondENDIF2_1		
	incf	BADDEC,F
ENDIF2		
;prog.bas:27: IF NumberText(0) > 1 THEN
	movlw	233
	movwf	FSR
	movf	INDF,W
	sublw	1
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:28: IF NumberText(1) = 48 THEN BADDEC = BADDEC + 1
	incf	FSR,F
	movlw	48
	subwf	INDF,W
	btfsc	STATUS, Z
	incf	BADDEC,F
;prog.bas:29: END IF
ENDIF3		
;prog.bas:30: CHECKED = CHECKED + 1
	incf	CHECKED,F
	btfsc	STATUS,Z
	incf	CHECKED_H,F
;prog.bas:31: V = V + 13
	movlw	13
	addwf	V,F
	btfsc	STATUS,C
	incf	V_H,F
;prog.bas:32: LOOP UNTIL V < 13
	movlw	0
	subwf	V_H,W
	btfss	STATUS, Z
	goto	SysCondSysDoLoop_S1_1
	movlw	13
	subwf	V,W
SysCondSysDoLoop_S1_1		
	btfsc	STATUS, C
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:35: BADHEX = 0
	clrf	BADHEX
;prog.bas:36: HEXCHECKED = 0
	clrf	HEXCHECKED_H
	clrf	HEXCHECKED
;prog.bas:37: V = 3
	clrf	V_H
	movlw	3
	movwf	V
;prog.bas:38: DO
SysDoLoop_S2		
;prog.bas:39: NumberToHex V, 4
	movf	V,W
	movwf	SYSHEXVALUE
	movf	V_H,W
	movwf	SYSHEXVALUE_H
	movlw	4
	movwf	SYSHEXWIDTH
;NUMBERTOHEX stands here, in place of its only call:
;digits.h:75: SUB NumberToHex(#NR SysHexValue AS WORD, SysHexWidth)
NUMBERTOHEX		
;digits.h:78: SysNumberLength = 0
	clrf	SYSNUMBERLENGTH
;digits.h:79: IF SysHexWidth > 4 THEN SysHexWidth = 0
	movf	SYSHEXWIDTH,W
	sublw	4
	btfss	STATUS, C
	clrf	SYSHEXWIDTH
;digits.h:80: IF SysHexWidth = 0 THEN SysHexWidth = 4
	movf	SYSHEXWIDTH,W
	btfss	STATUS, Z
	goto	ENDIF9
	movlw	4
	movwf	SYSHEXWIDTH
ENDIF9		
;digits.h:81: SysHexSkip = 4 - SysHexWidth
	movlw	4
	movwf	SysTemp1
	movf	SYSHEXWIDTH,W
	subwf	SysTemp1,W
	movwf	SYSHEXSKIP
SYSHEXSKIPDIGIT		
	movf	SYSHEXSKIP,1
	btfsc	STATUS,2
	goto	SYSHEXNEXTDIGIT
;digits.h:86: SysHexDigitUp
	call	SYSHEXDIGITUP
	decf	SYSHEXSKIP,1
	goto	SYSHEXSKIPDIGIT
SYSHEXNEXTDIGIT		
	swapf	SYSHEXVALUE_H,0
	andlw	15
	movwf	SYSHEXDIGIT
;digits.h:93: SysNumberPut SysHexDigit
	movf	SYSHEXDIGIT,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
;digits.h:94: SysHexDigitUp
	call	SYSHEXDIGITUP
	decfsz	SYSHEXWIDTH,1
	goto	SYSHEXNEXTDIGIT
;digits.h:97: NumberText(0) = SysNumberLength
	movlw	233
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
;prog.bas:40: IF NumberText(0) <> 4 THEN BADHEX = BADHEX + 1
	movlw	4
	subwf	INDF,W
	btfss	STATUS, Z
	incf	BADHEX,F
;prog.bas:41: BACK = 0
	clrf	BACK_H
	clrf	BACK
;prog.bas:42: FOR K = 1 TO 4
	clrf	K
SysForLoop2		
	incf	K,F
;prog.bas:43: DG = NumberText(K) - 48
	movf	K,W
	addlw	233
	movwf	FSR
	movlw	48
	subwf	INDF,W
	movwf	DG
;prog.bas:44: IF DG > 9 THEN DG = DG - 7
	sublw	9
	btfsc	STATUS, C
	goto	ENDIF5
	movlw	7
	subwf	DG,F
ENDIF5		
;prog.bas:45: BACK = BACK * 16 + DG
	movf	BACK,W
	movwf	SysTemp1
	movf	BACK_H,W
	movwf	SysTemp1_H
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	movlw	240
	andwf	SysTemp1,F
	movf	DG,W
	addwf	SysTemp1,W
	movwf	BACK
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	BACK_H
;prog.bas:46: NEXT
	movlw	4
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:47: IF BACK <> V THEN BADHEX = BADHEX + 1
	movf	V_H,W
	subwf	BACK_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF7_1
	movf	V,W
	subwf	BACK,W
	btfsc	STATUS, Z
	goto	ENDIF7
SysCondENDIF7_1		
	incf	BADHEX,F
ENDIF7		
;prog.bas:48: HEXCHECKED = HEXCHECKED + 1
	incf	HEXCHECKED,F
	btfsc	STATUS,Z
	incf	HEXCHECKED_H,F
;prog.bas:49: V = V + 7
	movlw	7
	addwf	V,F
	btfsc	STATUS,C
	incf	V_H,F
;prog.bas:50: LOOP UNTIL V < 7
	movlw	0
	subwf	V_H,W
	btfss	STATUS, Z
	goto	SysCondSysDoLoop_S2_1
	movlw	7
	subwf	V,W
SysCondSysDoLoop_S2_1		
	btfsc	STATUS, C
	goto	SysDoLoop_S2
SysDoLoop_E2		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		
;digits.h:100: SUB SysHexDigitUp
SYSHEXDIGITUP		
	swapf	SYSHEXVALUE_H,0
	andlw	240
	movwf	SYSHEXVALUE_H
	swapf	SYSHEXVALUE,0
	andlw	15
	iorwf	SYSHEXVALUE_H,1
	swapf	SYSHEXVALUE,0
	andlw	240
	movwf	SYSHEXVALUE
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
	goto	ENDIF10
;digits.h:70: IF SysNumberLength = 0 THEN EXIT SUB
	movf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;digits.h:71: END IF
ENDIF10		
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
	goto	ENDIF11
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF11		
;digits.h:121: SysNumberLength = SysNumberLength + 1
	incf	SYSNUMBERLENGTH,F
;digits.h:122: NumberText(SysNumberLength) = SysNumberChar
	movf	SYSNUMBERLENGTH,W
	addlw	233
	movwf	FSR
	movf	SYSNUMBERCHAR,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
