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
ADDUP	equ	32
BITS	equ	33
COUNT	equ	34
D1	equ	35
D2	equ	36
DELAYTEMP	equ	127
FIRST	equ	160
I	equ	161
K	equ	162
N0	equ	163
N1	equ	164
RR	equ	165
SLEN	equ	166
StringPointer	equ	167
SysARRHandler	equ	168
SysARRHandler_H	equ	169
SysTEXTHandler	equ	172
SysTEXTHandler_H	equ	173
SysWaitTempMS	equ	174
T	equ	175
WCOUNT	equ	176
WCOUNT_H	equ	177
WSTEP	equ	178
WSTEP_H	equ	179
X1	equ	180
X2	equ	181

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:35: BIG(0) = 1
	movlw	37
	movwf	FSR
	movlw	1
	movwf	INDF
;prog.bas:36: FILLBUF VALS(), 3
	movlw	203
	bsf	STATUS,RP0
	movwf	SysARRHandler
	bcf	SysARRHandler_H,0
	movlw	3
	bcf	STATUS,RP0
	movwf	COUNT
;FILLBUF stands here, in place of its only call:
;prog.bas:24: SUB FILLBUF(ARR(), COUNT)
FILLBUF		
;prog.bas:25: ARR(1) = COUNT
	movlw	1
	bsf	STATUS,RP0
	addwf	SysARRHandler,W
	bcf	STATUS,RP0
	movwf	FSR
	movf	COUNT,W
	movwf	INDF
;prog.bas:26: ARR(2) = COUNT + 1
	movlw	2
	bsf	STATUS,RP0
	addwf	SysARRHandler,W
	bcf	STATUS,RP0
	movwf	FSR
	movlw	1
	addwf	COUNT,W
	movwf	INDF
;prog.bas:37: D1 = VALS(1)
	movlw	204
	movwf	FSR
	movf	INDF,W
	movwf	D1
;prog.bas:38: D2 = VALS(2)
	incf	FSR,F
	movf	INDF,W
	movwf	D2
;prog.bas:39: SAY "Hi"
	movlw	219
	movwf	FSR
	bsf	STATUS,RP0
	clrf	StringPointer
SysReadString1		
	bcf	STATUS,RP0
	call	StringLookup1
	movwf	INDF
	bsf	STATUS,RP0
	incf	StringPointer, F
	bcf	STATUS,RP0
	incf	FSR, F
	bsf	STATUS,RP0
	movf	StringPointer, W
	sublw	3
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	219
	bsf	STATUS,RP0
	movwf	SysTEXTHandler
	bcf	SysTEXTHandler_H,0
;SAY stands here, in place of its only call:
;prog.bas:28: SUB SAY(TEXT())
SAY		
;prog.bas:29: SLEN = TEXT(0)
	movlw	0
	addwf	SysTEXTHandler,W
	bcf	STATUS,RP0
	movwf	FSR
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	SLEN
;prog.bas:30: FIRST = TEXT(1)
	movlw	1
	addwf	SysTEXTHandler,W
	bcf	STATUS,RP0
	movwf	FSR
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	FIRST
;prog.bas:40: NAME = "Bye"
	movlw	210
	bcf	STATUS,RP0
	movwf	FSR
	bsf	STATUS,RP0
	clrf	StringPointer
SysReadString2		
	bcf	STATUS,RP0
	call	StringLookup2
	movwf	INDF
	bsf	STATUS,RP0
	incf	StringPointer, F
	bcf	STATUS,RP0
	incf	FSR, F
	bsf	STATUS,RP0
	movf	StringPointer, W
	sublw	4
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysReadString2
;prog.bas:41: N0 = NAME(0)
	bsf	STATUS,RP0
	movf	210,W
	movwf	N0
;prog.bas:42: N1 = NAME(1)
	movlw	211
	bcf	STATUS,RP0
	movwf	FSR
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	N1
;prog.bas:43: WAIT 2 ms
	movlw	2
	movwf	SysWaitTempMS
	bcf	STATUS,RP0
	call	Delay_MS
;prog.bas:44: WAIT 30 us
	movlw	9
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
	nop	
;prog.bas:45: WCOUNT = 0
	bsf	STATUS,RP0
	clrf	WCOUNT_H
	clrf	WCOUNT
;prog.bas:46: WSTEP = 0
	clrf	WSTEP_H
	clrf	WSTEP
;prog.bas:47: DO WHILE WCOUNT < 1000
SysDoLoop_S1		
	movlw	3
	subwf	WCOUNT_H,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	SysCondSysDoLoop_E1_1
	movlw	232
	bsf	STATUS,RP0
	subwf	WCOUNT,W
SysCondSysDoLoop_E1_1		
	bcf	STATUS,RP0
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:48: WCOUNT = WCOUNT + 250
	movlw	250
	bsf	STATUS,RP0
	addwf	WCOUNT,F
	btfsc	STATUS,C
	incf	WCOUNT_H,F
;prog.bas:49: WSTEP = WSTEP + 1
	incf	WSTEP,F
	btfsc	STATUS,Z
	incf	WSTEP_H,F
;prog.bas:50: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:51: BITS = 0
	clrf	BITS
;prog.bas:52: SET BITS.3 ON
	bsf	BITS,3
;prog.bas:53: SET BITS.0 ON
	bsf	BITS,0
;prog.bas:54: SET STATUS.C 0
	bcf	STATUS,C
;prog.bas:55: ROTATE BITS LEFT
	rlf	BITS,F
;prog.bas:56: RR = ADDUP(ADDUP(1, 2), 3)
	movlw	1
	bsf	STATUS,RP0
	movwf	X1
	movlw	2
	movwf	X2
	bcf	STATUS,RP0
	call	FN_ADDUP
	movf	ADDUP,W
	bsf	STATUS,RP0
	movwf	X1
	movlw	3
	movwf	X2
	bcf	STATUS,RP0
	call	FN_ADDUP
	movf	ADDUP,W
	bsf	STATUS,RP0
	movwf	RR
;prog.bas:57: T = 0
	clrf	T
;prog.bas:58: IF RR = 6 AND BITS = 18 THEN T = 1
	movlw	6
	subwf	RR,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	18
	subwf	BITS,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	1
	bsf	STATUS,RP0
	movwf	T
ENDIF1		
;prog.bas:59: K = 0
	bsf	STATUS,RP0
	clrf	K
;prog.bas:60: FOR I = 1 TO 5
	clrf	I
SysForLoop1		
	bsf	STATUS,RP0
	incf	I,F
;prog.bas:61: IF I <> 3 THEN K = K + I
	movlw	3
	subwf	I,W
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	ENDIF2
	bsf	STATUS,RP0
	movf	I,W
	addwf	K,F
ENDIF2		
;prog.bas:62: NEXT
	movlw	5
	bsf	STATUS,RP0
	subwf	I,W
	bcf	STATUS,RP0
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
	bsf	STATUS,RP0
	addwf	StringPointer, W
	bcf	STATUS,RP0
	movwf	PCL
SysStringTable1		
	retlw	2
	retlw	72	;H
	retlw	105	;i
	return	
		
StringLookup2		
	movlw	high SysStringTable2
	movwf	PCLATH
	movlw	low SysStringTable2
	bsf	STATUS,RP0
	addwf	StringPointer, W
	bcf	STATUS,RP0
	movwf	PCL
SysStringTable2		
	retlw	3
	retlw	66	;B
	retlw	121	;y
	retlw	101	;e
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	movlw	198
	bcf	STATUS,RP0
	movwf	DELAYTEMP
DMS_PAD1		
	goto	$+1
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	bsf	STATUS,RP0
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	bcf	STATUS,RP0
	return	
DMS_FULL		
	goto	$+1
	nop	
	goto	DMS_TURN
		
;********************************************************************************
		
		
;prog.bas:32: FUNCTION ADDUP(X1, X2)
FN_ADDUP		
;prog.bas:33: ADDUP = X1 + X2
	bsf	STATUS,RP0
	movf	X2,W
	addwf	X1,W
	bcf	STATUS,RP0
	movwf	ADDUP
	return	
		
;********************************************************************************
		

 END
