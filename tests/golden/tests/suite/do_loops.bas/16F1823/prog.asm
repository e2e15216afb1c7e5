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
A	equ	32
BB	equ	33
CC	equ	34
DN	equ	35
E	equ	36
STEPS	equ	37
SysIFTemp	equ	38
SysTemp1	equ	39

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
	clrf	A
	clrf	STEPS
SysDoLoop_S1		
	movlw	10
	subwf	A,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
	incf	A,F
	incf	STEPS,F
	goto	SysDoLoop_S1
SysDoLoop_E1		
	movlw	100
	movwf	BB
SysDoLoop_S2		
	movlw	11
	subwf	BB,F
	incf	STEPS,F
	movlw	11
	subwf	BB,W
	btfsc	STATUS, C
	goto	SysDoLoop_S2
SysDoLoop_E2		
	movlw	1
	movwf	CC
SysDoLoop_S3		
	movlw	32
	subwf	CC,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E3
	movf	CC,W
	addwf	CC,F
	incf	STEPS,F
	goto	SysDoLoop_S3
SysDoLoop_E3		
	clrf	DN
SysDoLoop_S4		
	clrf	SysIFTemp
	movf	DN,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysDoLoop_E4
	decf	DN,F
	movlw	50
	addwf	STEPS,F
	goto	SysDoLoop_S4
SysDoLoop_E4		
	clrf	E
SysDoLoop_S5		
	movlw	7
	addwf	E,F
	movlw	42
	subwf	E,W
	btfsc	STATUS, Z
	goto	DONE
	goto	SysDoLoop_S5
DONE		
	movlw	42
	subwf	E,W
	btfsc	STATUS, Z
	goto	BASPROGRAMEND
	movlw	99
	movwf	E
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
