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
PSPAFTERIN	equ	32
TRISINAFTER	equ	33
TRISOUTAFTER	equ	34

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	6
	bsf	STATUS,RP0
	movwf	ADCON1

;********************************************************************************

;Start of the main program
;prog.bas:9: DIR PORTE OUT
	movlw	248
	andwf	TRISE,F
;prog.bas:10: TRISOUTAFTER = TRISE
	movf	TRISE,W
	bcf	STATUS,RP0
	movwf	TRISOUTAFTER
;prog.bas:11: DIR PORTE IN
	movlw	7
	bsf	STATUS,RP0
	iorwf	TRISE,F
;prog.bas:12: TRISINAFTER = TRISE
	movf	TRISE,W
	bcf	STATUS,RP0
	movwf	TRISINAFTER
;prog.bas:13: PSPAFTERIN = TRISE.4
	clrf	PSPAFTERIN
	bsf	STATUS,RP0
	btfss	TRISE,4
	goto	SysBankSkip1
	bcf	STATUS,RP0
	incf	PSPAFTERIN,F
SysBankSkip1		
;prog.bas:14: DIR PORTD OUT
	movlw	0
	bsf	STATUS,RP0
	movwf	TRISD
;prog.bas:15: PORTD = 0x5A
	movlw	0X5A
	bcf	STATUS,RP0
	movwf	PORTD
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
