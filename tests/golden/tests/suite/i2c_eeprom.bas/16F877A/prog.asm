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
ACKS	equ	32
DELAYTEMP	equ	33
DELAYTEMP2	equ	34
FIRST	equ	35
I2CACK	equ	36
I2CBYTE	equ	37
I2CGIVEACK	equ	38
I2CRECEIVE	equ	39
SECOND	equ	40
SysTemp1	equ	41
SysWaitTempMS	equ	42
SysWaitTempUS	equ	43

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
	movlw	6
	movwf	ADCON1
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
	banksel	SSPCON2
	bsf	SSPCON2,RCEN
	banksel	STATUS
	call	I2CWAIT
	movf	SSPBUF,W
	movwf	I2CRECEIVE
	banksel	SSPCON2
	bsf	SSPCON2,ACKDT
	movlw	1
	banksel	I2CGIVEACK
	subwf	I2CGIVEACK,W
	btfss	STATUS, Z
	goto	ENDIF1
	banksel	SSPCON2
	bcf	SSPCON2,ACKDT
ENDIF1		
	banksel	SSPCON2
	bsf	SSPCON2,ACKEN
	banksel	STATUS
	call	I2CWAIT
	return	
		
;********************************************************************************
		
I2CBITSTART		
	return	
		
;********************************************************************************
		
I2CCLOCKHIGH		
	return	
		
;********************************************************************************
		
I2CCLOCKLOW		
	return	
		
;********************************************************************************
		
I2CCLOCKPULSE		
	return	
		
;********************************************************************************
		
I2CRESTART		
	banksel	SSPCON2
	bsf	SSPCON2,RSEN
	banksel	STATUS
	call	I2CWAIT
	return	
		
;********************************************************************************
		
I2CSEND		
	movf	I2CBYTE,W
	movwf	SSPBUF
	call	I2CWAIT
SysWaitLoop1		
	banksel	SSPSTAT
	btfsc	SSPSTAT,2
	goto	SysWaitLoop1
	movlw	1
	banksel	I2CACK
	movwf	I2CACK
	banksel	SSPCON2
	btfss	SSPCON2,6
	goto	ENDIF2
	banksel	I2CACK
	clrf	I2CACK
ENDIF2		
	banksel	STATUS
	return	
		
;********************************************************************************
		
I2CSETUP		
	banksel	TRISC
	bsf	TRISC,3
	bsf	TRISC,4
	movlw	0X80
	movwf	SSPSTAT
	movlw	9
	movwf	SSPADD
	movlw	0X28
	banksel	SSPCON
	movwf	SSPCON
	bcf	PIR1,3
	return	
		
;********************************************************************************
		
I2CSTART		
	btfss	SSPCON,5
	call	I2CSETUP
	banksel	SSPCON2
	bsf	SSPCON2,SEN
	banksel	STATUS
	call	I2CWAIT
	return	
		
;********************************************************************************
		
I2CSTOP		
	banksel	SSPCON2
	bsf	SSPCON2,PEN
	banksel	STATUS
	call	I2CWAIT
	return	
		
;********************************************************************************
		
I2CWAIT		
SysWaitLoop2		
	btfss	PIR1,3
	goto	SysWaitLoop2
	bcf	PIR1,3
	return	
		
;********************************************************************************

 END
