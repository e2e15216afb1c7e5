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
BEST	equ	12
BIGA	equ	13
BIGB	equ	14
FIRSTB	equ	15
J	equ	16
K	equ	17
PLACEA	equ	18
PLACEB	equ	19
START	equ	20
STEPSIZE	equ	21
SysArrayTemp1	equ	22
SysArrayTemp2	equ	23
SYSCALCTEMPA	equ	24
SYSCALCTEMPA_H	equ	25
SYSCALCTEMPB	equ	26
SYSCALCTEMPB_H	equ	27
SYSCALCTEMPX	equ	28
SYSCALCTEMPX_H	equ	29
SYSDIVMULTA	equ	30
SYSDIVMULTA_H	equ	31
SYSDIVMULTB	equ	32
SYSDIVMULTB_H	equ	33
SYSDIVMULTX	equ	34
SYSDIVMULTX_H	equ	35
SysSEARCHHandler	equ	36
SysSEARCHHandler_H	equ	37
SysTARGETHandler	equ	38
SysTARGETHandler_H	equ	39
SysTemp1	equ	40
SysTemp1_H	equ	41
SysTemp2	equ	42
SysTemp2_H	equ	43
TOTAL	equ	44
TOTAL_H	equ	45
VALUE	equ	46
WHERE	equ	47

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
	movlw	12
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	73
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	30
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	74
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	7
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	75
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	45
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	76
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	44
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	77
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	3
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	78
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	72
	movwf	SysSEARCHHandler
	bcf	SysSEARCHHandler_H,0
	movf	BIGA,W
	movwf	BEST
	movf	PLACEA,W
	movwf	WHERE
	call	LARGEST 
	movf	WHERE,W
	movwf	PLACEA
	movf	BEST,W
	movwf	BIGA
	movlw	64
	movwf	SysTARGETHandler
	bcf	SysTARGETHandler_H,0
	movlw	10
	movwf	START
	movlw	10
	movwf	STEPSIZE
	call	FILLUP 
	movlw	65
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRSTB
	movlw	64
	movwf	SysSEARCHHandler
	bcf	SysSEARCHHandler_H,0
	movf	BIGB,W
	movwf	BEST
	movf	PLACEB,W
	movwf	WHERE
	call	LARGEST 
	movf	WHERE,W
	movwf	PLACEB
	movf	BEST,W
	movwf	BIGB
	clrf	TOTAL_H
	clrf	TOTAL
	clrf	J
SysForLoop1		
	incf	J,F
	movlw	72
	movwf	SysTemp1
	movf	J,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	64
	movwf	SysTemp1
	movf	J,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	bcf	STATUS, C
	movf	SysArrayTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	bcf	STATUS, C
	movf	SysArrayTemp2,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
	movlw	6
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FILLUP		
	movf	START,W
	movwf	VALUE
	clrf	K
SysForLoop2		
	incf	K,F
	movf	VALUE,W
	movwf	SysArrayTemp1
	movf	K,W
	addwf	SysTARGETHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysTARGETHandler_H,0
	bsf	STATUS, IRP
	movf	SysArrayTemp1,W
	movwf	INDF
	movf	STEPSIZE,W
	addwf	VALUE,F
	movlw	6
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
	return	
		
;********************************************************************************
		
LARGEST		
	clrf	BEST
	clrf	WHERE
	clrf	K
SysForLoop3		
	incf	K,F
	movf	K,W
	addwf	SysSEARCHHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSEARCHHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	subwf	BEST,W
	btfsc	STATUS, C
	goto	ENDIF3
	movf	K,W
	addwf	SysSEARCHHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSEARCHHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	BEST
	movf	K,W
	movwf	WHERE
ENDIF3		
	movlw	6
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
	return	
		
;********************************************************************************

 END
