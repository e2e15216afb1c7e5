;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F88, r=DEC
#include <p16f88.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
ACKS	equ	32
DELAYTEMP	equ	33
DELAYTEMP2	equ	34
FIRST	equ	35
I2CACK	equ	36
I2CBITSLEFT	equ	37
I2CBYTE	equ	38
I2CGIVEACK	equ	39
I2CRECEIVE	equ	40
SECOND	equ	41
SysTemp1	equ	42
SysWaitTempMS	equ	43
SysWaitTempUS	equ	44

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
	banksel	CMCON
	movwf	CMCON
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
	clrf	ACKS
	call	I2CSTART
	movlw	0XA0
	movwf	I2CBYTE
	call	I2CSEND 
	movf	I2CACK,W
	addwf	ACKS,F
	movlw	0X10
	movwf	I2CBYTE
	call	I2CSEND 
	movf	I2CACK,W
	addwf	ACKS,F
	movlw	0X5A
	movwf	I2CBYTE
	call	I2CSEND 
	movf	I2CACK,W
	addwf	ACKS,F
	movlw	0XC3
	movwf	I2CBYTE
	call	I2CSEND 
	movf	I2CACK,W
	addwf	ACKS,F
	call	I2CSTOP
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	call	I2CSTART
	movlw	0XA0
	movwf	I2CBYTE
	call	I2CSEND 
	movf	I2CACK,W
	addwf	ACKS,F
	movlw	0X10
	movwf	I2CBYTE
	call	I2CSEND 
	call	I2CRESTART
	movlw	0XA1
	movwf	I2CBYTE
	call	I2CSEND 
	movf	I2CACK,W
	addwf	ACKS,F
	movlw	1
	movwf	I2CGIVEACK
	call	FN_I2CRECEIVE
	movf	I2CRECEIVE,W
	movwf	FIRST
	clrf	I2CGIVEACK
	call	FN_I2CRECEIVE
	movf	I2CRECEIVE,W
	movwf	SECOND
	call	I2CSTOP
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
		
Delay_US		
DUS_START		
	decfsz	SysWaitTempUS, F
	goto	DUS_START
	return	
		
;********************************************************************************
		
FN_I2CRECEIVE		
	banksel	TRISB
	bsf	TRISB,1
	banksel	I2CRECEIVE
	clrf	I2CRECEIVE
	clrf	I2CBITSLEFT
SysForLoop1		
	incf	I2CBITSLEFT,F
	movlw	1
	movwf	SysWaitTempUS
	call	Delay_US
	call	I2CCLOCKHIGH
	bcf	STATUS,C
	rlf	I2CRECEIVE,F
	btfsc	PORTB,1
	bsf	I2CRECEIVE,0
	call	I2CCLOCKLOW
	movlw	8
	subwf	I2CBITSLEFT,W
	btfss	STATUS, C
	goto	SysForLoop1
	movlw	1
	subwf	I2CGIVEACK,W
	btfss	STATUS, Z
	goto	ENDIF3
	bcf	PORTB,1
	banksel	TRISB
	bcf	TRISB,1
ENDIF3		
	banksel	STATUS
	call	I2CCLOCKPULSE
	banksel	TRISB
	bsf	TRISB,1
	banksel	STATUS
	return	
		
;********************************************************************************
		
I2CBITSTART		
	banksel	TRISB
	bsf	TRISB,1
	movlw	1
	banksel	SysWaitTempUS
	movwf	SysWaitTempUS
	call	Delay_US
	call	I2CCLOCKHIGH
	bcf	PORTB,1
	banksel	TRISB
	bcf	TRISB,1
	movlw	1
	banksel	SysWaitTempUS
	movwf	SysWaitTempUS
	call	Delay_US
	call	I2CCLOCKLOW
	return	
		
;********************************************************************************
		
I2CCLOCKHIGH		
	banksel	TRISB
	bsf	TRISB,4
SysWaitLoop1		
	banksel	PORTB
	btfss	PORTB,4
	goto	SysWaitLoop1
	movlw	1
	movwf	SysWaitTempUS
	call	Delay_US
	return	
		
;********************************************************************************
		
I2CCLOCKLOW		
	bcf	PORTB,4
	banksel	TRISB
	bcf	TRISB,4
	banksel	STATUS
	return	
		
;********************************************************************************
		
I2CCLOCKPULSE		
	movlw	1
	movwf	SysWaitTempUS
	call	Delay_US
	call	I2CCLOCKHIGH
	call	I2CCLOCKLOW
	return	
		
;********************************************************************************
		
I2CRESTART		
	call	I2CSTOP
	call	I2CBITSTART
	return	
		
;********************************************************************************
		
I2CSEND		
	clrf	I2CBITSLEFT
SysForLoop2		
	incf	I2CBITSLEFT,F
	btfsc	I2CBYTE,7
	goto	ENDIF4
	bcf	PORTB,1
	banksel	TRISB
	bcf	TRISB,1
ENDIF4		
	banksel	I2CBYTE
	btfss	I2CBYTE,7
	goto	ENDIF5
	banksel	TRISB
	bsf	TRISB,1
ENDIF5		
	banksel	STATUS
	call	I2CCLOCKPULSE
	bcf	STATUS,C
	rlf	I2CBYTE,F
	movlw	8
	subwf	I2CBITSLEFT,W
	btfss	STATUS, C
	goto	SysForLoop2
	banksel	TRISB
	bsf	TRISB,1
	movlw	1
	banksel	SysWaitTempUS
	movwf	SysWaitTempUS
	call	Delay_US
	call	I2CCLOCKHIGH
	movlw	1
	movwf	I2CACK
	btfsc	PORTB,1
	clrf	I2CACK
	call	I2CCLOCKLOW
	return	
		
;********************************************************************************
		
I2CSETUP		
	return	
		
;********************************************************************************
		
I2CSTART		
	call	I2CBITSTART
	return	
		
;********************************************************************************
		
I2CSTOP		
	bcf	PORTB,1
	banksel	TRISB
	bcf	TRISB,1
	movlw	1
	banksel	SysWaitTempUS
	movwf	SysWaitTempUS
	call	Delay_US
	call	I2CCLOCKHIGH
	banksel	TRISB
	bsf	TRISB,1
	movlw	1
	banksel	SysWaitTempUS
	movwf	SysWaitTempUS
	call	Delay_US
	return	
		
;********************************************************************************
		
I2CWAIT		
	return	
		
;********************************************************************************

 END
