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
ACC	equ	32
ACC_H	equ	33
AMOUNT	equ	34
CLAMPED	equ	35
GOSUBS	equ	36
I	equ	37
LEFTOVER	equ	38
LIMIT	equ	39
SHOWN	equ	40
SMALL	equ	41
SYSCALCTEMPA	equ	42
SYSCALCTEMPA_H	equ	43
SYSCALCTEMPB	equ	44
SYSCALCTEMPB_H	equ	45
SYSCALCTEMPX	equ	46
SYSCALCTEMPX_H	equ	47
SYSDIVMULTA	equ	48
SYSDIVMULTA_H	equ	49
SYSDIVMULTB	equ	50
SYSDIVMULTB_H	equ	51
SYSDIVMULTX	equ	52
SYSDIVMULTX_H	equ	53
SysTemp1	equ	54
SysTemp1_H	equ	55
TIMES	equ	56
TOTAL	equ	57
TOTAL_H	equ	58
VALUE	equ	59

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
	clrf	TOTAL_H
	clrf	TOTAL
	clrf	I
SysForLoop1		
	incf	I,F
	movf	TOTAL,W
	movwf	ACC
	movf	TOTAL_H,W
	movwf	ACC_H
	movf	I,W
	movwf	AMOUNT
	call	ADDWORD 
	movf	AMOUNT,W
	movwf	I
	movf	ACC,W
	movwf	TOTAL
	movf	ACC_H,W
	movwf	TOTAL_H
	movlw	50
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
	movlw	30
	movwf	LEFTOVER
	movf	LEFTOVER,W
	movwf	ACC
	clrw	
	movwf	ACC_H
	movlw	14
	movwf	AMOUNT
	call	ADDWORD 
	movf	ACC,W
	movwf	LEFTOVER
	movlw	250
	movwf	CLAMPED
	movf	CLAMPED,W
	movwf	VALUE
	movlw	100
	movwf	LIMIT
	call	CLAMP 
	movf	VALUE,W
	movwf	CLAMPED
	movlw	7
	movwf	SMALL
	movf	SMALL,W
	movwf	VALUE
	movlw	100
	movwf	LIMIT
	call	CLAMP 
	movf	VALUE,W
	movwf	SMALL
	clrf	SHOWN
	movlw	1
	movwf	TIMES
	call	SHOW 
	movlw	42
	subwf	LEFTOVER,W
	movwf	TIMES
	call	SHOW 
	clrf	GOSUBS
	call	COUNTIT
	call	COUNTIT
	goto	FINISHED
COUNTIT		
	incf	GOSUBS,F
	return	
FINISHED		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
ADDWORD		
	bcf	STATUS, C
	movf	AMOUNT,W
	addwf	ACC,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	ACC_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	ACC
	movf	SysTemp1_H,W
	movwf	ACC_H
	return	
		
;********************************************************************************
		
CLAMP		
	movf	LIMIT,W
	subwf	VALUE,W
	btfss	STATUS, C
	return	
	movf	LIMIT,W
	movwf	VALUE
	return	
		
;********************************************************************************
		
SHOW		
	movf	TIMES,W
	addwf	SHOWN,F
	return	
		
;********************************************************************************

 END
