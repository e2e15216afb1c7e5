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
FIRST	equ	32
FOUNDAT	equ	33
K	equ	34
LAST	equ	35
NEXTK	equ	36
PASS	equ	37
SECOND	equ	38
SEED	equ	39
SUM	equ	40
SUM_H	equ	41
SWAPS	equ	42
SysArrayTemp1	equ	43
SysArrayTemp2	equ	44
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
SysIFTemp	equ	57
SysTemp1	equ	58
SysTemp1_H	equ	59
SysTemp2	equ	60
TEMP	equ	61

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
	movlw	50
	movwf	SEED
	clrf	K
SysForLoop1		
	incf	K,F
	movlw	37
	addwf	SEED,F
	movlw	96
	movwf	SysIFTemp
	movf	SEED,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	97
	subwf	SEED,F
ENDIF1		
	movf	SEED,W
	movwf	SysArrayTemp1
	movlw	181
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movlw	8
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
	clrf	SWAPS
	clrf	PASS
SysForLoop2		
	incf	PASS,F
	clrf	K
SysForLoop3		
	incf	K,F
	movlw	1
	addwf	K,W
	movwf	NEXTK
	movlw	181
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	181
	movwf	SysTemp1
	movf	NEXTK,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp1,W
	subwf	SysArrayTemp2,W
	btfsc	STATUS, C
	goto	ENDIF3
	movlw	181
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	TEMP
	movlw	181
	movwf	SysTemp1
	movf	NEXTK,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp2,W
	movwf	SysArrayTemp1
	movlw	181
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movf	TEMP,W
	movwf	SysArrayTemp1
	movlw	181
	movwf	SysTemp1
	movf	NEXTK,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	incf	SWAPS,F
ENDIF3		
	movlw	7
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
	movlw	7
	subwf	PASS,W
	btfss	STATUS, C
	goto	SysForLoop2
	movlw	182
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRST
	movlw	183
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SECOND
	movlw	189
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LAST
	clrf	FOUNDAT
	clrf	K
SysForLoop4		
	incf	K,F
	movlw	181
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	55
	subwf	SysArrayTemp1,W
	btfss	STATUS, Z
	goto	ENDIF6
	movf	K,W
	movwf	FOUNDAT
ENDIF6		
	movlw	8
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop4
	clrf	SUM_H
	clrf	SUM
	clrf	K
SysForLoop5		
	incf	K,F
	movlw	181
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	bcf	STATUS, C
	movf	SysArrayTemp1,W
	addwf	SUM,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUM_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUM
	movf	SysTemp1_H,W
	movwf	SUM_H
	movlw	8
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop5
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
