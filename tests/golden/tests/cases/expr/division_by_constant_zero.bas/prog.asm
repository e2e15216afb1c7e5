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
Q	equ	12
SYSCALCTEMPA	equ	13
SYSCALCTEMPA_H	equ	14
SYSCALCTEMPB	equ	15
SYSCALCTEMPB_H	equ	16
SYSCALCTEMPX	equ	17
SYSCALCTEMPX_H	equ	18
SYSDIVLOOP	equ	19
SYSDIVMULTA	equ	20
SYSDIVMULTA_H	equ	21
SYSDIVMULTB	equ	22
SYSDIVMULTB_H	equ	23
SYSDIVMULTX	equ	24
SYSDIVMULTX_H	equ	25
WV	equ	26
WV_H	equ	27
X	equ	28
Y	equ	29
ZQ	equ	30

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
;prog.bas:9: X = 5
	movlw	5
	movwf	X
;prog.bas:10: Q = 200 / 0
	clrf	Q
;prog.bas:11: Y = X / 0
	clrf	Y
;prog.bas:12: ZQ = X / (3 - 3)
	clrf	ZQ
;prog.bas:13: WV = WV / 0
	clrf	WV
	clrf	WV_H
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;math.h:77: SUB SysDivSub
SYSDIVSUB		
	clrf	SYSCALCTEMPX
	movlw	8
	movwf	SYSDIVLOOP
SYSDIV8STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
	btfsc	STATUS,0
	movwf	SYSCALCTEMPX
	decfsz	SYSDIVLOOP,1
	goto	SYSDIV8STEP
	rlf	SYSCALCTEMPA,1
	return	
		
;********************************************************************************
		
;math.h:98: SUB SysDivSub16
SYSDIVSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
SYSDIV16STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,0
	btfss	STATUS,2
	goto	SYSDIV16FITS
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
	bsf	STATUS,0
SYSDIV16COUNT		
	decfsz	SYSDIVLOOP,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	return	
		
;********************************************************************************

 END
