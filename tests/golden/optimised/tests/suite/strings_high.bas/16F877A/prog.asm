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
	movlw	7
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
	clrf	PAD
	incf	PAD,F
	movlw	5
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	incf	PAD,F
	addwf	PAD2,F
	bsf	STATUS, IRP
	movlw	227
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	12
	btfss	STATUS, Z
	goto	SysReadString1
	bsf	STATUS, IRP
	movlw	222
	movwf	FSR
	clrf	StringPointer
SysReadString2		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString2
	movlw	227
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	TLEN
	movlw	228
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	T1
	movlw	232
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	T5
	movlw	238
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	T11
	movlw	222
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	ULEN
	movlw	225
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	U3
	clrf	CHECKSUM_H
	clrf	CHECKSUM
	clrf	I
SysForLoop1		
	incf	I,F
	movlw	227
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	bcf	STATUS, C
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
