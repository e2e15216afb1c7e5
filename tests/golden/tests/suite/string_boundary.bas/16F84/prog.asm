;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
CHECKSUM	equ	12
CHECKSUM_H	equ	13
FIRST	equ	14
I	equ	15
LAST	equ	16
LENGTH	equ	17
PAD	equ	18
StringPointer	equ	19
SysArrayTemp1	equ	20
SYSCALCTEMPA	equ	21
SYSCALCTEMPA_H	equ	22
SYSCALCTEMPB	equ	23
SYSCALCTEMPB_H	equ	24
SYSCALCTEMPX	equ	25
SYSCALCTEMPX_H	equ	26
SYSDIVMULTA	equ	27
SYSDIVMULTA_H	equ	28
SYSDIVMULTB	equ	29
SYSDIVMULTB_H	equ	30
SYSDIVMULTX	equ	31
SYSDIVMULTX_H	equ	32
SysTemp1	equ	33
SysTemp1_H	equ	34
SysTemp2	equ	35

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
	bcf	STATUS, IRP
	movlw	41
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	38
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	41
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LENGTH
	movlw	42
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRST
	movlw	78
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LAST
	clrf	CHECKSUM_H
	clrf	CHECKSUM
	clrf	I
SysForLoop1		
	incf	I,F
	movlw	41
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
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
	movlw	41
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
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
