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
GOT	equ	32
HEAD	equ	33
HEAD2	equ	34
OLD1	equ	35
OLD2	equ	36
OLD3	equ	37
OLD4	equ	38
SysIntSave1	equ	39
SysIntSave2	equ	40
SysTemp1	equ	41
SysTemp2	equ	42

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
SysIntSaveFSR	equ	124
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
	movf	FSR, W
	movwf	SysIntSaveFSR
;SysInterruptHandler stands here, in place of its only call:
SysInterruptHandler		
	movf	SysTemp1, W
	movwf	SysIntSave1
	movf	SysTemp2, W
	movwf	SysIntSave2
;prog.bas:44: ON INTERRUPT UsartRX CALL RECEIVED
	bsf	STATUS,RP0
	btfss	PIE1, RCIE
	goto	SysIntNext1
	bcf	STATUS,RP0
	btfss	PIR1, RCIF
	goto	SysIntNext1
;RECEIVED stands here, in place of its only call:
;prog.bas:56: SUB RECEIVED
RECEIVED		
;prog.bas:57: RING(HEAD) = RCREG
	movf	HEAD,W
	addlw	235
	movwf	FSR
	movf	RCREG,W
	movwf	INDF
;prog.bas:58: HEAD = (HEAD + 1) AND 3
	movlw	1
	addwf	HEAD,W
	movwf	SysTemp1
	movlw	3
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	HEAD
;prog.bas:59: GOT = GOT + 1
	incf	GOT,F
;prog.bas:44: ON INTERRUPT UsartRX CALL RECEIVED
SysIntNext1		
	banksel	SysIntSave1
	movf	SysIntSave1, W
	movwf	SysTemp1
	movf	SysIntSave2, W
	movwf	SysTemp2
	movf	SysIntSaveFSR, W
	movwf	FSR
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
;prog.bas:38: GOT = 0
	clrf	GOT
;prog.bas:39: HEAD = 0
	clrf	HEAD
;prog.bas:41: SPBRG = 25
	movlw	25
	bsf	STATUS,RP0
	movwf	SPBRG
;prog.bas:42: TXSTA = B'00100100'
	movlw	B'00100100'
	movwf	TXSTA
;prog.bas:43: RCSTA = B'10010000'
	movlw	B'10010000'
	bcf	STATUS,RP0
	movwf	RCSTA
;prog.bas:44: ON INTERRUPT UsartRX CALL RECEIVED
	bsf	STATUS,RP0
	bsf	PIE1, RCIE
	bcf	STATUS,RP0
	bsf	INTCON, PEIE
	bsf	INTCON, GIE
;prog.bas:45: WAIT UNTIL GOT = 6
SysWaitLoop1		
	movlw	6
	subwf	GOT,W
	btfss	STATUS, Z
	goto	SysWaitLoop1
;prog.bas:46: INTOFF
SysIntOff1		
	bcf	INTCON, GIE
	btfsc	INTCON, GIE
	goto	SysIntOff1
;prog.bas:47: OLD1 = RING(HEAD)
	movf	HEAD,W
	addlw	235
	movwf	FSR
	movf	INDF,W
	movwf	OLD1
;prog.bas:48: HEAD2 = (HEAD + 1) AND 3
	movlw	1
	addwf	HEAD,W
	movwf	SysTemp1
	movlw	3
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	HEAD2
;prog.bas:49: OLD2 = RING(HEAD2)
	addlw	235
	movwf	FSR
	movf	INDF,W
	movwf	OLD2
;prog.bas:50: HEAD2 = (HEAD + 2) AND 3
	movlw	2
	addwf	HEAD,W
	movwf	SysTemp1
	movlw	3
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	HEAD2
;prog.bas:51: OLD3 = RING(HEAD2)
	addlw	235
	movwf	FSR
	movf	INDF,W
	movwf	OLD3
;prog.bas:52: HEAD2 = (HEAD + 3) AND 3
	movlw	3
	addwf	HEAD,W
	movwf	SysTemp1
	movlw	3
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	HEAD2
;prog.bas:53: OLD4 = RING(HEAD2)
	addlw	235
	movwf	FSR
	movf	INDF,W
	movwf	OLD4
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
