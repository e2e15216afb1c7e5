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
CASEY	equ	12
CASEY_H	equ	13
DIMMER	equ	14
DIMMER_H	equ	15
INTONE	equ	16
K	equ	17
ONION	equ	18
R	equ	19
S	equ	20
SysIFTemp	equ	21
TICKS	equ	22

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
;Save the context, run the handlers in bank 0 and page 0, restore the context
SysIntSaveW	equ	79
SysIntSaveStatus	equ	78
SysIntSavePCLATH	equ	77
SysIntSaveFSR	equ	76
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

;********************************************************************************

;Start of the main program
;prog.bas:16: OPTION_REG = B'10000000'
	movlw	B'10000000'
	banksel	OPTION_REG
	movwf	OPTION_REG
;prog.bas:17: TICKS = 0
	banksel	TICKS
	clrf	TICKS
;prog.bas:18: ONION = 7
	movlw	7
	movwf	ONION
;prog.bas:19: INTONE = 5
	movlw	5
	movwf	INTONE
;prog.bas:20: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:21: DIMMER = 300
	movlw	1
	movwf	DIMMER_H
	movlw	44
	movwf	DIMMER
;prog.bas:22: CASEY = 2
	clrf	CASEY_H
	movlw	2
	movwf	CASEY
;prog.bas:23: K = 4
	movlw	4
	movwf	K
;prog.bas:25: CASE 1, ISLAND
	movlw	1
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	9
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:26: R = 11
	movlw	11
	movwf	R
;prog.bas:27: CASE 2 TO 3, TOTAL
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	2
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF3
	movlw	3
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase1_2
ENDIF3		
	movlw	4
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_2
	goto	SysCase1_2Next
SysCase1_2		
;prog.bas:28: R = 12
	movlw	12
	movwf	R
;prog.bas:29: CASE IS > 200
	goto	SysSelectEnd1
SysCase1_2Next		
	movlw	200
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF5
;prog.bas:30: R = 13
	movlw	13
	movwf	R
;prog.bas:31: CASE ELSE
	goto	SysSelectEnd1
ENDIF5		
;prog.bas:32: R = 14
	movlw	14
	movwf	R
;prog.bas:33: END SELECT
SysSelectEnd1		
;prog.bas:34: S = 0
	clrf	S
;prog.bas:35: DO UNTIL TICKS > 0
SysDoLoop_S1		
	clrf	SysIFTemp
	movf	TICKS,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:36: S = 3
	movlw	3
	movwf	S
;prog.bas:37: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
	goto	GOTOEND
;prog.bas:39: S = 4
	movlw	4
	movwf	S
GOTOEND		
;prog.bas:41: INTOFF
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
;prog.bas:42: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
;prog.bas:20: ON INTERRUPT Timer0Overflow CALL TICK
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
		
;prog.bas:44: SUB TICK
TICK		
;prog.bas:45: TICKS = TICKS + 1
	incf	TICKS,F
	return	
		
;********************************************************************************

 END
