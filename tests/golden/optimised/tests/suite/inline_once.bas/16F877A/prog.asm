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
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
;SysInterruptHandler stands here, in place of its only call:
SysInterruptHandler		
;prog.bas:40: ON INTERRUPT Timer0Overflow CALL TICK
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
;TICK stands here, in place of its only call:
;prog.bas:70: SUB TICK
TICK		
;prog.bas:71: TICKS = TICKS + 1
	incf	TICKS,F
;prog.bas:72: PR2 = PR2 + 1
	bsf	STATUS,RP0
	incf	PR2,F
;prog.bas:40: ON INTERRUPT Timer0Overflow CALL TICK
SysIntNext1		
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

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
	bsf	STATUS,RP0
	movwf	TRISB
;prog.bas:29: SETUPBANKS
;SETUPBANKS stands here, in place of its only call:
;prog.bas:44: SUB SETUPBANKS
SETUPBANKS		
;prog.bas:45: EEADR = 21
	movlw	21
	banksel	EEADR
	movwf	EEADR
;prog.bas:46: PR2 = 200
	movlw	200
	banksel	PR2
	movwf	PR2
;prog.bas:47: COPIED = EEADR
	banksel	EEADR
	movf	EEADR,W
	bcf	STATUS,RP1
	movwf	COPIED
;prog.bas:30: FOR I = 1 TO 4
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:31: IF I = 3 THEN ONLYTHIRD
	movlw	3
	subwf	I,W
	btfss	STATUS, Z
	goto	ENDIF1
;ONLYTHIRD stands here, in place of its only call:
;prog.bas:50: SUB ONLYTHIRD
ONLYTHIRD		
;prog.bas:51: BEHIND = BEHIND + I
	movf	I,W
	addwf	BEHIND,F
;prog.bas:52: PIE1 = BEHIND
	movf	BEHIND,W
	banksel	PIE1
	movwf	PIE1
;prog.bas:31: IF I = 3 THEN ONLYTHIRD
ENDIF1		
;prog.bas:32: NEXT
	movlw	4
	bcf	STATUS,RP0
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
;OUTERSUB stands here, in place of its only call:
;prog.bas:65: SUB OUTERSUB
OUTERSUB		
;prog.bas:66: INNERSUB
;INNERSUB stands here, in place of its only call:
;prog.bas:60: SUB INNERSUB
INNERSUB		
;prog.bas:61: INNER = 7
	movlw	7
	movwf	INNER
;prog.bas:62: PR2 = PR2
	banksel	PR2
	movf	PR2,W
	movwf	PR2
;prog.bas:67: OUTER = INNER + 1
	movlw	1
	bcf	STATUS,RP0
	addwf	INNER,W
	movwf	OUTER
;prog.bas:39: OPTION_REG = B'10000010'
	movlw	B'10000010'
	bsf	STATUS,RP0
	movwf	OPTION_REG
;prog.bas:40: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	STATUS,RP0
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
		
		
		
		
		

 END
