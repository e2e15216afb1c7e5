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
CHECKSUM	equ	32
CHECKSUM_H	equ	33
FIRST	equ	34
I	equ	35
LAST	equ	36
LENGTH	equ	37
PAD	equ	38
StringPointer	equ	39
SysArrayTemp1	equ	40
SYSCALCTEMPA	equ	41
SYSCALCTEMPA_H	equ	42
SYSCALCTEMPB	equ	43
SYSCALCTEMPB_H	equ	44
SYSCALCTEMPX	equ	45
SYSCALCTEMPX_H	equ	46
SYSDIVMULTA	equ	47
SYSDIVMULTA_H	equ	48
SYSDIVMULTB	equ	49
SYSDIVMULTB_H	equ	50
SYSDIVMULTX	equ	51
SYSDIVMULTX_H	equ	52
SysTemp1	equ	53
SysTemp1_H	equ	54
SysTemp2	equ	55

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
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	movlw	3
	addwf	PAD,F
	clrf	FSR0H
	movlw	89
	movwf	FSR0L
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwi	FSR0++
	incf	StringPointer, F
	movf	StringPointer, W
	sublw	38
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	89
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LENGTH
	movlw	90
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRST
	movlw	126
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LAST
	clrf	CHECKSUM_H
	clrf	CHECKSUM
	clrf	I
SysForLoop1		
	incf	I,F
	movlw	89
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	bcf	STATUS, C
	movf	SysArrayTemp1,W
	addwf	CHECKSUM,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	CHECKSUM_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	CHECKSUM
	movf	SysTemp1_H,W
	movwf	CHECKSUM_H
	movlw	89
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	subwf	I,W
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
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable1		
	retlw	37
	retlw	84	;T
	retlw	104	;h
	retlw	101	;e
	retlw	32	; 
	retlw	113	;q
	retlw	117	;u
	retlw	105	;i
	retlw	99	;c
	retlw	107	;k
	retlw	32	; 
	retlw	98	;b
	retlw	114	;r
	retlw	111	;o
	retlw	119	;w
	retlw	110	;n
	retlw	32	; 
	retlw	102	;f
	retlw	111	;o
	retlw	120	;x
	retlw	32	; 
	retlw	106	;j
	retlw	117	;u
	retlw	109	;m
	retlw	112	;p
	retlw	115	;s
	retlw	32	; 
	retlw	111	;o
	retlw	118	;v
	retlw	101	;e
	retlw	114	;r
	retlw	32	; 
	retlw	97	;a
	retlw	32	; 
	retlw	108	;l
	retlw	111	;o
	retlw	103	;g
	retlw	33	;!
	return	
		

 END
