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
A	equ	32
BB	equ	33
BLOW	equ	34
BYTE200	equ	35
ELEM	equ	36
FLAGS	equ	37
I	equ	38
MINUS	equ	39
MINUSNEG	equ	40
PLUS	equ	41
SysArrayTemp1	equ	42
SysArrayTemp2	equ	43
SYSCALCTEMPA	equ	44
SYSCALCTEMPA_H	equ	45
SYSCALCTEMPB	equ	46
SYSCALCTEMPB_H	equ	47
SYSCALCTEMPX	equ	48
SysTemp1	equ	50
SysTemp2_H	equ	53
SysTemp3	equ	54
SysTemp3_H	equ	55
WBITS	equ	58
WBITS_H	equ	59
WBYTE	equ	60
WBYTE_H	equ	61
WCOPY	equ	62
WCOPY_H	equ	63
WMINUS	equ	64
WMINUS_H	equ	65
WORDBITS	equ	66
WPLUS	equ	67
WPLUS_H	equ	68
WSRC	equ	69
WSRC_H	equ	70

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:23: FLAGS = 2
	movlw	2
	movwf	FLAGS
;prog.bas:25: MINUS = 10
	movlw	10
	movwf	MINUS
;prog.bas:26: MINUS -= 2 + 3
	movlw	5
	subwf	MINUS,F
;prog.bas:27: PLUS = 10
	movlw	10
	movwf	PLUS
;prog.bas:28: PLUS += 2 AND 3
	movlw	3
	andlw	2
	addwf	PLUS,F
;prog.bas:29: WMINUS = 1000
	movlw	3
	movwf	WMINUS_H
	movlw	232
	movwf	WMINUS
;prog.bas:30: WMINUS -= 3 + 2
	movlw	5
	subwf	WMINUS,F
	movlw	0
	btfss	STATUS,C
	movlw	1
	subwf	WMINUS_H,F
;prog.bas:31: WPLUS = 1000
	movlw	3
	movwf	WPLUS_H
	movlw	232
	movwf	WPLUS
;prog.bas:32: WPLUS += FLAGS = 2 AND 1
	movf	FLAGS,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
;SYSCOMPEQUAL16 stands here, in place of its only call:
;compare.h:78: SUB SysCompEqual16
SYSCOMPEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:32: WPLUS += FLAGS = 2 AND 1
	movwf	SysTemp1
	movlw	1
	andwf	SysTemp1,W
	movwf	SysTemp3
	clrf	SysTemp2_H
	movf	SysTemp1,W
	andwf	SysTemp2_H,W
	movwf	SysTemp3_H
	movf	SysTemp3,W
	addwf	WPLUS,F
	movf	SysTemp3_H,W
	btfsc	STATUS,C
	incf	SysTemp3_H,W
	addwf	WPLUS_H,F
;prog.bas:33: MINUSNEG = 10
	movlw	10
	movwf	MINUSNEG
;prog.bas:34: MINUSNEG -= -1
	movlw	1
	addwf	MINUSNEG,F
;prog.bas:36: A = 7
	movlw	7
	movwf	A
;prog.bas:37: BB = 2
	movlw	2
	movwf	BB
;prog.bas:38: FOR I = 0 TO 7
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:39: BUF(I) = 0
	movf	I,W
	addlw	231
	movwf	FSR
	clrf	INDF
;prog.bas:40: NEXT
	movlw	7
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:41: BUF(A AND 3) = 1
	movlw	3
	andwf	A,W
	addlw	231
	movwf	FSR
	movlw	1
	movwf	INDF
;prog.bas:42: BUF(BB = 2 AND 2) = 2
	movf	BB,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
;SYSCOMPEQUAL stands here, in place of its only call:
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:42: BUF(BB = 2 AND 2) = 2
	andlw	2
	addlw	231
	movwf	FSR
	movlw	2
	movwf	INDF
;prog.bas:43: BUF(NOT 254) = 4
	movlw	254
	movwf	SysTemp1
	comf	SysTemp1,W
	addlw	231
	movwf	FSR
	movlw	4
	movwf	INDF
;prog.bas:44: ELEM = BUF(3) OR BUF(2) OR BUF(1)
	movlw	234
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	decf	FSR,F
	movf	INDF,W
	movwf	SysArrayTemp2
	decf	FSR,F
	movf	SysArrayTemp1,W
	iorwf	SysArrayTemp2,W
	iorwf	INDF,W
	movwf	ELEM
;prog.bas:46: WSRC = 1000
	movlw	3
	movwf	WSRC_H
	movlw	232
	movwf	WSRC
;prog.bas:47: WCOPY = WSRC
	movwf	WCOPY
	movf	WSRC_H,W
	movwf	WCOPY_H
;prog.bas:48: BYTE200 = 200
	movlw	200
	movwf	BYTE200
;prog.bas:49: WBYTE = 0xFFFF
	movlw	255
	movwf	WBYTE_H
	movwf	WBYTE
;prog.bas:50: WBYTE = BYTE200
	movf	BYTE200,W
	movwf	WBYTE
	clrw	
	movwf	WBYTE_H
;prog.bas:51: BLOW = WSRC
	movf	WSRC,W
	movwf	BLOW
;prog.bas:53: WBITS = 0
	clrf	WBITS_H
	clrf	WBITS
;prog.bas:54: WBITS.1 = A > BB
	movf	A,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movf	BB,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
;SYSCOMPMORETHAN16 stands here, in place of its only call:
;compare.h:121: SUB SysCompMoreThan16
SYSCOMPMORETHAN16		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	btfss	STATUS,2
	goto	SYSCOMPGT16DONE
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPGT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:54: WBITS.1 = A > BB
	movwf	SysTemp1
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	WBITS,1
	btfss	STATUS, Z
	bsf	WBITS,1
;prog.bas:55: WBITS.2 = A <> BB
	movf	A,W
	movwf	SYSCALCTEMPA
	movf	BB,W
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
;SYSCOMPNOTEQUAL16 stands here, in place of its only call:
;compare.h:92: SUB SysCompNotEqual16
SYSCOMPNOTEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:55: WBITS.2 = A <> BB
	movwf	SysTemp1
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	WBITS,2
	btfss	STATUS, Z
	bsf	WBITS,2
;prog.bas:56: WBITS.3 = A < BB
	movf	A,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movf	BB,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
;SYSCOMPLESSTHAN16 stands here, in place of its only call:
;compare.h:106: SUB SysCompLessThan16
SYSCOMPLESSTHAN16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	btfss	STATUS,2
	goto	SYSCOMPLT16DONE
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPLT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:56: WBITS.3 = A < BB
	movwf	SysTemp1
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	WBITS,3
	btfss	STATUS, Z
	bsf	WBITS,3
;prog.bas:57: WORDBITS = WBITS
	movf	WBITS,W
	movwf	WORDBITS
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		
		
		

 END
