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
BLANK	equ	32
CH	equ	33
DIGIT	equ	34
DIGITS	equ	35
HIT	equ	36
I	equ	37
KIND	equ	38
LENGTH	equ	39
LOWER	equ	40
OTHERS	equ	41
SECOND	equ	42
StringPointer	equ	43
SYSSELECT2	equ	44
UPPERS	equ	45

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:19: CH = "A"
	movlw	65
	movwf	CH
;prog.bas:20: HIT = 0
	clrf	HIT
;prog.bas:21: IF CH = "A" THEN HIT = 1
	subwf	CH,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	HIT
ENDIF1		
;prog.bas:22: SECOND = 0
	clrf	SECOND
;prog.bas:23: IF CH = "a" OR CH = "b" THEN SECOND = 9
	movlw	97
	subwf	CH,W
	btfsc	STATUS, Z
	goto	SysCondENDIF2_1
	movlw	98
	subwf	CH,W
	btfss	STATUS, Z
	goto	ENDIF2
SysCondENDIF2_1		
	movlw	9
	movwf	SECOND
ENDIF2		
;prog.bas:24: IF CH <> "a" AND CH = "A" THEN SECOND = 7
	movlw	97
	subwf	CH,W
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	65
	subwf	CH,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	7
	movwf	SECOND
ENDIF3		
;prog.bas:25: LOWER = "a"
	movlw	97
	movwf	LOWER
;prog.bas:26: DIGIT = "0" + 5
	movlw	53
	movwf	DIGIT
;prog.bas:27: BLANK = " "
	movlw	32
	movwf	BLANK
;prog.bas:29: CASE "0" TO "9"
	movlw	48
	subwf	CH,W
	btfss	STATUS, C
	goto	SysCase1_1Next
	movf	CH,W
	sublw	57
	btfsc	STATUS, C
	goto	SysCase1_1
ENDIF4		
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:30: KIND = 1
	movlw	1
	movwf	KIND
;prog.bas:31: CASE "A" TO "Z"
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	65
	subwf	CH,W
	btfss	STATUS, C
	goto	SysCase1_2Next
	movf	CH,W
	sublw	90
	btfsc	STATUS, C
	goto	SysCase1_2
ENDIF5		
	goto	SysCase1_2Next
SysCase1_2		
;prog.bas:32: KIND = 2
	movlw	2
	movwf	KIND
;prog.bas:33: CASE ELSE
	goto	SysSelectEnd1
SysCase1_2Next		
;prog.bas:34: KIND = 3
	movlw	3
	movwf	KIND
;prog.bas:35: END SELECT
SysSelectEnd1		
;prog.bas:36: TEXT() = "K2 a9B7-x1Q0"
	movlw	226
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	13
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:37: LENGTH = TEXT(0)
	movlw	226
	movwf	FSR
	movf	INDF,W
	movwf	LENGTH
;prog.bas:38: DIGITS = 0: UPPERS = 0: OTHERS = 0
	clrf	DIGITS
	clrf	UPPERS
	clrf	OTHERS
;prog.bas:39: FOR I = 1 TO LENGTH
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:40: SELECT CASE TEXT(I)
	movf	I,W
	addlw	226
	movwf	FSR
	movf	INDF,W
	movwf	SYSSELECT2
;prog.bas:41: CASE "0" TO "9"
	movlw	48
	subwf	SYSSELECT2,W
	btfss	STATUS, C
	goto	SysCase2_1Next
	movf	SYSSELECT2,W
	sublw	57
	btfsc	STATUS, C
	goto	SysCase2_1
ENDIF6		
	goto	SysCase2_1Next
SysCase2_1		
;prog.bas:42: DIGITS = DIGITS + 1
	incf	DIGITS,F
;prog.bas:43: CASE "A" TO "Z"
	goto	SysSelectEnd2
SysCase2_1Next		
	movlw	65
	subwf	SYSSELECT2,W
	btfss	STATUS, C
	goto	SysCase2_2Next
	movf	SYSSELECT2,W
	sublw	90
	btfsc	STATUS, C
	goto	SysCase2_2
ENDIF7		
	goto	SysCase2_2Next
SysCase2_2		
;prog.bas:44: UPPERS = UPPERS + 1
	incf	UPPERS,F
;prog.bas:45: CASE "a", "b", "x"
	goto	SysSelectEnd2
SysCase2_2Next		
	movlw	97
	subwf	SYSSELECT2,W
	btfsc	STATUS, Z
	goto	SysSelectEnd2
	movlw	98
	subwf	SYSSELECT2,W
	btfsc	STATUS, Z
	goto	SysSelectEnd2
	movlw	120
	subwf	SYSSELECT2,W
	btfsc	STATUS, Z
	goto	SysSelectEnd2
	goto	SysCase2_3Next
SysCase2_3		
;prog.bas:46: CASE ELSE
	goto	SysSelectEnd2
SysCase2_3Next		
;prog.bas:47: OTHERS = OTHERS + 1
	incf	OTHERS,F
;prog.bas:48: END SELECT
SysSelectEnd2		
;prog.bas:49: NEXT
	movf	LENGTH,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup1		
	movlw	high SysStringTable1
	movwf	PCLATH
	movlw	low SysStringTable1
	addwf	StringPointer, W
	movwf	PCL
SysStringTable1		
	retlw	12
	retlw	75	;K
	retlw	50	;2
	retlw	32	; 
	retlw	97	;a
	retlw	57	;9
	retlw	66	;B
	retlw	55	;7
	retlw	45	;-
	retlw	120	;x
	retlw	49	;1
	retlw	81	;Q
	retlw	48	;0
	return	
		

 END
