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
DELAYTEMP2	equ	33
LEVEL	equ	34
PWMCHANNEL	equ	35
PWMFACTOR	equ	36
PWMLEVEL	equ	37
PWMMODE	equ	38
PWMMULTIPLIER	equ	39
PWMONTIME	equ	40
PWMONTIME_H	equ	41
PWMPERIOD	equ	42
PWMSCALE	equ	43
PWMSTEPS	equ	44
SysTemp1	equ	45
SysWaitTempMS	equ	46

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	movwf	CMCON

;********************************************************************************

;Start of the main program
;pwm_fader.bas:6: PWMStart 1, 2000
	movlw	1
	movwf	PWMCHANNEL
	movlw	124
	movwf	PWMPERIOD
	movlw	5
	movwf	PWMSCALE
	call	SYSPWMPERIOD 
;pwm_fader.bas:7: DO
SysDoLoop_S1		
;pwm_fader.bas:8: FOR LEVEL = 0 TO 250 STEP 5
	movlw	251
	movwf	LEVEL
SysForLoop1		
	movlw	5
	addwf	LEVEL,F
;pwm_fader.bas:9: PWMDuty 1, LEVEL
	movlw	1
	movwf	PWMCHANNEL
	movf	LEVEL,W
	movwf	PWMLEVEL
	call	PWMDUTY 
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
	movlw	1
	movwf	PWMCHANNEL
	movf	LEVEL,W
	movwf	PWMLEVEL
	call	PWMDUTY 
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
		
;pwm.h:155: sub PWMDuty(#NR PWMChannel, PWMLevel)
PWMDUTY		
;pwm.h:161: PWMFactor = PR2
	banksel	PR2
	movf	PR2,W
	banksel	PWMFACTOR
	movwf	PWMFACTOR
;pwm.h:162: PWMMultiplier = PWMLevel
	movf	PWMLEVEL,W
	movwf	PWMMULTIPLIER
;pwm.h:163: PWMOnTime = 0
	clrf	PWMONTIME
;pwm.h:164: PWMOnTime_H = 0
	clrf	PWMONTIME_H
;pwm.h:165: PWMSteps = 8
	movlw	8
	movwf	PWMSTEPS
PWMMULSTEP		
	bcf	STATUS,C
	rlf	PWMONTIME,F
	rlf	PWMONTIME_H,F
	rlf	PWMMULTIPLIER,F
	btfss	STATUS,C
	goto	PWMMULNEXT
	movf	PWMFACTOR,W
	addwf	PWMONTIME,F
	btfsc	STATUS,C
	incf	PWMONTIME_H,F
	incf	PWMONTIME,F
	btfsc	STATUS,Z
	incf	PWMONTIME_H,F
PWMMULNEXT		
	decfsz	PWMSTEPS,F
	goto	PWMMULSTEP
;pwm.h:183: PWMMode = 12
	movlw	12
	movwf	PWMMODE
;pwm.h:184: PWMMode.5 = PWMOnTime.7
	clrf	SysTemp1
	btfsc	PWMONTIME,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PWMMODE,5
	btfss	STATUS, Z
	bsf	PWMMODE,5
;pwm.h:185: PWMMode.4 = PWMOnTime.6
	clrf	SysTemp1
	btfsc	PWMONTIME,6
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PWMMODE,4
	btfss	STATUS, Z
	bsf	PWMMODE,4
;pwm.h:186: IF PWMChannel = 1 THEN
	movlw	1
	subwf	PWMCHANNEL,W
	btfss	STATUS, Z
	goto	ENDIF3
;pwm.h:187: DIR PWM1Pin OUT
	banksel	TRISB
	bcf	TRISB,3
;pwm.h:188: CCPR1L = PWMOnTime_H
	banksel	PWMONTIME_H
	movf	PWMONTIME_H,W
	movwf	CCPR1L
;pwm.h:189: CCP1CON = PWMMode
	movf	PWMMODE,W
	movwf	CCP1CON
;pwm.h:190: END IF
ENDIF3		
	return	
		
;********************************************************************************
		
;pwm.h:216: sub SysPWMPeriod(#NR PWMChannel, PWMPeriod, PWMScale)
SYSPWMPERIOD		
;pwm.h:220: PR2 = PWMPeriod
	movf	PWMPERIOD,W
	banksel	PR2
	movwf	PR2
;pwm.h:221: T2CON = PWMScale
	banksel	PWMSCALE
	movf	PWMSCALE,W
	movwf	T2CON
;pwm.h:222: PWMDuty PWMChannel, 0
	movf	PWMCHANNEL,W
	movwf	PWMCHANNEL
	clrf	PWMLEVEL
	call	PWMDUTY 
	return	
		
;********************************************************************************

 END
