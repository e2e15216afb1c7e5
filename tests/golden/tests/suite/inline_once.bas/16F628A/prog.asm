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
BEHIND	equ	32
COPIED	equ	33
FLAG	equ	34
I	equ	35
INNER	equ	36
J	equ	37
ODDS	equ	38
OUTER	equ	39
SEEN	equ	40
TICKS	equ	41

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
;Save the context, run the handlers in bank 0 and page 0, restore the context
SysIntSaveW	equ	127
SysIntSaveStatus	equ	126
SysIntSavePCLATH	equ	125
SysIntSaveFSR	equ	124
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
	movf	PCLATH, W
	movwf	SysIntSavePCLATH
	movf	FSR, W
	movwf	SysIntSaveFSR
	movlw	high SysInterruptHandler
	movwf	PCLATH
	call	SysInterruptHandler
	movf	SysIntSaveFSR, W
	movwf	FSR
	movf	SysIntSavePCLATH, W
	movwf	PCLATH
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:24: TICKS = 0
	clrf	TICKS
;prog.bas:25: BEHIND = 0
	clrf	BEHIND
;prog.bas:26: ODDS = 0
	clrf	ODDS
;prog.bas:27: SEEN = 0
	clrf	SEEN
;prog.bas:28: TRISB = 0x0F
	movlw	0X0F
	banksel	TRISB
	movwf	TRISB
;prog.bas:29: SETUPBANKS
	banksel	STATUS
	call	SETUPBANKS
;prog.bas:30: FOR I = 1 TO 4
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:31: IF I = 3 THEN ONLYTHIRD
	movlw	3
	subwf	I,W
	btfsc	STATUS, Z
	call	ONLYTHIRD
;prog.bas:32: NEXT
	movlw	4
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:33: FOR J = 0 TO 3
	movlw	255
	movwf	J
SysForLoop2		
	incf	J,F
;prog.bas:34: FLAG = J
	movf	J,W
	movwf	FLAG
	btfsc	FLAG, 0
	call	COUNTODD
;prog.bas:37: NEXT
	movlw	3
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:38: OUTERSUB
	call	OUTERSUB
;prog.bas:39: OPTION_REG = B'10000010'
	movlw	B'10000010'
	banksel	OPTION_REG
	movwf	OPTION_REG
;prog.bas:40: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:41: WAIT UNTIL TICKS = 5
SysWaitLoop1		
	movlw	5
	subwf	TICKS,W
	btfss	STATUS, Z
	goto	SysWaitLoop1
;prog.bas:42: INTCON.5 = 0
	bcf	INTCON,5
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
;prog.bas:40: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
	call	TICK
SysIntNext1		
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:55: SUB COUNTODD
COUNTODD		
;prog.bas:56: ODDS = ODDS + 1
	incf	ODDS,F
;prog.bas:57: SEEN = SEEN + J
	movf	J,W
	addwf	SEEN,F
	return	
		
;********************************************************************************
		
;prog.bas:60: SUB INNERSUB
INNERSUB		
;prog.bas:61: INNER = 7
	movlw	7
	movwf	INNER
;prog.bas:62: PR2 = PR2
	banksel	PR2
	movf	PR2,W
	movwf	PR2
;prog.bas:60: SUB INNERSUB
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:50: SUB ONLYTHIRD
ONLYTHIRD		
;prog.bas:51: BEHIND = BEHIND + I
	movf	I,W
	addwf	BEHIND,F
;prog.bas:52: PIE1 = BEHIND
	movf	BEHIND,W
	banksel	PIE1
	movwf	PIE1
;prog.bas:50: SUB ONLYTHIRD
	banksel	STATUS
	return	
		
;********************************************************************************
		
;prog.bas:65: SUB OUTERSUB
OUTERSUB		
;prog.bas:66: INNERSUB
	call	INNERSUB
;prog.bas:67: OUTER = INNER + 1
	movlw	1
	addwf	INNER,W
	movwf	OUTER
	return	
		
;********************************************************************************
		
;prog.bas:44: SUB SETUPBANKS
SETUPBANKS		
;prog.bas:45: EEADR = 21
	movlw	21
	banksel	EEADR
	movwf	EEADR
;prog.bas:46: PR2 = 200
	movlw	200
	movwf	PR2
;prog.bas:47: COPIED = EEADR
	movf	EEADR,W
	banksel	COPIED
	movwf	COPIED
	return	
		
;********************************************************************************
		
;prog.bas:70: SUB TICK
TICK		
;prog.bas:71: TICKS = TICKS + 1
	incf	TICKS,F
;prog.bas:72: PR2 = PR2 + 1
	banksel	PR2
	incf	PR2,F
;prog.bas:70: SUB TICK
	banksel	STATUS
	return	
		
;********************************************************************************

 END
