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
DELAYTEMP	equ	12
DELAYTEMP2	equ	13
SysTemp1	equ	14
SysWaitTempMS	equ	15
SysWaitTempWord	equ	16
SysWaitTempWord_H	equ	17
X	equ	18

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
;prog.bas:2: WAIT X + 1 MS
	bcf	STATUS, C
	movlw	1
	addwf	X,W
	movwf	SysWaitTempWord
	clrf	SysWaitTempWord_H
	btfsc	STATUS,C
	incf	SysWaitTempWord_H,F
	movf	SysWaitTempWord_H,F
	btfsc	STATUS, Z
	goto	SysWaitLow1
SysWaitHigh1		
	clrf	SysWaitTempMS
	call	Delay_MS
	decfsz	SysWaitTempWord_H, F
	goto	SysWaitHigh1
SysWaitLow1		
	movf	SysWaitTempWord,W
	btfsc	STATUS, Z
	goto	SysWaitDone1
	movwf	SysWaitTempMS
	call	Delay_MS
SysWaitDone1		
;prog.bas:3: SysWaitTempMS=X + 1
	movlw	1
	addwf	X,W
	movwf	SysWaitTempMS
	call	Delay_MS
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
