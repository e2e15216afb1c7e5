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
SYSCALCTEMPA	equ	49
SYSCALCTEMPA_H	equ	50
SYSCALCTEMPB	equ	51
SYSCALCTEMPB_H	equ	52
SYSCALCTEMPX	equ	53
SYSCALCTEMPX_H	equ	54
SYSDIVLOOP	equ	55
SysTemp1	equ	56
SysTemp1_H	equ	57
SysTemp2	equ	58
SysTemp2_H	equ	59
TABLELOW	equ	60

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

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
;prog.bas:26: SELECT CASE K
	movf	K, W
	sublw	4
	movlw	42
	btfsc	STATUS, C
	call	SysSelectTable1
	movwf	R?
	goto	SysSelectEnd1
SysSelectTable1		
	movlw	high SysSelectData1
	movwf	PCLATH
	movlw	low SysSelectData1
	addwf	K, W
	movwf	PCL
SysSelectData1		
	retlw	4
	retlw	9
	retlw	9
	retlw	16
	retlw	23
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
	movf	R?,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	NEAR
	movf	SysTemp2_H,W
	movwf	NEAR_H
;prog.bas:39: K = K + 1
	incf	K,F
;prog.bas:40: LOOP UNTIL K = 0
	movf	K,W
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
;prog.bas:173: SELECT CASE K
	movf	K, W
	sublw	127
	movlw	200
	btfsc	STATUS, C
	call	SysSelectTable2
	movwf	L
	goto	SysSelectEnd2
SysSelectTable2		
	movlw	high SysSelectData2
	movwf	PCLATH
	movlw	low SysSelectData2
	addwf	K, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysSelectData2		
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	1
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	8
	retlw	15
	retlw	15
	retlw	15
	retlw	15
	retlw	15
	retlw	15
	retlw	15
	retlw	15
	retlw	15
	retlw	15
	retlw	22
	retlw	22
	retlw	22
	retlw	22
	retlw	22
	retlw	22
	retlw	22
	retlw	22
	retlw	22
	retlw	22
	retlw	29
	retlw	29
	retlw	29
	retlw	29
	retlw	29
	retlw	29
	retlw	29
	retlw	29
	retlw	29
	retlw	29
	retlw	36
	retlw	36
	retlw	36
	retlw	36
	retlw	36
	retlw	36
	retlw	36
	retlw	36
	retlw	36
	retlw	36
	retlw	43
	retlw	43
	retlw	43
	retlw	43
	retlw	43
	retlw	43
	retlw	43
	retlw	43
	retlw	43
	retlw	43
	retlw	50
	retlw	50
	retlw	50
	retlw	50
	retlw	50
	retlw	50
	retlw	50
	retlw	50
	retlw	50
	retlw	50
	retlw	57
	retlw	57
	retlw	57
	retlw	57
	retlw	57
	retlw	57
	retlw	57
	retlw	57
	retlw	57
	retlw	57
	retlw	64
	retlw	64
	retlw	64
	retlw	64
	retlw	64
	retlw	64
	retlw	64
	retlw	64
	retlw	64
	retlw	64
	retlw	71
	retlw	71
	retlw	71
	retlw	71
	retlw	71
	retlw	71
	retlw	71
	retlw	71
	retlw	71
	retlw	71
	retlw	78
	retlw	78
	retlw	78
	retlw	78
	retlw	78
	retlw	78
	retlw	78
	retlw	78
	retlw	78
	retlw	78
	retlw	85
	retlw	85
	retlw	85
	retlw	85
	retlw	85
	retlw	85
	retlw	85
	retlw	85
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
	movf	L,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	ACROSS
	movf	SysTemp2_H,W
	movwf	ACROSS_H
;prog.bas:204: K = K + 1
	incf	K,F
;prog.bas:205: LOOP UNTIL K = 0
	movf	K,W
	btfss	STATUS, Z
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:207: TEXT$ = "Pack my box with five dozen liquor jugs, quickly!!"
	bcf	STATUS, IRP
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
	movf	I,W
	addlw	188
	movwf	FSR
	bcf	STATUS, IRP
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
	movf	INDF,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	LONGSUM
	movf	SysTemp2_H,W
	movwf	LONGSUM_H
;prog.bas:211: NEXT
	movlw	188
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:212: TEXT$ = "Sphinx of black quartz, judge!"
	bcf	STATUS, IRP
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
	movf	I,W
	addlw	188
	movwf	FSR
	bcf	STATUS, IRP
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
	movf	INDF,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	SHORTSUM
	movf	SysTemp2_H,W
	movwf	SHORTSUM_H
;prog.bas:216: NEXT
	movlw	188
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
	movlw	LOW SysSelectData1
	movwf	TABLELOW
;prog.bas:222: SMALLCROSSES = 0
	clrf	SMALLCROSSES
;prog.bas:223: IF TABLELOW > 251 THEN SMALLCROSSES = 1
	sublw	251
	btfsc	STATUS, C
	goto	ENDIF3
	movlw	1
	movwf	SMALLCROSSES
ENDIF3		
	movlw	LOW SysSelectData2
	movwf	TABLELOW
;prog.bas:226: BIGCROSSES = 0
	clrf	BIGCROSSES
;prog.bas:227: IF TABLELOW > 128 THEN BIGCROSSES = 1
	sublw	128
	btfsc	STATUS, C
	goto	ENDIF4
	movlw	1
	movwf	BIGCROSSES
ENDIF4		
	movlw	LOW SysStringTable1
	movwf	TABLELOW
;prog.bas:230: LONGCROSSES = 0
	clrf	LONGCROSSES
;prog.bas:231: IF TABLELOW > 205 THEN LONGCROSSES = 1
	sublw	205
	btfsc	STATUS, C
	goto	ENDIF5
	movlw	1
	movwf	LONGCROSSES
ENDIF5		
	movlw	LOW SysStringTable2
	movwf	TABLELOW
;prog.bas:234: SHORTCROSSES = 0
	clrf	SHORTCROSSES
;prog.bas:235: IF TABLELOW > 225 THEN SHORTCROSSES = 1
	sublw	225
	btfsc	STATUS, C
	goto	ENDIF6
	movlw	1
	movwf	SHORTCROSSES
ENDIF6		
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
