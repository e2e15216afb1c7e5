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
HIGHTIME	equ	32
HIGHTIME_H	equ	33
LOWTIME	equ	34
LOWTIME_H	equ	35
PULSELEVEL	equ	36
PULSEONLYWAIT	equ	37
PULSETICKS	equ	38
PULSETICKS_H	equ	39
PULSEWIDTH	equ	40
PULSEWIDTH_H	equ	41

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:13: PulseIn 1, HIGHTIME
	movlw	1
	movwf	PULSELEVEL
	movf	HIGHTIME,W
	movwf	PULSEWIDTH
	movf	HIGHTIME_H,W
	movwf	PULSEWIDTH_H
	call	PULSEIN 
	movf	PULSEWIDTH,W
	movwf	HIGHTIME
	movf	PULSEWIDTH_H,W
	movwf	HIGHTIME_H
;prog.bas:14: PulseIn 0, LOWTIME
	clrf	PULSELEVEL
	movf	LOWTIME,W
	movwf	PULSEWIDTH
	movf	LOWTIME_H,W
	movwf	PULSEWIDTH_H
	call	PULSEIN 
	movf	PULSEWIDTH,W
	movwf	LOWTIME
	movf	PULSEWIDTH_H,W
	movwf	LOWTIME_H
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;pulses.h:44: sub PulseIn(PulseLevel, PulseWidth AS WORD)
PULSEIN		
;pulses.h:45: DIR PulsePin IN
	banksel	TRISB
	bsf	TRISB,0
;pulses.h:46: PulseWidth = 0
	banksel	PULSEWIDTH_H
	clrf	PULSEWIDTH_H
	clrf	PULSEWIDTH
;pulses.h:49: PulseOnlyWait = 1
	movlw	1
	movwf	PULSEONLYWAIT
;pulses.h:50: IF PulseLevel = 0 THEN
	movf	PULSELEVEL,W
	btfss	STATUS, Z
	goto	ENDIF1
;pulses.h:51: PulseWhileLow 0
	clrf	PULSETICKS_H
	clrf	PULSETICKS
	call	PULSEWHILELOW 
;pulses.h:52: IF PulseTicks = 0 THEN EXIT SUB
	movf	PULSETICKS,W
	iorwf	PULSETICKS_H,W
	btfsc	STATUS, Z
	return	
;pulses.h:53: PulseOnlyWait = 0
	clrf	PULSEONLYWAIT
;pulses.h:54: PulseWhileHigh 0
	clrf	PULSETICKS_H
	clrf	PULSETICKS
	call	PULSEWHILEHIGH 
;pulses.h:55: PulseWidth = PulseTicks
	movf	PULSETICKS,W
	movwf	PULSEWIDTH
	movf	PULSETICKS_H,W
	movwf	PULSEWIDTH_H
;pulses.h:56: EXIT SUB
	return	
;pulses.h:57: END IF
ENDIF1		
;pulses.h:58: PulseWhileHigh 0
	clrf	PULSETICKS_H
	clrf	PULSETICKS
	call	PULSEWHILEHIGH 
;pulses.h:59: IF PulseTicks = 0 THEN EXIT SUB
	movf	PULSETICKS,W
	iorwf	PULSETICKS_H,W
	btfsc	STATUS, Z
	return	
;pulses.h:60: PulseOnlyWait = 0
	clrf	PULSEONLYWAIT
;pulses.h:61: PulseWhileLow 0
	clrf	PULSETICKS_H
	clrf	PULSETICKS
	call	PULSEWHILELOW 
;pulses.h:62: PulseWidth = PulseTicks
	movf	PULSETICKS,W
	movwf	PULSEWIDTH
	movf	PULSETICKS_H,W
	movwf	PULSEWIDTH_H
	return	
		
;********************************************************************************
		
;pulses.h:70: sub PulseWhileHigh(#NR PulseTicks AS WORD)
PULSEWHILEHIGH		
PULSEHIGHWAIT		
	incfsz	PULSETICKS,F
	goto	PULSEHIGHWAITSAME
	incfsz	PULSETICKS_H,F
	goto	PULSEHIGHWAITTEST
	goto	PULSEHIGHOUT
PULSEHIGHWAITSAME		
	goto	PULSEHIGHWAITTEST
PULSEHIGHWAITTEST		
	nop	
	nop	
;pulses.h:82: btfsc PulsePort,PulseBit
	btfsc	PORTB,0
	goto	PULSEHIGHWAIT
	btfsc	PULSEONLYWAIT,0
	goto	PULSEHIGHDONE
	movlw	1
	movwf	PULSETICKS
	clrf	PULSETICKS_H
	goto	PULSELOWCOUNT
PULSELOWCOUNT		
	incfsz	PULSETICKS,F
	goto	PULSELOWCOUNTSAME
	incfsz	PULSETICKS_H,F
	goto	PULSELOWCOUNTTEST
	goto	PULSEHIGHOUT
PULSELOWCOUNTSAME		
	goto	PULSELOWCOUNTTEST
PULSELOWCOUNTTEST		
	nop	
	nop	
;pulses.h:101: btfss PulsePort,PulseBit
	btfss	PORTB,0
	goto	PULSELOWCOUNT
	goto	PULSEHIGHDONE
PULSEHIGHOUT		
	clrf	PULSETICKS
	clrf	PULSETICKS_H
PULSEHIGHDONE		
	return	
		
;********************************************************************************
		
;pulses.h:110: sub PulseWhileLow(#NR PulseTicks AS WORD)
PULSEWHILELOW		
PULSELOWWAIT		
	incfsz	PULSETICKS,F
	goto	PULSELOWWAITSAME
	incfsz	PULSETICKS_H,F
	goto	PULSELOWWAITTEST
	goto	PULSELOWOUT
PULSELOWWAITSAME		
	goto	PULSELOWWAITTEST
PULSELOWWAITTEST		
	nop	
	nop	
;pulses.h:122: btfss PulsePort,PulseBit
	btfss	PORTB,0
	goto	PULSELOWWAIT
	btfsc	PULSEONLYWAIT,0
	goto	PULSELOWDONE
	movlw	1
	movwf	PULSETICKS
	clrf	PULSETICKS_H
	goto	PULSEHIGHCOUNT
PULSEHIGHCOUNT		
	incfsz	PULSETICKS,F
	goto	PULSEHIGHCOUNTSAME
	incfsz	PULSETICKS_H,F
	goto	PULSEHIGHCOUNTTEST
	goto	PULSELOWOUT
PULSEHIGHCOUNTSAME		
	goto	PULSEHIGHCOUNTTEST
PULSEHIGHCOUNTTEST		
	nop	
	nop	
;pulses.h:141: btfsc PulsePort,PulseBit
	btfsc	PORTB,0
	goto	PULSEHIGHCOUNT
	goto	PULSELOWDONE
PULSELOWOUT		
	clrf	PULSETICKS
	clrf	PULSETICKS_H
PULSELOWDONE		
	return	
		
;********************************************************************************

 END
