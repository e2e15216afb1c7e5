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
PWMCARRY	equ	35
PWMCHANNEL	equ	36
PWMDIVISOR	equ	37
PWMDIVISOR_H	equ	38
PWMFACTOR	equ	39
PWMFREQUENCY	equ	40
PWMFREQUENCY_H	equ	41
PWMLEVEL	equ	42
PWMMODE	equ	43
PWMMULTIPLIER	equ	44
PWMONTIME	equ	45
PWMONTIME_H	equ	46
PWMQ	equ	47
PWMQ_H	equ	48
PWMQ_U	equ	49
PWMR	equ	50
PWMR_H	equ	51
PWMSCALE	equ	52
PWMSTEPS	equ	53
SysTemp1	equ	54
SysWaitTempMS	equ	55

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
INTERRUPT
;Interrupt code will be inserted here in a later version
	retfie	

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
	movlw	7
	movwf	PWMFREQUENCY_H
	movlw	208
	movwf	PWMFREQUENCY
	call	PWMSTART 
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
		
;pwm.h:33: sub PWMStart(#NR PWMChannel, PWMFrequency as word)
PWMSTART		
;pwm.h:37: PWMQ = 0
	clrf	PWMQ
;pwm.h:38: PWMQ_H = 0
	clrf	PWMQ_H
;pwm.h:39: PWMQ_U = 0
	clrf	PWMQ_U
;pwm.h:40: PWMR = 0
	clrf	PWMR
;pwm.h:41: PWMR_H = 0
	clrf	PWMR_H
;pwm.h:42: PWMCarry = 0
	clrf	PWMCARRY
;pwm.h:43: PWMSteps = 24
	movlw	24
	movwf	PWMSTEPS
;pwm.h:44: PWMDivisor = PWMFrequency
	movf	PWMFREQUENCY,W
	movwf	PWMDIVISOR
;pwm.h:45: PWMDivisor_H = PWMFrequency_H
	movf	PWMFREQUENCY_H,W
	movwf	PWMDIVISOR_H
;pwm.h:46: movlw low PWMCyclesPerSecond
	movlw	LOW 1000000
	movwf	PWMQ
;pwm.h:48: movlw high PWMCyclesPerSecond
	movlw	HIGH 1000000
	movwf	PWMQ_H
;pwm.h:50: movlw upper PWMCyclesPerSecond
	movlw	UPPER 1000000
	movwf	PWMQ_U
PWMDIVSTEP		
	bcf	STATUS,C
	rlf	PWMQ,F
	rlf	PWMQ_H,F
	rlf	PWMQ_U,F
	rlf	PWMR,F
	rlf	PWMR_H,F
	clrf	PWMCARRY
	rlf	PWMCARRY,F
	movf	PWMDIVISOR,W
	subwf	PWMR,F
	movf	PWMDIVISOR_H,W
	btfss	STATUS,C
	incfsz	PWMDIVISOR_H,W
	subwf	PWMR_H,F
	btfsc	PWMCARRY,0
	bsf	STATUS,C
	btfss	STATUS,C
	goto	PWMDIVRESTORE
	bsf	PWMQ,0
	goto	PWMDIVNEXT
PWMDIVRESTORE		
	movf	PWMDIVISOR,W
	addwf	PWMR,F
	movf	PWMDIVISOR_H,W
	btfsc	STATUS,C
	incfsz	PWMDIVISOR_H,W
	addwf	PWMR_H,F
PWMDIVNEXT		
	decfsz	PWMSTEPS,F
	goto	PWMDIVSTEP
;pwm.h:86: PWMScale = 4
	movlw	4
	movwf	PWMSCALE
	movf	PWMQ_U,W
	btfss	STATUS,Z
	goto	PWMCLAMP
	movlw	16
	subwf	PWMQ_H,W
	btfss	STATUS,C
	goto	PWMFITS
PWMCLAMP		
	movlw	16
	movwf	PWMQ_H
	clrf	PWMQ
PWMFITS		
	movf	PWMQ,W
	iorwf	PWMQ_H,W
	btfsc	STATUS,Z
	incf	PWMQ,F
	movf	PWMQ_H,W
	movwf	PWMR_H
	movf	PWMQ,W
	btfsc	STATUS,Z
	decf	PWMR_H,F
	movlw	4
	subwf	PWMR_H,W
	btfsc	STATUS,C
	goto	PWMBY16
	movf	PWMR_H,W
	btfss	STATUS,Z
	goto	PWMBY4
	goto	PWMSCALED
PWMBY16		
	movlw	6
	movwf	PWMSCALE
	movlw	8
	addwf	PWMQ,F
	btfsc	STATUS,C
	incf	PWMQ_H,F
	bcf	STATUS,C
	rrf	PWMQ_H,F
	rrf	PWMQ,F
	bcf	STATUS,C
	rrf	PWMQ_H,F
	rrf	PWMQ,F
	goto	PWMSHIFTTWO
PWMBY4		
	movlw	5
	movwf	PWMSCALE
	movlw	2
	addwf	PWMQ,F
	btfsc	STATUS,C
	incf	PWMQ_H,F
PWMSHIFTTWO		
	bcf	STATUS,C
	rrf	PWMQ_H,F
	rrf	PWMQ,F
	bcf	STATUS,C
	rrf	PWMQ_H,F
	rrf	PWMQ,F
PWMSCALED		
	decf	PWMQ,F
;pwm.h:149: PR2 = PWMQ
	movf	PWMQ,W
	banksel	PR2
	movwf	PR2
;pwm.h:150: T2CON = PWMScale
	banksel	PWMSCALE
	movf	PWMSCALE,W
	movwf	T2CON
;pwm.h:151: PWMDuty PWMChannel, 0
	movf	PWMCHANNEL,W
	movwf	PWMCHANNEL
	clrf	PWMLEVEL
	call	PWMDUTY 
	return	
		
;********************************************************************************

 END
