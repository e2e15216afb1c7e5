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
BAD	equ	32
FIRST3	equ	33
I	equ	34
LAST2	equ	35
M1	equ	36
M5	equ	37
MLEN	equ	38
StringPointer	equ	39
SUMV	equ	40
SysArrayTemp1	equ	41
SysArrayTemp2	equ	42
SysCalcTempA	equ	43
SysCalcTempB	equ	44
SysCalcTempX	equ	45
SysIFTemp	equ	46
SysTemp1	equ	47
SysTemp2	equ	48
SysVALUESHandler	equ	49
SysVALUESHandler_H	equ	50
TOTAL	equ	51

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
;prog.bas:22: FOR I = 0 TO 78
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:23: ARR0(I) = I * 3 + 1
	movf	I,W
	movwf	SysCalcTempA
	movlw	3
	movwf	SysCalcTempB
	call	SYSMULTSUBENH
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	SysArrayTemp1
	movlw	32
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:24: ARR1(I) = 250 - I
	movlw	250
	movwf	SysTemp1
	movf	I,W
	subwf	SysTemp1,W
	movwf	SysArrayTemp1
	movlw	160
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	11
	movwf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:25: ARR2(I) = I XOR 85
	movlw	85
	movwf	SysTemp1
	movf	I,W
	xorwf	SysTemp1,W
	movwf	SysArrayTemp1
	movlw	32
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	11
	movwf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:26: NEXT
	movlw	78
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:27: FOR I = 0 TO 68
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:28: ARR3(I) = I + 100
	movlw	100
	addwf	I,W
	movwf	SysArrayTemp1
	movlw	170
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	10
	movwf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:29: NEXT
	movlw	68
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:30: BAD = 0
	clrf	BAD
;prog.bas:31: FOR I = 0 TO 78
	movlw	255
	movwf	I
SysForLoop3		
	incf	I,F
;prog.bas:32: IF ARR0(I) <> I * 3 + 1 THEN BAD = BAD + 1
	movlw	32
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	I,W
	movwf	SysCalcTempA
	movlw	3
	movwf	SysCalcTempB
	call	SYSMULTSUBENH
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysArrayTemp1,W
	movwf	SysCalcTempA
	movf	SysTemp2,W
	movwf	SysCalcTempB
	call	SYSCOMPNOTEQUAL
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:33: IF ARR1(I) <> 250 - I THEN BAD = BAD + 1
	movlw	160
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	11
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	250
	movwf	SysTemp1
	movf	I,W
	subwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysArrayTemp1,W
	movwf	SysCalcTempA
	movf	SysTemp2,W
	movwf	SysCalcTempB
	call	SYSCOMPNOTEQUAL
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:34: IF ARR2(I) <> (I XOR 85) THEN BAD = BAD + 1
	movlw	32
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	11
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	85
	movwf	SysTemp1
	movf	I,W
	xorwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysArrayTemp1,W
	movwf	SysCalcTempA
	movf	SysTemp2,W
	movwf	SysCalcTempB
	call	SYSCOMPNOTEQUAL
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:35: NEXT
	movlw	78
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:36: FOR I = 0 TO 68
	movlw	255
	movwf	I
SysForLoop4		
	incf	I,F
;prog.bas:37: IF ARR3(I) <> I + 100 THEN BAD = BAD + 1
	movlw	170
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	10
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	100
	addwf	I,W
	movwf	SysTemp1
	movf	SysArrayTemp1,W
	movwf	SysCalcTempA
	movf	SysTemp1,W
	movwf	SysCalcTempB
	call	SYSCOMPNOTEQUAL
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:38: NEXT
	movlw	68
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:39: MSG = "HELLO"
	movlw	12
	movwf	FSR0H
	movlw	171
	movwf	FSR0L
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwi	FSR0++
	incf	StringPointer, F
	movf	StringPointer, W
	sublw	6
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:40: SUMARR ARR3, SUMV
	movlw	170
	movwf	SysVALUESHandler
	movlw	10
	movwf	SysVALUESHandler_H
	movf	SUMV,W
	movwf	TOTAL
	call	SUMARR 
	movf	TOTAL,W
	movwf	SUMV
;prog.bas:41: FIRST3 = ARR3(0)
	movlw	170
	movwf	FSR0L
	movlw	10
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRST3
;prog.bas:42: LAST2 = ARR2(78)
	movlw	110
	movwf	FSR0L
	movlw	11
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LAST2
;prog.bas:43: M1 = MSG(1)
	movlw	172
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	M1
;prog.bas:44: M5 = MSG(5)
	movlw	176
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	M5
;prog.bas:45: MLEN = MSG(0)
	movlw	171
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	MLEN
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup1		
	movf	StringPointer, W
	brw	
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
		
;prog.bas:46: SUB SUMARR(VALUES(), TOTAL)
SUMARR		
;prog.bas:47: TOTAL = VALUES(1) + VALUES(68)
	movlw	1
	addwf	SysVALUESHandler,W
	movwf	FSR0L
	movf	SysVALUESHandler_H,W
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	68
	addwf	SysVALUESHandler,W
	movwf	FSR0L
	movf	SysVALUESHandler_H,W
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp2,W
	addwf	SysArrayTemp1,W
	movwf	TOTAL
	return	
		
;********************************************************************************
		
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
;math.h:135: SUB SysMultSubEnh
SYSMULTSUBENH		
	clrf	SysCalcTempX
	movf	SysCalcTempA,0
	btfsc	SysCalcTempB,7
	addwf	SysCalcTempX,1
	lslf	SysCalcTempX,1
	btfsc	SysCalcTempB,6
	addwf	SysCalcTempX,1
	lslf	SysCalcTempX,1
	btfsc	SysCalcTempB,5
	addwf	SysCalcTempX,1
	lslf	SysCalcTempX,1
	btfsc	SysCalcTempB,4
	addwf	SysCalcTempX,1
	lslf	SysCalcTempX,1
	btfsc	SysCalcTempB,3
	addwf	SysCalcTempX,1
	lslf	SysCalcTempX,1
	btfsc	SysCalcTempB,2
	addwf	SysCalcTempX,1
	lslf	SysCalcTempX,1
	btfsc	SysCalcTempB,1
	addwf	SysCalcTempX,1
	lslf	SysCalcTempX,1
	btfsc	SysCalcTempB,0
	addwf	SysCalcTempX,1
	return	
		
;********************************************************************************

 END
