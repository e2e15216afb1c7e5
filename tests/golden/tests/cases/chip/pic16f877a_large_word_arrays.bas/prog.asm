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
BAD	equ	32
FIRST0	equ	127
FIRST0_H	equ	160
FIRST1	equ	161
FIRST1_H	equ	162
I	equ	163
LAST0	equ	164
LAST0_H	equ	165
LAST1	equ	166
LAST1_H	equ	167
SYSARRAYWORD1	equ	168
SYSARRAYWORD1_H	equ	169
SYSCALCTEMPA	equ	170
SYSCALCTEMPA_H	equ	171
SYSCALCTEMPB	equ	172
SYSCALCTEMPB_H	equ	173
SYSCALCTEMPX	equ	174
SYSCALCTEMPX_H	equ	175
SysIFTemp	equ	176
SysTemp1	equ	177
SysTemp1_H	equ	178
V	equ	179
V_H	equ	180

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
;prog.bas:14: V = 1000
	movlw	3
	banksel	V_H
	movwf	V_H
	movlw	232
	movwf	V
;prog.bas:15: FOR I = 0 TO 46
	movlw	255
	movwf	I
SysForLoop1		
	banksel	I
	incf	I,F
;prog.bas:16: ARR0(I) = V
	movf	V,W
	movwf	SYSARRAYWORD1
	movf	V_H,W
	movwf	SYSARRAYWORD1_H
	banksel	STATUS
	bcf	STATUS, IRP
	banksel	I
	movf	I,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR, F
	movlw	33
	addwf	FSR, F
	banksel	SYSARRAYWORD1
	movf	SYSARRAYWORD1,W
	banksel	INDF
	movwf	INDF
	incf	FSR, F
	banksel	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1_H,W
	banksel	INDF
	movwf	INDF
;prog.bas:17: V = V + 100
	bcf	STATUS, C
	movlw	100
	banksel	V
	addwf	V,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	V_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	V
	movf	SysTemp1_H,W
	movwf	V_H
;prog.bas:18: NEXT
	movlw	46
	subwf	I,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:19: V = 65000
	movlw	253
	banksel	V_H
	movwf	V_H
	movlw	232
	movwf	V
;prog.bas:20: FOR I = 0 TO 39
	movlw	255
	movwf	I
SysForLoop2		
	banksel	I
	incf	I,F
;prog.bas:21: ARR1(I) = V
	movf	V,W
	movwf	SYSARRAYWORD1
	movf	V_H,W
	movwf	SYSARRAYWORD1_H
	banksel	STATUS
	bsf	STATUS, IRP
	banksel	I
	movf	I,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR, F
	movlw	159
	addwf	FSR, F
	banksel	SYSARRAYWORD1
	movf	SYSARRAYWORD1,W
	banksel	INDF
	movwf	INDF
	incf	FSR, F
	banksel	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1_H,W
	banksel	INDF
	movwf	INDF
;prog.bas:22: V = V - 20
	bcf	STATUS, C
	movlw	20
	banksel	V
	subwf	V,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	V_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	V
	movf	SysTemp1_H,W
	movwf	V_H
;prog.bas:23: NEXT
	movlw	39
	subwf	I,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:24: BAD = 0
	clrf	BAD
;prog.bas:25: V = 1000
	movlw	3
	banksel	V_H
	movwf	V_H
	movlw	232
	movwf	V
;prog.bas:26: FOR I = 0 TO 46
	movlw	255
	movwf	I
SysForLoop3		
	banksel	I
	incf	I,F
;prog.bas:27: IF ARR0(I) <> V THEN BAD = BAD + 1
	movf	I,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR, F
	movlw	33
	addwf	FSR, F
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SYSARRAYWORD1
	movwf	SYSARRAYWORD1
	banksel	FSR
	incf	FSR, F
	movf	INDF,W
	banksel	SYSARRAYWORD1_H
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	SYSCALCTEMPA
	movf	V,W
	movwf	SYSCALCTEMPB
	movf	SYSARRAYWORD1_H,W
	movwf	SYSCALCTEMPA_H
	movf	V_H,W
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPNOTEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:28: V = V + 100
	bcf	STATUS, C
	movlw	100
	banksel	V
	addwf	V,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	V_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	V
	movf	SysTemp1_H,W
	movwf	V_H
;prog.bas:29: NEXT
	movlw	46
	subwf	I,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:30: V = 65000
	movlw	253
	banksel	V_H
	movwf	V_H
	movlw	232
	movwf	V
;prog.bas:31: FOR I = 0 TO 39
	movlw	255
	movwf	I
SysForLoop4		
	banksel	I
	incf	I,F
;prog.bas:32: IF ARR1(I) <> V THEN BAD = BAD + 1
	movf	I,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, C
	rlf	FSR, F
	movlw	159
	addwf	FSR, F
	bsf	STATUS, IRP
	movf	INDF,W
	banksel	SYSARRAYWORD1
	movwf	SYSARRAYWORD1
	banksel	FSR
	incf	FSR, F
	movf	INDF,W
	banksel	SYSARRAYWORD1_H
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	SYSCALCTEMPA
	movf	V,W
	movwf	SYSCALCTEMPB
	movf	SYSARRAYWORD1_H,W
	movwf	SYSCALCTEMPA_H
	movf	V_H,W
	movwf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPNOTEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:33: V = V - 20
	bcf	STATUS, C
	movlw	20
	banksel	V
	subwf	V,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	V_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	V
	movf	SysTemp1_H,W
	movwf	V_H
;prog.bas:34: NEXT
	movlw	39
	subwf	I,W
	banksel	STATUS
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:35: FIRST0 = ARR0(0)
	movlw	33
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SYSARRAYWORD1
	movwf	SYSARRAYWORD1
	banksel	FSR
	incf	FSR, F
	movf	INDF,W
	banksel	SYSARRAYWORD1_H
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	banksel	FIRST0
	movwf	FIRST0
	banksel	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1_H,W
	movwf	FIRST0_H
;prog.bas:36: LAST0 = ARR0(46)
	movlw	125
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SYSARRAYWORD1
	movwf	SYSARRAYWORD1
	banksel	FSR
	incf	FSR, F
	movf	INDF,W
	banksel	SYSARRAYWORD1_H
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	LAST0
	movf	SYSARRAYWORD1_H,W
	movwf	LAST0_H
;prog.bas:37: FIRST1 = ARR1(0)
	movlw	159
	banksel	FSR
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	banksel	SYSARRAYWORD1
	movwf	SYSARRAYWORD1
	banksel	FSR
	incf	FSR, F
	movf	INDF,W
	banksel	SYSARRAYWORD1_H
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	FIRST1
	movf	SYSARRAYWORD1_H,W
	movwf	FIRST1_H
;prog.bas:38: LAST1 = ARR1(39)
	movlw	237
	banksel	FSR
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	banksel	SYSARRAYWORD1
	movwf	SYSARRAYWORD1
	banksel	FSR
	incf	FSR, F
	movf	INDF,W
	banksel	SYSARRAYWORD1_H
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	LAST1
	movf	SYSARRAYWORD1_H,W
	movwf	LAST1_H
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:92: SUB SysCompNotEqual16
SYSCOMPNOTEQUAL16		
;compare.h:94: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
;compare.h:101: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	movlw	255
;compare.h:103: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:92: SUB SysCompNotEqual16
	banksel	STATUS
	return	
		
;********************************************************************************

 END
