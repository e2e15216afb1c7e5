;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BV3	equ	32
FCNT	equ	33
IX2	equ	34
SYSCALCTEMPA	equ	35
SYSCALCTEMPA_H	equ	36
SYSCALCTEMPB	equ	37
SYSCALCTEMPB_H	equ	38
SYSCALCTEMPX	equ	39
SYSCALCTEMPX_H	equ	40
SYSDIVLOOP	equ	41
SYSDIVMULTA	equ	42
SYSDIVMULTA_H	equ	43
SYSDIVMULTB	equ	44
SYSDIVMULTB_H	equ	45
SYSDIVMULTX	equ	46
SYSDIVMULTX_H	equ	47
WV2	equ	48
WV2_H	equ	49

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
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:11: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:12: FCNT = 0
	clrf	FCNT
;prog.bas:13: WV2 = 541 * 49569
	movlw	61
	movwf	WV2
	movlw	49
	movwf	WV2_H
;prog.bas:14: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:15: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
SYSMULT16STEP		
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	rlf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
	btfss	STATUS,0
	goto	SYSMULT16COUNT
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	btfsc	STATUS,0
	incf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPA_H,0
	addwf	SYSCALCTEMPX_H,1
SYSMULT16COUNT		
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16STEP
	return	
		
;********************************************************************************

 END
