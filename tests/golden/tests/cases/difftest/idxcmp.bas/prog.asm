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
BV2	equ	12
BV3	equ	13
BV4	equ	14
IX1	equ	15
IX2	equ	16
RBAR1_0	equ	17
RBAR1_2	equ	18
SysArrayTemp1	equ	19
SysTemp1	equ	20
SysTemp2	equ	21
SysTemp3	equ	22
SysTemp4	equ	23
SysTemp5	equ	24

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
;prog.bas:14: BV2 = 1
	movlw	1
	movwf	BV2
;prog.bas:15: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:16: IX1 = 0
	clrf	IX1
;prog.bas:17: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:18: AR1(0) = 1
	movlw	1
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	73
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:19: AR1(IX2 XOR 3 AND 3) = 1
	movlw	1
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	3
	movwf	SysTemp1
	movf	IX2,W
	xorwf	SysTemp1,W
	movwf	SysTemp2
	movlw	3
	movwf	SysTemp3
	movf	SysTemp2,W
	andwf	SysTemp3,W
	movwf	SysTemp4
	movlw	73
	movwf	SysTemp5
	movf	SysTemp4,W
	addwf	SysTemp5,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:20: BV4 = 1
	movlw	1
	movwf	BV4
;prog.bas:21: RBAR1_0 = AR1(0)
	movlw	73
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_0
;prog.bas:22: RBAR1_2 = AR1(2)
	movlw	75
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_2
;prog.bas:23: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
