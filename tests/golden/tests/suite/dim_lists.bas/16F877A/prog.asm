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
B1	equ	32
B1_H	equ	33
B2	equ	34
B2_H	equ	35
BYTES	equ	36
C2	equ	37
E2	equ	38
F1	equ	39
L1	equ	40
L2	equ	41
N	equ	42
StringPointer	equ	43
SysArrayTemp1	equ	44
SYSCALCTEMPA	equ	45
SYSCALCTEMPA_H	equ	46
SYSCALCTEMPB	equ	47
SYSCALCTEMPB_H	equ	48
SYSCALCTEMPX	equ	49
SYSCALCTEMPX_H	equ	50
SYSDIVMULTA	equ	51
SYSDIVMULTA_H	equ	52
SYSDIVMULTB	equ	53
SYSDIVMULTB_H	equ	54
SYSDIVMULTX	equ	55
SYSDIVMULTX_H	equ	56
SysTemp1	equ	57
W1	equ	58
W1_H	equ	59
W2	equ	60
W2_H	equ	61
WSUM	equ	62
WSUM_H	equ	63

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
	movwf	W1_H
	movlw	232
	movwf	W1
	movlw	1
	movwf	W2_H
	movlw	44
	movwf	W2
	bcf	STATUS, C
	movf	W2,W
	addwf	W1,W
	movwf	WSUM
	clrf	WSUM_H
	btfsc	STATUS,C
	incf	WSUM_H,F
	movf	W1_H,W
	addwf	WSUM_H,F
	movf	W2_H,W
	addwf	WSUM_H,F
	bsf	STATUS, IRP
	movlw	230
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	3
	btfss	STATUS, Z
	goto	SysReadString1
	bsf	STATUS, IRP
	movlw	235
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
	movlw	230
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	L1
	movlw	235
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	L2
	movlw	238
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	C2
	movlw	4
	movwf	B1
	movlw	5
	movwf	B2
	movf	B2,W
	addwf	B1,W
	movwf	BYTES
	movlw	7
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	228
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	8
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	224
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	228
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	E2
	movlw	224
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	F1
	movlw	4
	movwf	N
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
	retlw	2
	retlw	97	;a
	retlw	98	;b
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
	retlw	120	;x
	retlw	121	;y
	retlw	122	;z
	return	
		

 END
