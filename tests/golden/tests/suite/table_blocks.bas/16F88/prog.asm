;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F88, r=DEC
#include <p16f88.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
ACROSS	equ	32
ACROSS_H	equ	33
BIGCROSSES	equ	34
I	equ	35
K	equ	36
L	equ	37
LONGCROSSES	equ	38
LONGSUM	equ	39
LONGSUM_H	equ	40
NEAR	equ	41
NEAR_H	equ	42
R?	equ	43
SHORTCROSSES	equ	44
SHORTSUM	equ	45
SHORTSUM_H	equ	46
SMALLCROSSES	equ	47
StringPointer	equ	48
SysArrayTemp1	equ	49
SYSCALCTEMPA	equ	50
SYSCALCTEMPA_H	equ	51
SYSCALCTEMPB	equ	52
SYSCALCTEMPB_H	equ	53
SYSCALCTEMPX	equ	54
SYSCALCTEMPX_H	equ	55
SYSDIVLOOP	equ	56
SysIFTemp	equ	57
SysTemp1	equ	58
SysTemp1_H	equ	59
SysTemp2	equ	60
SysTemp2_H	equ	61
TABLELOW	equ	62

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
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:23: NEAR = 0: ACROSS = 0
	clrf	NEAR_H
	clrf	NEAR
	clrf	ACROSS_H
	clrf	ACROSS
;prog.bas:24: K = 0
	clrf	K
;prog.bas:25: DO
SysDoLoop_S1		
;prog.bas:27: CASE 0
	movlw	0
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:28: R = 4
	movlw	4
	movwf	R?
;prog.bas:29: CASE 1, 2
	goto	SysSelectEnd1
ENDIF1		
	movlw	1
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	2
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:30: R = 9
	movlw	9
	movwf	R?
;prog.bas:31: CASE 3
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	3
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF4
;prog.bas:32: R = 16
	movlw	16
	movwf	R?
;prog.bas:33: CASE 4
	goto	SysSelectEnd1
ENDIF4		
	movlw	4
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF5
;prog.bas:34: R = 23
	movlw	23
	movwf	R?
;prog.bas:35: CASE ELSE
	goto	SysSelectEnd1
ENDIF5		
;prog.bas:36: R = 42
	movlw	42
	movwf	R?
;prog.bas:37: END SELECT
SysSelectEnd1		
;prog.bas:38: NEAR = NEAR * 3 + R
	movf	NEAR,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	NEAR_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	R?,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	NEAR
	movf	SysTemp2_H,W
	movwf	NEAR_H
;prog.bas:39: K = K + 1
	incf	K,F
;prog.bas:40: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
;prog.bas:171: K = 0
	clrf	K
;prog.bas:172: DO
SysDoLoop_S2		
;prog.bas:174: CASE 0 TO 9
	movlw	0
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF6
	movlw	9
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_1
ENDIF6		
	goto	SysCase2_1Next
SysCase2_1		
;prog.bas:175: L = 1
	movlw	1
	movwf	L
;prog.bas:176: CASE 10 TO 19
	goto	SysSelectEnd2
SysCase2_1Next		
	movlw	10
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF7
	movlw	19
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_2
ENDIF7		
	goto	SysCase2_2Next
SysCase2_2		
;prog.bas:177: L = 8
	movlw	8
	movwf	L
;prog.bas:178: CASE 20 TO 29
	goto	SysSelectEnd2
SysCase2_2Next		
	movlw	20
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF8
	movlw	29
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_3
ENDIF8		
	goto	SysCase2_3Next
SysCase2_3		
;prog.bas:179: L = 15
	movlw	15
	movwf	L
;prog.bas:180: CASE 30 TO 39
	goto	SysSelectEnd2
SysCase2_3Next		
	movlw	30
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF9
	movlw	39
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_4
ENDIF9		
	goto	SysCase2_4Next
SysCase2_4		
;prog.bas:181: L = 22
	movlw	22
	movwf	L
;prog.bas:182: CASE 40 TO 49
	goto	SysSelectEnd2
SysCase2_4Next		
	movlw	40
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF10
	movlw	49
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_5
ENDIF10		
	goto	SysCase2_5Next
SysCase2_5		
;prog.bas:183: L = 29
	movlw	29
	movwf	L
;prog.bas:184: CASE 50 TO 59
	goto	SysSelectEnd2
SysCase2_5Next		
	movlw	50
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF11
	movlw	59
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_6
ENDIF11		
	goto	SysCase2_6Next
SysCase2_6		
;prog.bas:185: L = 36
	movlw	36
	movwf	L
;prog.bas:186: CASE 60 TO 69
	goto	SysSelectEnd2
SysCase2_6Next		
	movlw	60
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF12
	movlw	69
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_7
ENDIF12		
	goto	SysCase2_7Next
SysCase2_7		
;prog.bas:187: L = 43
	movlw	43
	movwf	L
;prog.bas:188: CASE 70 TO 79
	goto	SysSelectEnd2
SysCase2_7Next		
	movlw	70
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF13
	movlw	79
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_8
ENDIF13		
	goto	SysCase2_8Next
SysCase2_8		
;prog.bas:189: L = 50
	movlw	50
	movwf	L
;prog.bas:190: CASE 80 TO 89
	goto	SysSelectEnd2
SysCase2_8Next		
	movlw	80
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF14
	movlw	89
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_9
ENDIF14		
	goto	SysCase2_9Next
SysCase2_9		
;prog.bas:191: L = 57
	movlw	57
	movwf	L
;prog.bas:192: CASE 90 TO 99
	goto	SysSelectEnd2
SysCase2_9Next		
	movlw	90
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF15
	movlw	99
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_10
ENDIF15		
	goto	SysCase2_10Next
SysCase2_10		
;prog.bas:193: L = 64
	movlw	64
	movwf	L
;prog.bas:194: CASE 100 TO 109
	goto	SysSelectEnd2
SysCase2_10Next		
	movlw	100
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF16
	movlw	109
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_11
ENDIF16		
	goto	SysCase2_11Next
SysCase2_11		
;prog.bas:195: L = 71
	movlw	71
	movwf	L
;prog.bas:196: CASE 110 TO 119
	goto	SysSelectEnd2
SysCase2_11Next		
	movlw	110
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF17
	movlw	119
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_12
ENDIF17		
	goto	SysCase2_12Next
SysCase2_12		
;prog.bas:197: L = 78
	movlw	78
	movwf	L
;prog.bas:198: CASE 120 TO 127
	goto	SysSelectEnd2
SysCase2_12Next		
	movlw	120
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF18
	movlw	127
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_13
ENDIF18		
	goto	SysCase2_13Next
SysCase2_13		
;prog.bas:199: L = 85
	movlw	85
	movwf	L
;prog.bas:200: CASE ELSE
	goto	SysSelectEnd2
SysCase2_13Next		
;prog.bas:201: L = 200
	movlw	200
	movwf	L
;prog.bas:202: END SELECT
SysSelectEnd2		
;prog.bas:203: ACROSS = ACROSS * 3 + L
	movf	ACROSS,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	ACROSS_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	L,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	ACROSS
	movf	SysTemp2_H,W
	movwf	ACROSS_H
;prog.bas:204: K = K + 1
	incf	K,F
;prog.bas:205: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	btfss	STATUS, Z
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:207: TEXT$ = "Pack my box with five dozen liquor jugs, quickly!!"
	bsf	STATUS, IRP
	movlw	188
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	51
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:208: LONGSUM = 0
	clrf	LONGSUM_H
	clrf	LONGSUM
;prog.bas:209: FOR I = 0 TO TEXT(0)
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:210: LONGSUM = LONGSUM * 3 + TEXT(I)
	movlw	188
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	LONGSUM,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	LONGSUM_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysArrayTemp1,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	LONGSUM
	movf	SysTemp2_H,W
	movwf	LONGSUM_H
;prog.bas:211: NEXT
	movlw	188
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:212: TEXT$ = "Sphinx of black quartz, judge!"
	bsf	STATUS, IRP
	movlw	188
	movwf	FSR
	clrf	StringPointer
SysReadString2		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	31
	btfss	STATUS, Z
	goto	SysReadString2
;prog.bas:213: SHORTSUM = 0
	clrf	SHORTSUM_H
	clrf	SHORTSUM
;prog.bas:214: FOR I = 0 TO TEXT(0)
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:215: SHORTSUM = SHORTSUM * 3 + TEXT(I)
	movlw	188
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SHORTSUM,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	SHORTSUM_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysArrayTemp1,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	SHORTSUM
	movf	SysTemp2_H,W
	movwf	SHORTSUM_H
;prog.bas:216: NEXT
	movlw	188
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
	movlw	LOW SYSSELECTDATA1
	movwf	TABLELOW
;prog.bas:222: SMALLCROSSES = 0
	clrf	SMALLCROSSES
;prog.bas:223: IF TABLELOW > 251 THEN SMALLCROSSES = 1
	movlw	251
	movwf	SysIFTemp
	movf	TABLELOW,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF21
	movlw	1
	movwf	SMALLCROSSES
ENDIF21		
	movlw	LOW SYSSELECTDATA2
	movwf	TABLELOW
;prog.bas:226: BIGCROSSES = 0
	clrf	BIGCROSSES
;prog.bas:227: IF TABLELOW > 128 THEN BIGCROSSES = 1
	movlw	128
	movwf	SysIFTemp
	movf	TABLELOW,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF22
	movlw	1
	movwf	BIGCROSSES
ENDIF22		
	movlw	LOW SysStringTable1
	movwf	TABLELOW
;prog.bas:230: LONGCROSSES = 0
	clrf	LONGCROSSES
;prog.bas:231: IF TABLELOW > 205 THEN LONGCROSSES = 1
	movlw	205
	movwf	SysIFTemp
	movf	TABLELOW,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF23
	movlw	1
	movwf	LONGCROSSES
ENDIF23		
	movlw	LOW SysStringTable2
	movwf	TABLELOW
;prog.bas:234: SHORTCROSSES = 0
	clrf	SHORTCROSSES
;prog.bas:235: IF TABLELOW > 225 THEN SHORTCROSSES = 1
	movlw	225
	movwf	SysIFTemp
	movf	TABLELOW,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF24
	movlw	1
	movwf	SHORTCROSSES
ENDIF24		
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
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable1		
	retlw	50
	retlw	80	;P
	retlw	97	;a
	retlw	99	;c
	retlw	107	;k
	retlw	32	; 
	retlw	109	;m
	retlw	121	;y
	retlw	32	; 
	retlw	98	;b
	retlw	111	;o
	retlw	120	;x
	retlw	32	; 
	retlw	119	;w
	retlw	105	;i
	retlw	116	;t
	retlw	104	;h
	retlw	32	; 
	retlw	102	;f
	retlw	105	;i
	retlw	118	;v
	retlw	101	;e
	retlw	32	; 
	retlw	100	;d
	retlw	111	;o
	retlw	122	;z
	retlw	101	;e
	retlw	110	;n
	retlw	32	; 
	retlw	108	;l
	retlw	105	;i
	retlw	113	;q
	retlw	117	;u
	retlw	111	;o
	retlw	114	;r
	retlw	32	; 
	retlw	106	;j
	retlw	117	;u
	retlw	103	;g
	retlw	115	;s
	retlw	44	;,
	retlw	32	; 
	retlw	113	;q
	retlw	117	;u
	retlw	105	;i
	retlw	99	;c
	retlw	107	;k
	retlw	108	;l
	retlw	121	;y
	retlw	33	;!
	retlw	33	;!
	return	
		
StringLookup2		
	movlw	high SysStringTable2
	movwf	PCLATH
	movlw	low SysStringTable2
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable2		
	retlw	30
	retlw	83	;S
	retlw	112	;p
	retlw	104	;h
	retlw	105	;i
	retlw	110	;n
	retlw	120	;x
	retlw	32	; 
	retlw	111	;o
	retlw	102	;f
	retlw	32	; 
	retlw	98	;b
	retlw	108	;l
	retlw	97	;a
	retlw	99	;c
	retlw	107	;k
	retlw	32	; 
	retlw	113	;q
	retlw	117	;u
	retlw	97	;a
	retlw	114	;r
	retlw	116	;t
	retlw	122	;z
	retlw	44	;,
	retlw	32	; 
	retlw	106	;j
	retlw	117	;u
	retlw	100	;d
	retlw	103	;g
	retlw	101	;e
	retlw	33	;!
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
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
	return	
		
;********************************************************************************

 END
