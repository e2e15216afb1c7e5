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
DELAYTEMP	equ	32
DELAYTEMP2	equ	33
I	equ	34
STEPS	equ	35
SYSCALCTEMPA	equ	36
SYSCALCTEMPA_H	equ	37
SYSCALCTEMPB	equ	38
SYSCALCTEMPB_H	equ	39
SYSCALCTEMPX	equ	40
SYSCALCTEMPX_H	equ	41
SYSDIVMULTA	equ	42
SYSDIVMULTA_H	equ	43
SYSDIVMULTB	equ	44
SYSDIVMULTB_H	equ	45
SYSDIVMULTX	equ	46
SYSDIVMULTX_H	equ	47
SysTemp1	equ	48
SysTemp1_H	equ	49
SysWaitTempMS	equ	50
TOTAL	equ	51
TOTAL_H	equ	52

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
	clrf	TOTAL_H
	clrf	TOTAL
	clrf	STEPS
	clrf	I
SysForLoop1		
	incf	I,F
	bcf	STATUS, C
	movlw	1
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	2
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	3
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	4
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	5
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	6
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	7
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	8
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	9
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	10
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	11
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	12
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	13
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	14
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	15
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	16
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	17
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	18
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	19
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	20
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	21
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	22
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	23
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	24
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	25
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	26
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	27
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	28
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	29
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	30
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	31
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	32
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	33
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	34
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	35
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	36
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	37
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	38
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	39
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	40
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	41
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	42
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	43
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	44
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	45
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	46
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	47
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	48
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	49
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	50
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	51
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	52
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	53
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	54
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	55
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	56
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	57
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	58
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	59
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	60
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	61
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	62
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	63
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	64
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	65
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	66
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	67
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	68
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	69
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	70
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	71
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	72
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	73
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	74
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	75
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	76
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	77
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	78
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	79
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	80
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	81
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	82
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	83
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	84
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	85
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	86
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	87
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	88
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	89
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	90
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	91
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	92
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	93
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	94
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	95
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	96
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	97
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	98
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	99
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	100
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	101
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	102
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	103
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	104
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	105
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	106
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	107
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	108
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	109
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	110
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	111
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	112
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	113
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	114
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	115
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	116
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	117
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	118
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	119
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	120
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	121
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	122
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	123
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	124
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	125
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	126
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	127
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	128
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	129
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	130
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	131
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	132
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	133
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	134
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	135
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	bcf	STATUS, C
	movlw	136
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	incf	STEPS,F
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_START		
	movlw	10
	movwf	DELAYTEMP2
DMS_OUTER		
	movlw	33
	movwf	DELAYTEMP
DMS_INNER		
	decfsz	DELAYTEMP, F
	goto	DMS_INNER
	decfsz	DELAYTEMP2, F
	goto	DMS_OUTER
	decfsz	SysWaitTempMS, F
	goto	DMS_START
	return	
		
;********************************************************************************

 END
