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
BAD	equ	127
FIRST0	equ	160
FIRST1	equ	161
I	equ	162
LAST0	equ	163
LAST1	equ	164
SysArrayTemp1	equ	165
SysCalcTempA	equ	166
SysCalcTempB	equ	167
SysCalcTempX	equ	168
SysIFTemp	equ	169
SysTemp1	equ	170
SysTemp2	equ	171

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
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:13: FOR I = 0 TO 94
	movlw	255
	banksel	I
	movwf	I
SysForLoop1		
	banksel	I
	incf	I,F
;prog.bas:14: ARR0(I) = I * 3 + 1
	movf	I,W
	movwf	SysCalcTempA
	movlw	3
	movwf	SysCalcTempB
	banksel	STATUS
	call	SYSMULTSUB
	banksel	SysCalcTempX
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	SysArrayTemp1
	banksel	STATUS
	bcf	STATUS, IRP
	movlw	32
	banksel	SysTemp1
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	banksel	FSR
	movwf	FSR
	banksel	SysArrayTemp1
	movf	SysArrayTemp1,W
	banksel	INDF
	movwf	INDF
;prog.bas:15: NEXT
	movlw	94
	banksel	I
	subwf	I,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:16: FOR I = 0 TO 79
	movlw	255
	banksel	I
	movwf	I
SysForLoop2		
	banksel	I
	incf	I,F
;prog.bas:17: ARR1(I) = 250 - I
	movlw	250
	movwf	SysTemp1
	movf	I,W
	subwf	SysTemp1,W
	movwf	SysArrayTemp1
	banksel	STATUS
	bsf	STATUS, IRP
	movlw	159
	banksel	SysTemp1
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	banksel	FSR
	movwf	FSR
	banksel	SysArrayTemp1
	movf	SysArrayTemp1,W
	banksel	INDF
	movwf	INDF
;prog.bas:18: NEXT
	movlw	79
	banksel	I
	subwf	I,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:19: BAD = 0
	clrf	BAD
;prog.bas:20: FOR I = 0 TO 94
	movlw	255
	banksel	I
	movwf	I
SysForLoop3		
	banksel	I
	incf	I,F
;prog.bas:21: IF ARR0(I) <> I * 3 + 1 THEN BAD = BAD + 1
	movlw	32
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	I,W
	movwf	SysCalcTempA
	movlw	3
	movwf	SysCalcTempB
	banksel	STATUS
	call	SYSMULTSUB
	banksel	SysCalcTempX
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysArrayTemp1,W
	movwf	SysCalcTempA
	movf	SysTemp2,W
	movwf	SysCalcTempB
	banksel	STATUS
	call	SYSCOMPNOTEQUAL
	banksel	SysCalcTempX
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:22: NEXT
	movlw	94
	banksel	I
	subwf	I,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:23: FOR I = 0 TO 79
	movlw	255
	banksel	I
	movwf	I
SysForLoop4		
	banksel	I
	incf	I,F
;prog.bas:24: IF ARR1(I) <> 250 - I THEN BAD = BAD + 1
	movlw	159
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	banksel	FSR
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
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
	banksel	STATUS
	call	SYSCOMPNOTEQUAL
	banksel	SysCalcTempX
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:25: NEXT
	movlw	79
	banksel	I
	subwf	I,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:26: FIRST0 = ARR0(0)
	movlw	32
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRST0
;prog.bas:27: LAST0 = ARR0(94)
	movlw	126
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LAST0
;prog.bas:28: FIRST1 = ARR1(0)
	movlw	159
	banksel	FSR
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRST1
;prog.bas:29: LAST1 = ARR1(79)
	movlw	238
	banksel	FSR
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LAST1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
;compare.h:30: movf SysCalcTempB,0
	banksel	SysCalcTempB
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
;compare.h:33: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	movlw	255
;compare.h:35: movwf SysCalcTempX
	banksel	SysCalcTempX
	movwf	SysCalcTempX
;compare.h:28: SUB SysCompNotEqual
	banksel	STATUS
	return	
		
;********************************************************************************
		
;math.h:16: SUB SysMultSub
SYSMULTSUB		
;math.h:18: clrf SysCalcTempX
	banksel	SysCalcTempX
	clrf	SysCalcTempX
	movf	SysCalcTempA,0
	btfsc	SysCalcTempB,7
	addwf	SysCalcTempX,1
;math.h:22: bcf STATUS,0
	banksel	STATUS
	bcf	STATUS,0
;math.h:23: rlf SysCalcTempX,1
	banksel	SysCalcTempX
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,6
	addwf	SysCalcTempX,1
;math.h:26: bcf STATUS,0
	banksel	STATUS
	bcf	STATUS,0
;math.h:27: rlf SysCalcTempX,1
	banksel	SysCalcTempX
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,5
	addwf	SysCalcTempX,1
;math.h:30: bcf STATUS,0
	banksel	STATUS
	bcf	STATUS,0
;math.h:31: rlf SysCalcTempX,1
	banksel	SysCalcTempX
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,4
	addwf	SysCalcTempX,1
;math.h:34: bcf STATUS,0
	banksel	STATUS
	bcf	STATUS,0
;math.h:35: rlf SysCalcTempX,1
	banksel	SysCalcTempX
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,3
	addwf	SysCalcTempX,1
;math.h:38: bcf STATUS,0
	banksel	STATUS
	bcf	STATUS,0
;math.h:39: rlf SysCalcTempX,1
	banksel	SysCalcTempX
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,2
	addwf	SysCalcTempX,1
;math.h:42: bcf STATUS,0
	banksel	STATUS
	bcf	STATUS,0
;math.h:43: rlf SysCalcTempX,1
	banksel	SysCalcTempX
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,1
	addwf	SysCalcTempX,1
;math.h:46: bcf STATUS,0
	banksel	STATUS
	bcf	STATUS,0
;math.h:47: rlf SysCalcTempX,1
	banksel	SysCalcTempX
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,0
	addwf	SysCalcTempX,1
;math.h:16: SUB SysMultSub
	banksel	STATUS
	return	
		
;********************************************************************************

 END
