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
FA	equ	160
FB	equ	161
I	equ	162
LA	equ	163
LC	equ	164
MIXED	equ	165
SMALL3	equ	166
SysArrayTemp1	equ	167
SysArrayTemp2	equ	168
SysArrayTemp3	equ	169
SysCalcTempA	equ	170
SysCalcTempB	equ	171
SysCalcTempX	equ	172
SysIFTemp	equ	173
SysTemp1	equ	174

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:19: FOR I = 0 TO 94
	movlw	255
	bsf	STATUS,RP0
	movwf	I
SysForLoop1		
	bsf	STATUS,RP0
	incf	I,F
;prog.bas:20: A(I) = I * 2 + 1
	bcf	STATUS,RP0
	bcf	STATUS, IRP
	bsf	STATUS,RP0
	movf	I,W
	addlw	32
	bcf	STATUS,RP0
	movwf	FSR
	bsf	STATUS,RP0
	movf	I,W
	movwf	SysTemp1
	bcf	STATUS,C
	rlf	SysTemp1,F
	movlw	1
	addwf	SysTemp1,W
	movwf	INDF
;prog.bas:21: NEXT
	movlw	94
	subwf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:22: FOR I = 0 TO 89
	movlw	255
	bsf	STATUS,RP0
	movwf	I
SysForLoop2		
	bsf	STATUS,RP0
	incf	I,F
;prog.bas:23: BB(I) = 250 - I
	bcf	STATUS,RP0
	bsf	STATUS, IRP
	bsf	STATUS,RP0
	movf	I,W
	addlw	144
	bcf	STATUS,RP0
	movwf	FSR
	movlw	250
	bsf	STATUS,RP0
	movwf	SysTemp1
	movf	I,W
	subwf	SysTemp1,W
	movwf	INDF
;prog.bas:24: NEXT
	movlw	89
	subwf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:25: FOR I = 0 TO 89
	movlw	255
	bsf	STATUS,RP0
	movwf	I
SysForLoop3		
	bsf	STATUS,RP0
	incf	I,F
;prog.bas:26: C(I) = I + 1
	bcf	STATUS,RP0
	bsf	STATUS, IRP
	bsf	STATUS,RP0
	movf	I,W
	addlw	21
	bcf	STATUS,RP0
	movwf	FSR
	movlw	1
	bsf	STATUS,RP0
	addwf	I,W
	bcf	STATUS,RP0
	movwf	INDF
;prog.bas:27: C(I) = C(I) - 1
	bsf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	SysArrayTemp2
	bcf	STATUS,RP0
	bsf	STATUS, IRP
	movlw	1
	bsf	STATUS,RP0
	subwf	SysArrayTemp2,W
	movwf	INDF
;prog.bas:28: NEXT
	movlw	89
	subwf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:29: FOR I = 0 TO 5
	movlw	255
	bsf	STATUS,RP0
	movwf	I
SysForLoop4		
	bsf	STATUS,RP0
	incf	I,F
;prog.bas:30: S(I) = A(I + 3) + C(I)
	movf	I,W
	addlw	35
	bcf	STATUS,RP0
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	SysArrayTemp1
	movlw	242
	bcf	STATUS,RP0
	addwf	FSR,F
	bsf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	SysArrayTemp2
	bcf	STATUS,RP0
	bcf	STATUS, IRP
	bsf	STATUS,RP0
	movf	I,W
	addlw	233
	bcf	STATUS,RP0
	movwf	FSR
	bsf	STATUS,RP0
	movf	SysArrayTemp2,W
	addwf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:31: NEXT
	movlw	5
	subwf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:32: BAD = 0
	clrf	BAD
;prog.bas:33: FOR I = 0 TO 93
	movlw	255
	bsf	STATUS,RP0
	movwf	I
SysForLoop5		
	bsf	STATUS,RP0
	incf	I,F
;prog.bas:34: IF A(I + 1) <> A(I) + 2 THEN BAD = BAD + 1
	movf	I,W
	addlw	33
	bcf	STATUS,RP0
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	SysArrayTemp1
	bcf	STATUS,RP0
	decf	FSR,F
	bcf	STATUS, IRP
	movlw	2
	addwf	INDF,W
	bsf	STATUS,RP0
	movwf	SysCalcTempB
	movf	SysArrayTemp1,W
	movwf	SysCalcTempA
	bcf	STATUS,RP0
	call	SYSCOMPNOTEQUAL
	bsf	STATUS,RP0
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	bcf	STATUS,RP0
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:35: NEXT
	movlw	93
	bsf	STATUS,RP0
	subwf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop5
;prog.bas:36: FOR I = 1 TO 89
	bsf	STATUS,RP0
	clrf	I
SysForLoop6		
	bsf	STATUS,RP0
	incf	I,F
;prog.bas:37: IF BB(I - 1) <> BB(I) + 1 THEN BAD = BAD + 1
	movf	I,W
	addlw	143
	bcf	STATUS,RP0
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	SysArrayTemp1
	bcf	STATUS,RP0
	incf	FSR,F
	bsf	STATUS, IRP
	movlw	1
	addwf	INDF,W
	bsf	STATUS,RP0
	movwf	SysCalcTempB
	movf	SysArrayTemp1,W
	movwf	SysCalcTempA
	bcf	STATUS,RP0
	call	SYSCOMPNOTEQUAL
	bsf	STATUS,RP0
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	bcf	STATUS,RP0
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:38: NEXT
	movlw	89
	bsf	STATUS,RP0
	subwf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop6
;prog.bas:39: FA = A(0)
	movlw	32
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	FA
;prog.bas:40: LA = A(94)
	movlw	126
	bcf	STATUS,RP0
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	LA
;prog.bas:41: FB = BB(0)
	movlw	144
	bcf	STATUS,RP0
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	FB
;prog.bas:42: LC = C(47)
	movlw	68
	bcf	STATUS,RP0
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	LC
;prog.bas:43: SMALL3 = S(3) + S(0) - 7
	movlw	236
	bcf	STATUS,RP0
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	SysArrayTemp1
	movlw	233
	bcf	STATUS,RP0
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	addwf	SysArrayTemp1,W
	movwf	SysTemp1
	movlw	7
	subwf	SysTemp1,W
	movwf	SMALL3
;prog.bas:44: MIXED = BB(I - 2) - A(I - 40) + S(5) + C(I - 80)
	movf	I,W
	addlw	248
	bcf	STATUS,RP0
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	SysArrayTemp1
	movlw	150
	bcf	STATUS,RP0
	addwf	FSR,F
	bsf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	SysArrayTemp2
	movf	I,W
	addlw	197
	bcf	STATUS,RP0
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	SysArrayTemp3
	movlw	238
	bcf	STATUS,RP0
	movwf	FSR
	bcf	STATUS, IRP
	bsf	STATUS,RP0
	movf	SysArrayTemp1,W
	subwf	SysArrayTemp2,W
	addwf	INDF,W
	addwf	SysArrayTemp3,W
	movwf	MIXED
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

 END
