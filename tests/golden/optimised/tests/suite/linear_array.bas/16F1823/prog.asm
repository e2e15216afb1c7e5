;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
AT	equ	32
BAD	equ	33
CHANGED	equ	34
FIRST	equ	35
I	equ	36
LAST	equ	37
SysARRHandler	equ	38
SysARRHandler_H	equ	39
SYSCALCTEMPA	equ	40
SYSCALCTEMPA_H	equ	41
SYSCALCTEMPB	equ	42
SYSCALCTEMPB_H	equ	43
SYSCALCTEMPX	equ	44
SYSCALCTEMPX_H	equ	45
SysIFTemp	equ	46
SysTemp1	equ	112
SysTemp1_H	equ	113
SysTemp2	equ	114
TOTAL	equ	115
TOTAL_H	equ	116
VALUE	equ	117

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
;prog.bas:21: FOR I = 0 TO 95
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:22: BIG(I) = I * 2 + 7
	movf	I,W
	addlw	15
	movwf	FSR0L
	movlw	32
	movwf	FSR0H
	movf	I,W
	movwf	SysTemp1
	lslf	SysTemp1,F
	movlw	7
	addwf	SysTemp1,W
	movwf	INDF0
;prog.bas:23: NEXT
	movlw	95
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:24: BAD = 0
	clrf	BAD
;prog.bas:25: TOTAL = 0
	clrf	TOTAL_H
	clrf	TOTAL
;prog.bas:26: FOR I = 0 TO 95
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:27: IF BIG(I) <> I * 2 + 7 THEN BAD = BAD + 1
	movf	I,W
	addlw	15
	movwf	FSR0L
	movlw	32
	movwf	FSR0H
	movf	I,W
	movwf	SysTemp1
	lslf	SysTemp1,F
	movlw	7
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	INDF0,W
	movwf	SYSCALCTEMPA
	movf	SysTemp2,W
	movwf	SYSCALCTEMPB
;SYSCOMPNOTEQUAL stands here, in place of its only call:
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:27: IF BIG(I) <> I * 2 + 7 THEN BAD = BAD + 1
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:28: TOTAL = TOTAL + BIG(I)
	movf	I,W
	addlw	15
	movwf	FSR0L
	movlw	32
	movwf	FSR0H
	movf	INDF0,W
	addwf	TOTAL,W
	movwf	SysTemp1
	clrw	
	addwfc	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:29: NEXT
	movlw	95
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:30: FIRST = BIG(0)
	movlw	15
	movwf	FSR0L
	movlw	32
	movwf	FSR0H
	movf	INDF0,W
	movwf	FIRST
;prog.bas:31: LAST = BIG(95)
	movlw	110
	movwf	FSR0L
	movlw	32
	movwf	FSR0H
	movf	INDF0,W
	movwf	LAST
;prog.bas:32: SETAT BIG(), 90, 99
	movlw	15
	movwf	SysARRHandler
	movlw	32
	movwf	SysARRHandler_H
	movlw	90
	movwf	AT
	movlw	99
	movwf	VALUE
;SETAT stands here, in place of its only call:
;prog.bas:17: SUB SETAT(ARR(), AT, VALUE)
SETAT		
;prog.bas:18: ARR(AT) = VALUE
	movf	AT,W
	addwf	SysARRHandler,W
	movwf	FSR0L
	movf	SysARRHandler_H,W
	movwf	FSR0H
	movf	VALUE,W
	movwf	INDF0
;prog.bas:33: CHANGED = BIG(90)
	movlw	105
	movwf	FSR0L
	movlw	32
	movwf	FSR0H
	movf	INDF0,W
	movwf	CHANGED
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		

 END
