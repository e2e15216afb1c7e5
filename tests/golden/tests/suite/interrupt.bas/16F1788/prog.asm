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
CSET	equ	32
I	equ	33
KEEPW	equ	34
OUTER	equ	35
OVER	equ	36
SPIN	equ	37
SYSCALCTEMPA	equ	38
SYSCALCTEMPA_H	equ	39
SYSCALCTEMPB	equ	40
SYSCALCTEMPB_H	equ	41
SYSCALCTEMPX	equ	42
SYSCALCTEMPX_H	equ	43
SysIFTemp	equ	44
SysTemp1	equ	45
SysTemp1_H	equ	46
TOTAL	equ	47
TOTAL_H	equ	48
ZCLEAR	equ	49

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
INTERRUPT
;Interrupt code will be inserted here in a later version
	bcf	INTCON, 2
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;Initialise interrupt
	clrf	INTCON
	clrf	TMR0
	banksel	OPTION_REG
	bcf	OPTION_REG, T0CS
	bcf	OPTION_REG, PSA
	banksel	INTCON
	bsf	INTCON, 5
	bsf	INTCON, GIE

;********************************************************************************

;Start of the main program
;prog.bas:23: OPTION_REG = B'10000000'
	movlw	B'10000000'
	banksel	OPTION_REG
	movwf	OPTION_REG
;prog.bas:24: TOTAL = 0
	banksel	TOTAL_H
	clrf	TOTAL_H
	clrf	TOTAL
;prog.bas:25: OVER = 0
	clrf	OVER
;prog.bas:26: FOR I = 1 TO 200
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:27: TOTAL = TOTAL + I
	movf	I,W
	addwf	TOTAL,W
	movwf	SysTemp1
	clrw	
	addwfc	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:28: IF TOTAL > 10000 THEN OVER = OVER + 1
	movf	TOTAL,W
	movwf	SYSCALCTEMPA_H
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA
	movlw	16
	movwf	SYSCALCTEMPB_H
	movlw	39
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16ENH
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	OVER,F
;prog.bas:29: NEXT
	movlw	200
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:32: ZCLEAR = 0
	clrf	ZCLEAR
;prog.bas:33: CSET = 0
	clrf	CSET
;prog.bas:34: OUTER = 20
	movlw	20
	movwf	OUTER
	movlw	77
	bsf	STATUS, C
	bcf	STATUS, Z
SPINOUT		
	movwf	SPIN
SPININ		
	decfsz	SPIN, F
	goto	SPININ
	decfsz	OUTER, F
	goto	SPINOUT
	movwf	KEEPW
	btfss	STATUS, Z
	incf	ZCLEAR, F
	btfsc	STATUS, C
	incf	CSET, F
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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

 END
