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
DELAYTEMP	equ	32
LEVEL	equ	33
PWMLEVEL	equ	34
PWMONTIME	equ	35
PWMONTIME_H	equ	36
PWMSTEPS	equ	37
SysWaitTempMS	equ	38

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;pwm_fader.bas:6: PWMStart 1, 2000
	movlw	124
	bsf	STATUS,RP0
	movwf	PR2
	movlw	5
	bcf	STATUS,RP0
	movwf	T2CON
	clrf	PWMLEVEL
	call	SYSPWMDUTY1 
;pwm_fader.bas:7: DO
SysDoLoop_S1		
;pwm_fader.bas:8: FOR LEVEL = 0 TO 250 STEP 5
	movlw	251
	movwf	LEVEL
SysForLoop1		
	movlw	5
	addwf	LEVEL,F
;pwm_fader.bas:9: PWMDuty 1, LEVEL
	movf	LEVEL,W
	movwf	PWMLEVEL
	call	SYSPWMDUTY1 
;pwm_fader.bas:10: WAIT 20 ms
	movlw	20
	movwf	SysWaitTempMS
	call	Delay_MS
;pwm_fader.bas:11: NEXT
	movlw	250
	subwf	LEVEL,W
	btfss	STATUS, C
	goto	SysForLoop1
;pwm_fader.bas:12: FOR LEVEL = 250 TO 5 STEP 5
	movlw	255
	movwf	LEVEL
SysForLoop2		
	movlw	5
	subwf	LEVEL,F
;pwm_fader.bas:13: PWMDuty 1, LEVEL
	movf	LEVEL,W
	movwf	PWMLEVEL
	call	SYSPWMDUTY1 
;pwm_fader.bas:14: WAIT 20 ms
	movlw	20
	movwf	SysWaitTempMS
	call	Delay_MS
;pwm_fader.bas:15: NEXT
	movf	LEVEL,W
	sublw	5
	btfss	STATUS, C
	goto	SysForLoop2
;pwm_fader.bas:16: LOOP
	goto	SysDoLoop_S1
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
		
;pwm.h:231: sub SysPWMDuty1(#NR PWMLevel)
SYSPWMDUTY1		
;pwm.h:233: SysPWMScale
;SYSPWMSCALE stands here, in place of its only call:
;pwm.h:249: sub SysPWMScale
SYSPWMSCALE		
	movf	PWMLEVEL,W
	movwf	PWMONTIME
	movwf	PWMONTIME_H
;pwm.h:259: PWMSteps = 8
	movlw	8
	movwf	PWMSTEPS
;pwm.h:260: movf PR2,W
	banksel	PR2
	movf	PR2,W
;pwm.h:261: rrf PWMOnTime,F
	banksel	PWMONTIME
	rrf	PWMONTIME,F
SYSPWMSCALESTEP		
	btfsc	STATUS,C
	addwf	PWMONTIME_H,F
	rrf	PWMONTIME_H,F
	rrf	PWMONTIME,F
	decfsz	PWMSTEPS,F
	goto	SYSPWMSCALESTEP
	movlw	12
	btfsc	PWMONTIME,7
	iorlw	32
	btfsc	PWMONTIME,6
	iorlw	16
	movwf	CCP1CON
;pwm.h:235: DIR PWM1Pin OUT
	banksel	TRISB
	bcf	TRISB,3
;pwm.h:236: CCPR1L = PWMOnTime_H
	banksel	PWMONTIME_H
	movf	PWMONTIME_H,W
	movwf	CCPR1L
	return	
		
;********************************************************************************
		

 END
