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
DELAYTEMP	equ	32
READING	equ	33
RESULT	equ	34
SysWaitTempMS	equ	35

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1

;********************************************************************************

;Start of the main program
;prog.bas:38: ADCON1 = 0x0E
	movlw	0X0E
	movwf	ADCON1
;prog.bas:39: ADCON0 = 0x41
	movlw	0X41
	bcf	STATUS,RP0
	movwf	ADCON0
;prog.bas:41: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:50: SET ADCON0.2 ON
	bsf	ADCON0,2
;prog.bas:51: DO WHILE ADCON0.2 ON
SysDoLoop_S1		
	btfss	ADCON0,2
	goto	SysDoLoop_E1
;prog.bas:52: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:53: READING = 0
	clrf	READING
;prog.bas:54: IF PORTA.1 ON THEN READING = 1
	btfss	PORTA,1
	goto	ENDIF1
	movlw	1
	movwf	READING
ENDIF1		
;prog.bas:56: RESULT = ADRESH
	movf	ADRESH,W
	movwf	RESULT
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	movlw	198
	movwf	DELAYTEMP
DMS_PAD1		
	goto	$+1
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	return	
DMS_FULL		
	goto	$+1
	nop	
	goto	DMS_TURN
		
;********************************************************************************

 END
