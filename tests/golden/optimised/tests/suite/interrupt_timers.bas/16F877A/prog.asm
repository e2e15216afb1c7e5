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
OTHER	equ	32
T0COUNT	equ	33
T1COUNT	equ	34
T2COUNT	equ	35
TXCOUNT	equ	36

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
;prog.bas:29: ON INTERRUPT Timer0Overflow CALL TIMER0SUB
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
;TIMER0SUB stands here, in place of its only call:
;prog.bas:59: SUB TIMER0SUB
TIMER0SUB		
;prog.bas:60: T0COUNT = T0COUNT + 1
	incf	T0COUNT,F
;prog.bas:29: ON INTERRUPT Timer0Overflow CALL TIMER0SUB
SysIntNext1		
;prog.bas:21: ON INTERRUPT Timer1Overflow CALL T1TICK
	bsf	STATUS,RP0
	btfss	PIE1, TMR1IE
	goto	SysIntNext2
	bcf	STATUS,RP0
	btfss	PIR1, TMR1IF
	goto	SysIntNext2
	bcf	PIR1, TMR1IF
;T1TICK stands here, in place of its only call:
;prog.bas:41: SUB T1TICK
T1TICK		
;prog.bas:42: T1COUNT = T1COUNT + 1
	incf	T1COUNT,F
;prog.bas:21: ON INTERRUPT Timer1Overflow CALL T1TICK
SysIntNext2		
;prog.bas:22: ON INTERRUPT Timer2Match CALL T2TICK
	bsf	STATUS,RP0
	btfss	PIE1, TMR2IE
	goto	SysIntNext3
	bcf	STATUS,RP0
	btfss	PIR1, TMR2IF
	goto	SysIntNext3
	bcf	PIR1, TMR2IF
;T2TICK stands here, in place of its only call:
;prog.bas:45: SUB T2TICK
T2TICK		
;prog.bas:46: T2COUNT = T2COUNT + 1
	incf	T2COUNT,F
;prog.bas:47: IF T2COUNT = 100 THEN PIE1.1 = 0
	movlw	100
	subwf	T2COUNT,W
	btfss	STATUS, Z
	goto	ENDIF1
	bsf	STATUS,RP0
	bcf	PIE1,1
ENDIF1		
;prog.bas:22: ON INTERRUPT Timer2Match CALL T2TICK
SysIntNext3		
;prog.bas:24: ON INTERRUPT ExtInt0 CALL ELSEWHERE
	bcf	STATUS,RP0
	btfss	INTCON, INTE
	goto	SysIntNext4
	btfss	INTCON, INTF
	goto	SysIntNext4
	bcf	INTCON, INTF
	call	ELSEWHERE
SysIntNext4		
;prog.bas:25: ON INTERRUPT PortBChange CALL ELSEWHERE
	btfss	INTCON, RBIE
	goto	SysIntNext5
	btfss	INTCON, RBIF
	goto	SysIntNext5
	bcf	INTCON, RBIF
	call	ELSEWHERE
SysIntNext5		
;prog.bas:23: ON INTERRUPT UsartTXReady CALL TXEMPTY
	bsf	STATUS,RP0
	btfss	PIE1, TXIE
	goto	SysIntNext6
	bcf	STATUS,RP0
	btfss	PIR1, TXIF
	goto	SysIntNext6
;TXEMPTY stands here, in place of its only call:
;prog.bas:50: SUB TXEMPTY
TXEMPTY		
;prog.bas:51: TXCOUNT = TXCOUNT + 1
	incf	TXCOUNT,F
;prog.bas:52: PIE1.4 = 0
	banksel	PIE1
	bcf	PIE1,4
;prog.bas:23: ON INTERRUPT UsartTXReady CALL TXEMPTY
SysIntNext6		
;prog.bas:26: ON INTERRUPT CCP1 CALL ELSEWHERE
	bsf	STATUS,RP0
	btfss	PIE1, CCP1IE
	goto	SysIntNext7
	bcf	STATUS,RP0
	btfss	PIR1, CCP1IF
	goto	SysIntNext7
	bcf	PIR1, CCP1IF
	call	ELSEWHERE
SysIntNext7		
;prog.bas:27: ON INTERRUPT Comparator CALL ELSEWHERE
	bsf	STATUS,RP0
	btfss	PIE2, CMIE
	goto	SysIntNext8
	bcf	STATUS,RP0
	btfss	PIR2, CMIF
	goto	SysIntNext8
	bcf	PIR2, CMIF
	call	ELSEWHERE
SysIntNext8		
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	bcf	STATUS,RP0

;********************************************************************************

;Start of the main program
;prog.bas:16: T1COUNT = 0
	clrf	T1COUNT
;prog.bas:17: T2COUNT = 0
	clrf	T2COUNT
;prog.bas:18: TXCOUNT = 0
	clrf	TXCOUNT
;prog.bas:19: T0COUNT = 0
	clrf	T0COUNT
;prog.bas:20: OTHER = 0
	clrf	OTHER
;prog.bas:21: ON INTERRUPT Timer1Overflow CALL T1TICK
	bcf	PIR1, TMR1IF
	bsf	STATUS,RP0
	bsf	PIE1, TMR1IE
	bcf	STATUS,RP0
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
;prog.bas:22: ON INTERRUPT Timer2Match CALL T2TICK
	bcf	PIR1, TMR2IF
	bsf	STATUS,RP0
	bsf	PIE1, TMR2IE
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
;prog.bas:23: ON INTERRUPT UsartTXReady CALL TXEMPTY
	bsf	PIE1, TXIE
	bcf	STATUS,RP0
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
;prog.bas:24: ON INTERRUPT ExtInt0 CALL ELSEWHERE
	bcf	INTCON, INTF
	bsf	INTCON, INTE
	bsf	INTCON, GIE
;prog.bas:25: ON INTERRUPT PortBChange CALL ELSEWHERE
	bcf	INTCON, RBIF
	bsf	INTCON, RBIE
	bsf	INTCON, GIE
;prog.bas:26: ON INTERRUPT CCP1 CALL ELSEWHERE
	bcf	PIR1, CCP1IF
	bsf	STATUS,RP0
	bsf	PIE1, CCP1IE
	bcf	STATUS,RP0
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
;prog.bas:27: ON INTERRUPT Comparator CALL ELSEWHERE
	bcf	PIR2, CMIF
	bsf	STATUS,RP0
	bsf	PIE2, CMIE
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
;prog.bas:29: ON INTERRUPT Timer0Overflow CALL TIMER0SUB
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:30: OPTION_REG = B'10000000'
	movlw	B'10000000'
	movwf	OPTION_REG
;prog.bas:31: INTCON.5 = 0
	bcf	INTCON,5
;prog.bas:32: PR2 = 249
	movlw	249
	movwf	PR2
;prog.bas:33: T2CON = B'00000100'
	movlw	B'00000100'
	bcf	STATUS,RP0
	movwf	T2CON
;prog.bas:34: T1CON = B'00000001'
	movlw	B'00000001'
	movwf	T1CON
;prog.bas:35: TXSTA = B'00100100'
	movlw	B'00100100'
	bsf	STATUS,RP0
	movwf	TXSTA
;prog.bas:36: RCSTA = B'10000000'
	movlw	B'10000000'
	bcf	STATUS,RP0
	movwf	RCSTA
;prog.bas:37: WAIT UNTIL T1COUNT = 4
SysWaitLoop1		
	movlw	4
	subwf	T1COUNT,W
	btfss	STATUS, Z
	goto	SysWaitLoop1
;prog.bas:38: INTOFF
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:55: SUB ELSEWHERE
ELSEWHERE		
;prog.bas:56: OTHER = OTHER + 1
	incf	OTHER,F
	return	
		
;********************************************************************************
		
		
		
		

 END
