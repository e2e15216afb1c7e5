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
BV1	equ	12
BV3	equ	13
BV4	equ	14
DC2	equ	15
FCNT	equ	16
IX2	equ	17
RBAR1_1	equ	18
RBAR1_3	equ	19
SysArrayTemp1	equ	20
SysTemp1	equ	21
WV3	equ	22
WV3_H	equ	23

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
;prog.bas:17: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:18: BV4 = 1
	movlw	1
	movwf	BV4
;prog.bas:19: IX2 = 1
	movlw	1
	movwf	IX2
;prog.bas:20: FCNT = 0
	clrf	FCNT
;prog.bas:21: WV3 = 145
	clrf	WV3_H
	movlw	145
	movwf	WV3
;prog.bas:22: AR1(1) = 1
	movlw	1
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	74
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:23: AR1(3) = 1
	movlw	1
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	76
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:24: DC2 = 0
	clrf	DC2
;prog.bas:25: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:26: IF WV3.3 = 3 THEN
	clrf	SysTemp1
	btfsc	WV3,3
	incf	SysTemp1,F
	movlw	3
	subwf	SysTemp1,W
	btfsc	STATUS, Z
	bsf	BV3,2
;prog.bas:29: RBAR1_1 = AR1(1)
	movlw	74
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_1
;prog.bas:30: RBAR1_3 = AR1(3)
	movlw	76
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	RBAR1_3
;prog.bas:31: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
