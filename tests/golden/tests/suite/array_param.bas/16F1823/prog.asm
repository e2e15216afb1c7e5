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
BEST	equ	32
BIGA	equ	33
BIGB	equ	34
FIRSTB	equ	35
J	equ	36
K	equ	37
PLACEA	equ	38
PLACEB	equ	39
START	equ	40
STEPSIZE	equ	41
SysArrayTemp1	equ	42
SysArrayTemp2	equ	43
SYSCALCTEMPA	equ	44
SYSCALCTEMPA_H	equ	45
SYSCALCTEMPB	equ	46
SYSCALCTEMPB_H	equ	47
SYSCALCTEMPX	equ	48
SYSCALCTEMPX_H	equ	49
SYSDIVMULTA	equ	50
SYSDIVMULTA_H	equ	51
SYSDIVMULTB	equ	52
SYSDIVMULTB_H	equ	53
SYSDIVMULTX	equ	54
SYSDIVMULTX_H	equ	55
SysSEARCHHandler	equ	56
SysSEARCHHandler_H	equ	57
SysTARGETHandler	equ	58
SysTARGETHandler_H	equ	59
SysTemp1	equ	60
SysTemp1_H	equ	61
SysTemp2	equ	62
SysTemp2_H	equ	63
TOTAL	equ	64
TOTAL_H	equ	65
VALUE	equ	66
WHERE	equ	67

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
	movlw	12
	movwf	SysArrayTemp1
	movlw	185
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movlw	30
	movwf	SysArrayTemp1
	movlw	186
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movlw	7
	movwf	SysArrayTemp1
	movlw	187
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movlw	45
	movwf	SysArrayTemp1
	movlw	188
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movlw	44
	movwf	SysArrayTemp1
	movlw	189
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movlw	3
	movwf	SysArrayTemp1
	movlw	190
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movlw	184
	movwf	SysSEARCHHandler
	clrf	SysSEARCHHandler_H
	movf	BIGA,W
	movwf	BEST
	movf	PLACEA,W
	movwf	WHERE
	call	LARGEST 
	movf	WHERE,W
	movwf	PLACEA
	movf	BEST,W
	movwf	BIGA
	movlw	176
	movwf	SysTARGETHandler
	clrf	SysTARGETHandler_H
	movlw	10
	movwf	START
	movlw	10
	movwf	STEPSIZE
	call	FILLUP 
	movlw	177
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRSTB
	movlw	176
	movwf	SysSEARCHHandler
	clrf	SysSEARCHHandler_H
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
	movlw	184
	movwf	SysTemp1
	movf	J,W
	addwf	SysTemp1,W
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	176
	movwf	SysTemp1
	movf	J,W
	addwf	SysTemp1,W
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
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
	movwf	FSR0L
	movf	SysTARGETHandler_H,W
	movwf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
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
	movwf	FSR0L
	movf	SysSEARCHHandler_H,W
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	subwf	BEST,W
	btfsc	STATUS, C
	goto	ENDIF3
	movf	K,W
	addwf	SysSEARCHHandler,W
	movwf	FSR0L
	movf	SysSEARCHHandler_H,W
	movwf	FSR0H
	movf	INDF0,W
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
