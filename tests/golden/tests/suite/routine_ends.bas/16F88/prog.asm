;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F88, r=DEC
#include <p16f88.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
A	equ	32
B?	equ	33
C?	equ	34
DELAYTEMP	equ	35
DELAYTEMP2	equ	36
GUARDED	equ	37
LEVELS	equ	38
N	equ	39
SysWaitTempMS	equ	40
WAITED	equ	41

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
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:14: A = 0
	clrf	A
;prog.bas:15: B = 0
	clrf	B?
;prog.bas:16: C = 0
	clrf	C?
;prog.bas:17: LEVELS = 0
	clrf	LEVELS
;prog.bas:18: GUARDED = 0
	clrf	GUARDED
;prog.bas:19: FOR N = 1 TO 3
	clrf	N
SysForLoop1		
	incf	N,F
;prog.bas:20: ADDA
	call	ADDA
;prog.bas:21: ADDA
	call	ADDA
;prog.bas:22: DEEP
	call	DEEP
;prog.bas:23: DEEP
	call	DEEP
;prog.bas:24: NEXT
	movlw	3
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:25: FOR N = 1 TO 2
	clrf	N
SysForLoop2		
	incf	N,F
;prog.bas:26: MAYBE
	call	MAYBE
;prog.bas:27: MAYBE
	call	MAYBE
;prog.bas:28: NEXT
	movlw	2
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:29: GUARDED = GUARDED + 1
	incf	GUARDED,F
;prog.bas:30: WAITED = 0
	clrf	WAITED
;prog.bas:31: WAIT 7 us
	movlw	2
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
;prog.bas:32: WAITED = WAITED + 1
	incf	WAITED,F
;prog.bas:33: WAIT 3 ms
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:34: WAITED = WAITED + 1
	incf	WAITED,F
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:36: SUB ADDA
ADDA		
;prog.bas:37: A = A + 2
	movlw	2
	addwf	A,F
;prog.bas:38: ADDB
	call	ADDB
	return	
		
;********************************************************************************
		
;prog.bas:41: SUB ADDB
ADDB		
;prog.bas:42: B = B + 1
	incf	B?,F
;prog.bas:43: ADDC
	call	ADDC
	return	
		
;********************************************************************************
		
;prog.bas:46: SUB ADDC
ADDC		
;prog.bas:47: IF B.0 = 0 THEN C = C + 1
	btfss	B?,0
	incf	C?,F
	return	
		
;********************************************************************************
		
;prog.bas:50: SUB DEEP
DEEP		
;prog.bas:51: LEVELS = LEVELS + 5
	movlw	5
	addwf	LEVELS,F
;prog.bas:52: DEEPER
	call	DEEPER
	return	
		
;********************************************************************************
		
;prog.bas:55: SUB DEEPER
DEEPER		
;prog.bas:56: LEVELS = LEVELS + 0
	movlw	0
	addwf	LEVELS,F
;prog.bas:57: B = B + 0
	movlw	0
	addwf	B?,F
	return	
		
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD2		
	movlw	163
	movwf	DELAYTEMP
DMS_PAD1		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD2
	nop	
	return	
DMS_FULL		
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD4		
	movlw	164
	movwf	DELAYTEMP
DMS_PAD3		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD3
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD4
	goto	DMS_TURN
	return	
		
;********************************************************************************
		
;prog.bas:60: SUB MAYBE
MAYBE		
;prog.bas:61: GUARDED = GUARDED + 1
	incf	GUARDED,F
;prog.bas:62: IF GUARDED.2 = 1 THEN ADDC
	btfsc	GUARDED,2
	call	ADDC
	return	
		
;********************************************************************************

 END
