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
SysArrayTemp3	equ	44
SYSCALCTEMPA	equ	45
SYSCALCTEMPA_H	equ	46
SYSCALCTEMPB	equ	47
SYSCALCTEMPB_H	equ	48
SYSCALCTEMPX	equ	49
SYSCALCTEMPX_H	equ	50
SysTemp1	equ	51
SysTemp1_H	equ	52
SysTemp2	equ	53
SysTemp2_H	equ	54
SysTemp3	equ	55
SysTemp3_H	equ	56
SysTemp4	equ	57
SysTemp4_H	equ	58
WBITS	equ	59
WBITS_H	equ	60
WBYTE	equ	61
WBYTE_H	equ	62
WCOPY	equ	63
WCOPY_H	equ	64
WMINUS	equ	65
WMINUS_H	equ	66
WORDBITS	equ	67
WPLUS	equ	68
WPLUS_H	equ	69
WSRC	equ	70
WSRC_H	equ	71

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
	clrf	ANSELC
	banksel	STATUS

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
	movwf	SysTemp1
	movlw	2
	andwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp2,W
	addwf	PLUS,F
;prog.bas:29: WMINUS = 1000
	movlw	3
	movwf	WMINUS_H
	movlw	232
	movwf	WMINUS
;prog.bas:30: WMINUS -= 3 + 2
	movlw	5
	subwf	WMINUS,W
	movwf	SysTemp1
	movlw	0
	subwfb	WMINUS_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	WMINUS
	movf	SysTemp1_H,W
	movwf	WMINUS_H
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
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	1
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp3
	clrf	SysTemp2_H
	movf	SysTemp1,W
	andwf	SysTemp2_H,W
	movwf	SysTemp3_H
	movf	SysTemp3,W
	addwf	WPLUS,W
	movwf	SysTemp4
	movf	SysTemp3_H,W
	addwfc	WPLUS_H,W
	movwf	SysTemp4_H
	movf	SysTemp4,W
	movwf	WPLUS
	movf	SysTemp4_H,W
	movwf	WPLUS_H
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
	clrf	SysArrayTemp1
	movlw	183
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:40: NEXT
	movlw	7
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:41: BUF(A AND 3) = 1
	movlw	1
	movwf	SysArrayTemp1
	movlw	3
	movwf	SysTemp1
	movf	A,W
	andwf	SysTemp1,W
	movwf	SysTemp2
	movlw	183
	movwf	SysTemp3
	movf	SysTemp2,W
	addwf	SysTemp3,W
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:42: BUF(BB = 2 AND 2) = 2
	movlw	2
	movwf	SysArrayTemp1
	movf	BB,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSCOMPEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	2
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp3
	movlw	183
	movwf	SysTemp4
	movf	SysTemp3,W
	addwf	SysTemp4,W
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:43: BUF(NOT 254) = 4
	movlw	4
	movwf	SysArrayTemp1
	movlw	254
	movwf	SysTemp1
	comf	SysTemp1,W
	movwf	SysTemp2
	movlw	183
	movwf	SysTemp3
	movf	SysTemp2,W
	addwf	SysTemp3,W
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:44: ELEM = BUF(3) OR BUF(2) OR BUF(1)
	movlw	186
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	185
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp2
	movlw	184
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp3
	movf	SysArrayTemp1,W
	iorwf	SysArrayTemp2,W
	movwf	SysTemp1
	movf	SysTemp1,W
	iorwf	SysArrayTemp3,W
	movwf	ELEM
;prog.bas:46: WSRC = 1000
	movlw	3
	movwf	WSRC_H
	movlw	232
	movwf	WSRC
;prog.bas:47: WCOPY = WSRC
	movf	WSRC,W
	movwf	WCOPY
	movf	WSRC_H,W
	movwf	WCOPY_H
;prog.bas:48: BYTE200 = 200
	movlw	200
	movwf	BYTE200
;prog.bas:49: WBYTE = 0xFFFF
	movlw	255
	movwf	WBYTE_H
	movlw	255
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
	call	SYSCOMPMORETHAN16ENH
	movf	SYSCALCTEMPX,W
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
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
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
	call	SYSCOMPLESSTHAN16ENH
	movf	SYSCALCTEMPX,W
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
		
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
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
	return	
		
;********************************************************************************
		
;compare.h:169: SUB SysCompLessThan16Enh
SYSCOMPLESSTHAN16ENH		
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
	movf	SYSCALCTEMPB,0
	subwfb	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:181: SUB SysCompMoreThan16Enh
SYSCOMPMORETHAN16ENH		
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
	movf	SYSCALCTEMPA,0
	subwfb	SYSCALCTEMPB,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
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
	return	
		
;********************************************************************************

 END
