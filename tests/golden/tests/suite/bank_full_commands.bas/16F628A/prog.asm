;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
ADDUP	equ	32
BITS	equ	33
COUNT	equ	34
D1	equ	35
D2	equ	36
DELAYTEMP	equ	127
DELAYTEMP2	equ	160
FIRST	equ	161
I	equ	162
K	equ	163
N0	equ	164
N1	equ	165
RR	equ	166
SLEN	equ	167
StringPointer	equ	168
SysArrayTemp1	equ	169
SysARRHandler	equ	170
SysARRHandler_H	equ	171
SYSCALCTEMPA	equ	172
SYSCALCTEMPA_H	equ	173
SYSCALCTEMPB	equ	174
SYSCALCTEMPB_H	equ	175
SYSCALCTEMPX	equ	176
SYSCALCTEMPX_H	equ	177
SysIFTemp	equ	178
SysTemp1	equ	179
SysTemp1_H	equ	180
SysTemp2	equ	181
SysTEXTHandler	equ	182
SysTEXTHandler_H	equ	183
SysWaitTempMS	equ	184
T	equ	185
WCOUNT	equ	186
WCOUNT_H	equ	187
WSTEP	equ	188
WSTEP_H	equ	189
X1	equ	190
X2	equ	191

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
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:35: BIG(0) = 1
	movlw	1
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	banksel	STATUS
	bcf	STATUS, IRP
	movlw	37
	movwf	FSR
	banksel	SysArrayTemp1
	movf	SysArrayTemp1,W
	banksel	INDF
	movwf	INDF
;prog.bas:36: FILLBUF VALS(), 3
	movlw	43
	banksel	SysARRHandler
	movwf	SysARRHandler
	bsf	SysARRHandler_H,0
	movlw	3
	banksel	COUNT
	movwf	COUNT
	call	FILLBUF 
;prog.bas:37: D1 = VALS(1)
	movlw	44
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	banksel	D1
	movwf	D1
;prog.bas:38: D2 = VALS(2)
	movlw	45
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	banksel	D2
	movwf	D2
;prog.bas:39: SAY "Hi"
	bsf	STATUS, IRP
	movlw	59
	movwf	FSR
	banksel	StringPointer
	clrf	StringPointer
SysReadString1		
	banksel	STATUS
	call	StringLookup1
	movwf	INDF
	banksel	StringPointer
	incf	StringPointer, F
	banksel	FSR
	incf	FSR, F
	banksel	StringPointer
	movf	StringPointer, W
	sublw	3
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	59
	banksel	SysTEXTHandler
	movwf	SysTEXTHandler
	bsf	SysTEXTHandler_H,0
	banksel	STATUS
	call	SAY 
;prog.bas:40: NAME = "Bye"
	bsf	STATUS, IRP
	movlw	50
	movwf	FSR
	banksel	StringPointer
	clrf	StringPointer
SysReadString2		
	banksel	STATUS
	call	StringLookup2
	movwf	INDF
	banksel	StringPointer
	incf	StringPointer, F
	banksel	FSR
	incf	FSR, F
	banksel	StringPointer
	movf	StringPointer, W
	sublw	4
	banksel	STATUS
	btfss	STATUS, Z
	goto	SysReadString2
;prog.bas:41: N0 = NAME(0)
	movlw	50
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	N0
;prog.bas:42: N1 = NAME(1)
	movlw	51
	banksel	FSR
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	N1
;prog.bas:43: WAIT 2 ms
	movlw	2
	movwf	SysWaitTempMS
	banksel	STATUS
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
	banksel	WCOUNT_H
	clrf	WCOUNT_H
	clrf	WCOUNT
;prog.bas:46: WSTEP = 0
	clrf	WSTEP_H
	clrf	WSTEP
;prog.bas:47: DO WHILE WCOUNT < 1000
SysDoLoop_S1		
	movf	WCOUNT,W
	movwf	SYSCALCTEMPA_H
	movf	WCOUNT_H,W
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB_H
	movlw	3
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSTHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:48: WCOUNT = WCOUNT + 250
	bcf	STATUS, C
	movlw	250
	banksel	WCOUNT
	addwf	WCOUNT,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	WCOUNT_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WCOUNT
	movf	SysTemp1_H,W
	movwf	WCOUNT_H
;prog.bas:49: WSTEP = WSTEP + 1
	banksel	STATUS
	bcf	STATUS, C
	movlw	1
	banksel	WSTEP
	addwf	WSTEP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	WSTEP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WSTEP
	movf	SysTemp1_H,W
	movwf	WSTEP_H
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
	banksel	X1
	movwf	X1
	movlw	2
	movwf	X2
	banksel	STATUS
	call	FN_ADDUP
	movf	ADDUP,W
	banksel	X1
	movwf	X1
	movlw	3
	movwf	X2
	banksel	STATUS
	call	FN_ADDUP
	movf	ADDUP,W
	banksel	RR
	movwf	RR
;prog.bas:57: T = 0
	clrf	T
;prog.bas:58: IF RR = 6 AND BITS = 18 THEN T = 1
	movf	RR,W
	movwf	SYSCALCTEMPA
	movlw	6
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	banksel	BITS
	movf	BITS,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	18
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	banksel	T
	movwf	T
ENDIF1		
;prog.bas:59: K = 0
	banksel	K
	clrf	K
;prog.bas:60: FOR I = 1 TO 5
	clrf	I
SysForLoop1		
	banksel	I
	incf	I,F
;prog.bas:61: IF I <> 3 THEN K = K + I
	movlw	3
	subwf	I,W
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF2
	banksel	I
	movf	I,W
	addwf	K,F
ENDIF2		
;prog.bas:62: NEXT
	movlw	5
	banksel	I
	subwf	I,W
	banksel	STATUS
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
	banksel	StringPointer
	addwf	StringPointer, W
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
	banksel	StringPointer
	addwf	StringPointer, W
	banksel	STATUS
	btfsc	STATUS, C
	incf	PCLATH, F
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
	banksel	SysWaitTempMS
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD2		
	movlw	163
	banksel	DELAYTEMP
	movwf	DELAYTEMP
DMS_PAD1		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	nop	
	banksel	DELAYTEMP2
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD2
	nop	
	banksel	STATUS
	return	
DMS_FULL		
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD4		
	movlw	164
	banksel	DELAYTEMP
	movwf	DELAYTEMP
DMS_PAD3		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD3
	nop	
	banksel	DELAYTEMP2
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD4
	goto	DMS_TURN
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:24: SUB FILLBUF(ARR(), COUNT)
FILLBUF		
;prog.bas:25: ARR(1) = COUNT
	movf	COUNT,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movlw	1
	addwf	SysARRHandler,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	banksel	SysARRHandler_H
	btfsc	SysARRHandler_H,0
	bsf	STATUS, IRP
	movf	SysArrayTemp1,W
	banksel	INDF
	movwf	INDF
;prog.bas:26: ARR(2) = COUNT + 1
	movlw	1
	addwf	COUNT,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movlw	2
	addwf	SysARRHandler,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	banksel	SysARRHandler_H
	btfsc	SysARRHandler_H,0
	bsf	STATUS, IRP
	movf	SysArrayTemp1,W
	banksel	INDF
	movwf	INDF
	return	
		
;********************************************************************************
		
;prog.bas:32: FUNCTION ADDUP(X1, X2)
FN_ADDUP		
;prog.bas:33: ADDUP = X1 + X2
	banksel	X2
	movf	X2,W
	addwf	X1,W
	banksel	ADDUP
	movwf	ADDUP
	return	
		
;********************************************************************************
		
;prog.bas:28: SUB SAY(TEXT())
SAY		
;prog.bas:29: SLEN = TEXT(0)
	movlw	0
	banksel	SysTEXTHandler
	addwf	SysTEXTHandler,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	banksel	SysTEXTHandler_H
	btfsc	SysTEXTHandler_H,0
	bsf	STATUS, IRP
	banksel	INDF
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SLEN
;prog.bas:30: FIRST = TEXT(1)
	movlw	1
	addwf	SysTEXTHandler,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	banksel	SysTEXTHandler_H
	btfsc	SysTEXTHandler_H,0
	bsf	STATUS, IRP
	banksel	INDF
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRST
;prog.bas:28: SUB SAY(TEXT())
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
;compare.h:20: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
;compare.h:23: btfsc STATUS,2
	banksel	STATUS
	btfsc	STATUS,2
	movlw	255
;compare.h:25: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:18: SUB SysCompEqual
	banksel	STATUS
	return	
		
;********************************************************************************
		
;compare.h:106: SUB SysCompLessThan16
SYSCOMPLESSTHAN16		
;compare.h:108: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
;compare.h:110: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSCOMPLT16DONE
;compare.h:112: movf SysCalcTempB_H,0
	banksel	SYSCALCTEMPB_H
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPLT16DONE		
	movlw	0
;compare.h:116: btfss STATUS,0
	banksel	STATUS
	btfss	STATUS,0
	movlw	255
;compare.h:118: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:106: SUB SysCompLessThan16
	banksel	STATUS
	return	
		
;********************************************************************************

 END
