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
AGAIN	equ	32
BAD	equ	33
COUNTED	equ	34
FIRST	equ	35
I	equ	36
LASTBIG	equ	37
MIDBIG	equ	38
SCHAR	equ	39
SLEN	equ	40
StringPointer	equ	41
SUM	equ	42
SysArrayTemp1	equ	43
SysArrayTemp2	equ	44
SysArrayTemp3	equ	45
SYSARRAYWORD1	equ	46
SYSARRAYWORD1_H	equ	47
SYSARRAYWORD2	equ	48
SYSARRAYWORD2_H	equ	49
SYSARRAYWORD3	equ	50
SYSARRAYWORD3_H	equ	51
SYSCALCTEMPA	equ	52
SYSCALCTEMPB	equ	54
SYSCALCTEMPX	equ	56
SysTemp1	equ	58
SysTemp1_H	equ	59
SysTemp2	equ	60
SysTemp3	equ	61
SysTemp4	equ	62
THIRD	equ	63
WHIGH	equ	64
WSUM	equ	65
WSUM_H	equ	66

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:26: SMALL(0) = 7
	movlw	177
	movwf	FSR
	movlw	7
	movwf	INDF
;prog.bas:27: SMALL(1) = 10
	incf	FSR,F
	movlw	10
	movwf	INDF
;prog.bas:28: SMALL(2) = 30
	incf	FSR,F
	movlw	30
	movwf	INDF
;prog.bas:29: SMALL(7) = 99
	movlw	184
	movwf	FSR
	movlw	99
	movwf	INDF
;prog.bas:30: FOR I = 3 TO 6
	movlw	2
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:31: SMALL(I) = SMALL(I - 1) + 1
	movf	I,W
	addlw	176
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp2
	incf	FSR,F
	movlw	1
	addwf	SysArrayTemp2,W
	movwf	INDF
;prog.bas:32: NEXT
	movlw	6
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:33: FIRST = SMALL(0)
	movlw	177
	movwf	FSR
	movf	INDF,W
	movwf	FIRST
;prog.bas:34: THIRD = SMALL(2)
	movlw	179
	movwf	FSR
	movf	INDF,W
	movwf	THIRD
;prog.bas:35: I = 4
	movlw	4
	movwf	I
;prog.bas:36: AGAIN = SMALL(I)
	addlw	177
	movwf	FSR
	movf	INDF,W
	movwf	AGAIN
;prog.bas:37: I = 3
	movlw	3
	movwf	I
;prog.bas:38: AGAIN = AGAIN + SMALL(I) - SMALL(I + 1) + SMALL(I - 1) - SMALL(I) + 1
	addlw	177
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	incf	FSR,F
	movf	INDF,W
	movwf	SysArrayTemp2
	movlw	254
	addwf	FSR,F
	movf	INDF,W
	movwf	SysArrayTemp3
	movf	I,W
	addlw	177
	movwf	FSR
	movf	SysArrayTemp1,W
	addwf	AGAIN,W
	movwf	SysTemp1
	movf	SysArrayTemp2,W
	subwf	SysTemp1,W
	addwf	SysArrayTemp3,W
	movwf	SysTemp3
	movf	INDF,W
	subwf	SysTemp3,W
	movwf	SysTemp4
	movlw	1
	addwf	SysTemp4,W
	movwf	AGAIN
;prog.bas:40: AGAIN = AGAIN + SMALL(7) - 87
	movlw	184
	movwf	FSR
	movf	INDF,W
	addwf	AGAIN,W
	movwf	SysTemp1
	movlw	87
	subwf	SysTemp1,W
	movwf	AGAIN
;prog.bas:41: BAD = 0
	clrf	BAD
;prog.bas:42: IF SMALL(1) <> 10 THEN BAD = BAD + 1
	movlw	178
	movwf	FSR
	movlw	10
	subwf	INDF,W
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:43: IF SMALL(0) > SMALL(1) THEN BAD = BAD + 1
	movlw	177
	movwf	FSR
	movf	INDF,W
	incf	FSR,F
	subwf	INDF,W
	btfss	STATUS, C
	incf	BAD,F
;prog.bas:44: IF SMALL(6) <> 34 THEN BAD = BAD + 1
	movlw	183
	movwf	FSR
	movlw	34
	subwf	INDF,W
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:45: SUM = 0
	clrf	SUM
;prog.bas:46: I = 0
	clrf	I
;prog.bas:47: DO
SysDoLoop_S1		
;prog.bas:48: SUM = SUM + SMALL(I)
	movf	I,W
	addlw	177
	movwf	FSR
	movf	INDF,W
	addwf	SUM,F
;prog.bas:49: SMALL(I) = 0
	clrf	INDF
;prog.bas:50: I = I + 1
	incf	I,F
;prog.bas:51: LOOP WHILE SMALL(I) < 12
	movf	I,W
	addlw	177
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	12
	subwf	SysArrayTemp1,W
	btfss	STATUS, C
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:53: SUM = SUM + SMALL(0) + SMALL(1) + 11
	movlw	177
	movwf	FSR
	movf	INDF,W
	incf	FSR,F
	addwf	SUM,W
	addwf	INDF,W
	addlw	11
	movwf	SUM
;prog.bas:54: FOR I = 0 TO 43
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:55: BIG(I) = I * 3 + 24
	movf	I,W
	addlw	195
	movwf	FSR
	movf	I,W
	movwf	SYSCALCTEMPA
	movlw	3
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
;prog.bas:55: BIG(I) = I * 3 + 24
	movf	SYSCALCTEMPX,W
	addlw	24
	movwf	INDF
;prog.bas:56: NEXT
	movlw	43
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:57: LASTBIG = BIG(43)
	movlw	238
	movwf	FSR
	movf	INDF,W
	movwf	LASTBIG
;prog.bas:58: MIDBIG = BIG(32) + BIG(0) - 24 + 1
	movlw	227
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	195
	movwf	FSR
	movf	INDF,W
	addwf	SysArrayTemp1,W
	movwf	SysTemp1
	movlw	24
	subwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	addwf	SysTemp2,W
	movwf	MIDBIG
;prog.bas:59: BIG(20) = 5
	movlw	215
	movwf	FSR
	movlw	5
	movwf	INDF
;prog.bas:60: IF BIG(20) = 5 THEN MIDBIG = MIDBIG - 1
	subwf	INDF,W
	btfsc	STATUS, Z
	decf	MIDBIG,F
;prog.bas:61: IF BIG(19) <> 81 THEN MIDBIG = 0
	movlw	214
	movwf	FSR
	movlw	81
	subwf	INDF,W
	btfss	STATUS, Z
	clrf	MIDBIG
;prog.bas:62: MIDBIG = MIDBIG + 1
	incf	MIDBIG,F
;prog.bas:63: WORDS(0) = 1000
	movlw	3
	movwf	SYSARRAYWORD1_H
	movlw	232
	movwf	SYSARRAYWORD1
	movlw	170
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:64: WORDS(1) = 800
	movlw	3
	movwf	SYSARRAYWORD1_H
	movlw	32
	incf	FSR,F
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:65: WORDS(2) = WORDS(0) - WORDS(1) - 199
	movlw	170
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	incf	FSR,F
	movf	INDF,W
	movwf	SYSARRAYWORD3
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD3_H
	movf	SYSARRAYWORD3,W
	subwf	SYSARRAYWORD2,W
	movwf	SysTemp1
	movf	SYSARRAYWORD3_H,W
	btfss	STATUS,C
	incf	SYSARRAYWORD3_H,W
	subwf	SYSARRAYWORD2_H,W
	movwf	SysTemp1_H
	movlw	199
	subwf	SysTemp1,W
	movwf	SYSARRAYWORD1
	movlw	0
	btfss	STATUS,C
	movlw	1
	subwf	SysTemp1_H,W
	movwf	SYSARRAYWORD1_H
	incf	FSR,F
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:66: WSUM = WORDS(0) + WORDS(1) + WORDS(2)
	movlw	170
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	incf	FSR,F
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	incf	FSR,F
	movf	INDF,W
	movwf	SYSARRAYWORD3
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD3_H
	movf	SYSARRAYWORD2,W
	addwf	SYSARRAYWORD1,W
	movwf	SysTemp1
	movf	SYSARRAYWORD2_H,W
	btfsc	STATUS,C
	incf	SYSARRAYWORD2_H,W
	addwf	SYSARRAYWORD1_H,W
	movwf	SysTemp1_H
	movf	SYSARRAYWORD3,W
	addwf	SysTemp1,W
	movwf	WSUM
	movf	SYSARRAYWORD3_H,W
	btfsc	STATUS,C
	incf	SYSARRAYWORD3_H,W
	addwf	SysTemp1_H,W
	movwf	WSUM_H
;prog.bas:67: WHIGH = WORDS(1) / 256
	movlw	172
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movwf	SysTemp1
	clrf	SysTemp1_H
	movwf	WHIGH
;prog.bas:68: TEXT = "HELLO"
	movlw	186
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	6
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:69: SLEN = TEXT(0)
	movlw	186
	movwf	FSR
	movf	INDF,W
	movwf	SLEN
;prog.bas:70: SCHAR = TEXT(3)
	movlw	189
	movwf	FSR
	movf	INDF,W
	movwf	SCHAR
;prog.bas:71: COUNTED = 0
	clrf	COUNTED
;prog.bas:72: FOR I = 1 TO 5
	clrf	I
SysForLoop3		
	incf	I,F
;prog.bas:73: IF TEXT(I) = TEXT(3) THEN COUNTED = COUNTED + 1
	movf	I,W
	addlw	186
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	189
	movwf	FSR
	movf	INDF,W
	subwf	SysArrayTemp1,W
	btfsc	STATUS, Z
	incf	COUNTED,F
;prog.bas:74: NEXT
	movlw	5
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:75: IF TEXT(2) = 69 THEN COUNTED = COUNTED + 1
	movlw	188
	movwf	FSR
	movlw	69
	subwf	INDF,W
	btfsc	STATUS, Z
	incf	COUNTED,F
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
	retlw	5
	retlw	72	;H
	retlw	69	;E
	retlw	76	;L
	retlw	76	;L
	retlw	79	;O
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
