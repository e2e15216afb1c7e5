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
PWMFREQUENCY	equ	39
PWMFREQUENCY_H	equ	40
PWMLEVEL	equ	41
PWMMODE	equ	42
PWMONTIME	equ	43
PWMONTIME_H	equ	44
PWMPERIOD	equ	45
PWMPERIOD_H	equ	46
PWMQ	equ	47
PWMQ_H	equ	48
PWMQ_U	equ	49
PWMR	equ	50
PWMR_H	equ	51
PWMSCALE	equ	52
PWMSTEPS	equ	53
SYSCALCTEMPA	equ	54
SYSCALCTEMPA_H	equ	55
SYSCALCTEMPB	equ	56
SYSCALCTEMPB_H	equ	57
SYSCALCTEMPX	equ	58
SYSCALCTEMPX_H	equ	59
SYSDIVLOOP	equ	60
SysIFTemp	equ	61
SysTemp1	equ	62
SysTemp1_H	equ	63
SysWaitTempMS	equ	64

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
	bcf	STATUS, C
	movlw	1
	banksel	PR2
	addwf	PR2,W
	banksel	PWMONTIME
	movwf	PWMONTIME
	clrf	PWMONTIME_H
	btfsc	STATUS,C
	incf	PWMONTIME_H,F
	call	PWMSETDUTY 
	return	
		
;********************************************************************************
		
PWMSETDUTY		
	movf	PWMONTIME,W
	movwf	SYSCALCTEMPA
	movf	PWMLEVEL,W
	movwf	SYSCALCTEMPB
	movf	PWMONTIME_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	PWMONTIME
	movf	SysTemp1_H,W
	movwf	PWMONTIME_H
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
		
PWMSETPERIOD		
	movf	PWMQ_H,W
	movwf	PWMPERIOD_H
	clrf	SysIFTemp
	movf	PWMQ_U,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF4
	movlw	16
	movwf	PWMPERIOD_H
	clrf	PWMPERIOD
ENDIF4		
	movf	PWMPERIOD,W
	movwf	SYSCALCTEMPA_H
	movf	PWMPERIOD_H,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB_H
	movlw	16
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF5
	movlw	16
	movwf	PWMPERIOD_H
	clrf	PWMPERIOD
ENDIF5		
	movf	PWMPERIOD,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	movf	PWMPERIOD_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF6
	clrf	PWMPERIOD_H
	movlw	1
	movwf	PWMPERIOD
ENDIF6		
	movlw	4
	movwf	PWMSCALE
	movf	PWMPERIOD,W
	movwf	SYSCALCTEMPA_H
	movf	PWMPERIOD_H,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF7
	movlw	5
	movwf	PWMSCALE
	bcf	STATUS, C
	movlw	2
	addwf	PWMPERIOD,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	PWMPERIOD_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	PWMPERIOD
	movf	SysTemp1_H,W
	movwf	PWMPERIOD_H
	bcf	STATUS,C
	rrf	PWMPERIOD_H,F
	rrf	PWMPERIOD,F
	bcf	STATUS,C
	rrf	PWMPERIOD_H,F
	rrf	PWMPERIOD,F
ENDIF7		
	movf	PWMPERIOD,W
	movwf	SYSCALCTEMPA_H
	movf	PWMPERIOD_H,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF8
	movlw	6
	movwf	PWMSCALE
	bcf	STATUS, C
	movlw	2
	addwf	PWMPERIOD,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	PWMPERIOD_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	PWMPERIOD
	movf	SysTemp1_H,W
	movwf	PWMPERIOD_H
	bcf	STATUS,C
	rrf	PWMPERIOD_H,F
	rrf	PWMPERIOD,F
	bcf	STATUS,C
	rrf	PWMPERIOD_H,F
	rrf	PWMPERIOD,F
ENDIF8		
	movf	PWMPERIOD,W
	movwf	SYSCALCTEMPA_H
	movf	PWMPERIOD_H,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF9
	movlw	1
	movwf	PWMPERIOD_H
	clrf	PWMPERIOD
ENDIF9		
	bcf	STATUS, C
	movlw	1
	subwf	PWMPERIOD,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	PWMPERIOD_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	banksel	PR2
	movwf	PR2
	banksel	PWMSCALE
	movf	PWMSCALE,W
	movwf	T2CON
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
	movf	PWMQ,W
	movwf	PWMPERIOD
	clrw	
	movwf	PWMPERIOD_H
	call	PWMSETPERIOD 
	movf	PWMCHANNEL,W
	movwf	PWMCHANNEL
	clrf	PWMLEVEL
	call	PWMDUTY 
	return	
		
;********************************************************************************
		
SYSCOMPMORETHAN16		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	btfss	STATUS,2
	goto	SYSCOMPGT16DONE
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPGT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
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
		
SYSMULTSUB		
	clrf	SYSCALCTEMPX
	movf	SYSCALCTEMPA,0
	btfsc	SYSCALCTEMPB,7
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,6
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,5
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,4
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,3
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,2
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,1
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPX,1
	return	
		
;********************************************************************************
		
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
SYSMULT16STEP		
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	rlf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
	btfss	STATUS,0
	goto	SYSMULT16COUNT
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	btfsc	STATUS,0
	incf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPA_H,0
	addwf	SYSCALCTEMPX_H,1
SYSMULT16COUNT		
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16STEP
	return	
		
;********************************************************************************
		
SYSCOMPEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
