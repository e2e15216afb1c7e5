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
CHECKSUM	equ	32
CHECKSUM_H	equ	33
I	equ	34
PAD	equ	35
PAD2	equ	36
StringPointer	equ	37
SysArrayTemp1	equ	38
SYSCALCTEMPA	equ	39
SYSCALCTEMPA_H	equ	40
SYSCALCTEMPB	equ	41
SYSCALCTEMPB_H	equ	42
SYSCALCTEMPX	equ	43
SYSCALCTEMPX_H	equ	44
SYSDIVMULTA	equ	45
SYSDIVMULTA_H	equ	46
SYSDIVMULTB	equ	47
SYSDIVMULTB_H	equ	48
SYSDIVMULTX	equ	49
SYSDIVMULTX_H	equ	50
SysTemp1	equ	51
SysTemp1_H	equ	52
SysTemp2	equ	53
T1	equ	54
T11	equ	55
T5	equ	56
TLEN	equ	57
U3	equ	58
ULEN	equ	59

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
	clrf	PAD
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	movlw	12
	movwf	FSR0H
	movlw	179
	movwf	FSR0L
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwi	FSR0++
	incf	StringPointer, F
	movf	StringPointer, W
	sublw	12
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	12
	movwf	FSR0H
	movlw	174
	movwf	FSR0L
	clrf	StringPointer
SysReadString2		
	call	StringLookup2
	movwi	FSR0++
	incf	StringPointer, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString2
	movlw	179
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	TLEN
	movlw	180
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	T1
	movlw	184
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	T5
	movlw	190
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	T11
	movlw	174
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ULEN
	movlw	177
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	U3
	clrf	CHECKSUM_H
	clrf	CHECKSUM
	clrf	I
SysForLoop1		
	incf	I,F
	movlw	179
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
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
	movf	TLEN,W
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
	retlw	11
	retlw	72	;H
	retlw	101	;e
	retlw	108	;l
	retlw	108	;l
	retlw	111	;o
	retlw	32	; 
	retlw	87	;W
	retlw	111	;o
	retlw	114	;r
	retlw	108	;l
	retlw	100	;d
	return	
		
StringLookup2		
	movlw	high SysStringTable2
	movwf	PCLATH
	movlw	low SysStringTable2
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable2		
	retlw	3
	retlw	88	;X
	retlw	89	;Y
	retlw	90	;Z
	return	
		

 END
