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
SYSCALCTEMPA	equ	54
SYSCALCTEMPB	equ	55
SYSCALCTEMPX	equ	56
SysIFTemp	equ	57
SysTemp1	equ	58
SysWaitTempMS	equ	59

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
	movlw	1
	movwf	PWMCHANNEL
	movlw	7
	movwf	PWMFREQUENCY_H
	movlw	208
	movwf	PWMFREQUENCY
	call	PWMSTART 
SysDoLoop_S1		
	movlw	251
	movwf	LEVEL
SysForLoop1		
	movlw	5
	addwf	LEVEL,F
	movlw	1
	movwf	PWMCHANNEL
	movf	LEVEL,W
	movwf	PWMLEVEL
	call	PWMDUTY 
	movlw	20
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	250
	subwf	LEVEL,W
	btfss	STATUS, C
	goto	SysForLoop1
	movlw	255
	movwf	LEVEL
SysForLoop2		
	movlw	5
	subwf	LEVEL,F
	movlw	1
	movwf	PWMCHANNEL
	movf	LEVEL,W
	movwf	PWMLEVEL
	call	PWMDUTY 
	movlw	20
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	5
	movwf	SysIFTemp
	movf	LEVEL,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysForLoop2
	goto	SysDoLoop_S1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_START		
	movlw	10
	movwf	DELAYTEMP2
DMS_OUTER		
	movlw	33
	movwf	DELAYTEMP
DMS_INNER		
	decfsz	DELAYTEMP, F
	goto	DMS_INNER
	decfsz	DELAYTEMP2, F
	goto	DMS_OUTER
	decfsz	SysWaitTempMS, F
	goto	DMS_START
	return	
		
;********************************************************************************
		
PWMDUTY		
	banksel	PR2
	movf	PR2,W
	banksel	PWMFACTOR
	movwf	PWMFACTOR
	movf	PWMLEVEL,W
	movwf	PWMMULTIPLIER
	clrf	PWMONTIME
	clrf	PWMONTIME_H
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
	movlw	12
	movwf	PWMMODE
	clrf	SysTemp1
	btfsc	PWMONTIME,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PWMMODE,5
	btfss	STATUS, Z
	bsf	PWMMODE,5
	clrf	SysTemp1
	btfsc	PWMONTIME,6
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PWMMODE,4
	btfss	STATUS, Z
	bsf	PWMMODE,4
	movlw	1
	subwf	PWMCHANNEL,W
	btfss	STATUS, Z
	goto	ENDIF3
	banksel	TRISB
	bcf	TRISB,3
	banksel	PWMONTIME_H
	movf	PWMONTIME_H,W
	movwf	CCPR1L
	movf	PWMMODE,W
	movwf	CCP1CON
ENDIF3		
	return	
		
;********************************************************************************
		
PWMSTART		
	clrf	PWMQ
	clrf	PWMQ_H
	clrf	PWMQ_U
	clrf	PWMR
	clrf	PWMR_H
	clrf	PWMCARRY
	movlw	24
	movwf	PWMSTEPS
	movf	PWMFREQUENCY,W
	movwf	PWMDIVISOR
	movf	PWMFREQUENCY_H,W
	movwf	PWMDIVISOR_H
	movlw	LOW 1000000
	movwf	PWMQ
	movlw	HIGH 1000000
	movwf	PWMQ_H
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
	movf	PWMQ,W
	banksel	PR2
	movwf	PR2
	banksel	PWMSCALE
	movf	PWMSCALE,W
	movwf	T2CON
	movf	PWMCHANNEL,W
	movwf	PWMCHANNEL
	clrf	PWMLEVEL
	call	PWMDUTY 
	return	
		
;********************************************************************************
		
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
