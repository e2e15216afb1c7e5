;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F874A, r=DEC
#include <p16f874a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
PSPAFTERIN	equ	32
SysTemp1	equ	33
TRISINAFTER	equ	34
TRISOUTAFTER	equ	35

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
;prog.bas:9: DIR PORTE OUT
	movlw	248
	banksel	TRISE
	andwf	TRISE,F
;prog.bas:10: TRISOUTAFTER = TRISE
	movf	TRISE,W
	banksel	TRISOUTAFTER
	movwf	TRISOUTAFTER
;prog.bas:11: DIR PORTE IN
	movlw	7
	banksel	TRISE
	iorwf	TRISE,F
;prog.bas:12: TRISINAFTER = TRISE
	movf	TRISE,W
	banksel	TRISINAFTER
	movwf	TRISINAFTER
;prog.bas:13: PSPAFTERIN = TRISE.4
	clrf	SysTemp1
	banksel	TRISE
	btfss	TRISE,4
	goto	SysBankSkip1
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip1		
	banksel	SysTemp1
	movf	SysTemp1,W
	movwf	PSPAFTERIN
;prog.bas:14: DIR PORTD OUT
	movlw	0
	banksel	TRISD
	movwf	TRISD
;prog.bas:15: PORTD = 0x5A
	movlw	0X5A
	banksel	PORTD
	movwf	PORTD
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
