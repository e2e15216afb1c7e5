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
DELAYTEMP2	equ	33
DONE	equ	34
SYSWAITREPEAT	equ	35
SysWaitTempMS	equ	36

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:9: DONE = 0
	clrf	DONE
;prog.bas:10: WAIT 300 ms
	movlw	1
	movwf	SYSWAITREPEAT
SysWaitRepeat1		
	movlw	250
	movwf	SysWaitTempMS
	call	Delay_MS
	decfsz	SYSWAITREPEAT, F
	goto	SysWaitRepeat1
	movlw	50
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:11: WAIT 260 10us
	movlw	4
	movwf	DELAYTEMP2
SysDelay3		
	movlw	215
	movwf	DELAYTEMP
SysDelay2		
	decfsz	DELAYTEMP, F
	goto	SysDelay2
	decfsz	DELAYTEMP2, F
	goto	SysDelay3
	nop	
	nop	
	nop	
;prog.bas:12: DONE = 1
	movlw	1
	movwf	DONE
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
