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
FIRST	equ	34
I2CACK	equ	35
I2CBYTE	equ	36
I2CGIVEACK	equ	37
I2CRECEIVE	equ	38
SECOND	equ	39
SysWaitTempMS	equ	40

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
	bcf	STATUS,RP0

;********************************************************************************

;Start of the main program
;prog.bas:19: ACKS = 0
	clrf	ACKS
;prog.bas:20: I2CStart
	call	I2CSTART
;prog.bas:21: I2CSend 0xA0
	movlw	0XA0
	movwf	I2CBYTE
	call	I2CSEND 
;prog.bas:22: ACKS = ACKS + I2CAck
	movf	I2CACK,W
	addwf	ACKS,F
;prog.bas:23: I2CSend 0x10
	movlw	0X10
	movwf	I2CBYTE
	call	I2CSEND 
;prog.bas:24: ACKS = ACKS + I2CAck
	movf	I2CACK,W
	addwf	ACKS,F
;prog.bas:25: I2CSend 0x5A
	movlw	0X5A
	movwf	I2CBYTE
	call	I2CSEND 
;prog.bas:26: ACKS = ACKS + I2CAck
	movf	I2CACK,W
	addwf	ACKS,F
;prog.bas:27: I2CSend 0xC3
	movlw	0XC3
	movwf	I2CBYTE
	call	I2CSEND 
;prog.bas:28: ACKS = ACKS + I2CAck
	movf	I2CACK,W
	addwf	ACKS,F
;prog.bas:29: I2CStop
	call	I2CSTOP
;prog.bas:30: WAIT 6 ms
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:31: I2CStart
	call	I2CSTART
;prog.bas:32: I2CSend 0xA0
	movlw	0XA0
	movwf	I2CBYTE
	call	I2CSEND 
;prog.bas:33: ACKS = ACKS + I2CAck
	movf	I2CACK,W
	addwf	ACKS,F
;prog.bas:34: I2CSend 0x10
	movlw	0X10
	movwf	I2CBYTE
	call	I2CSEND 
;prog.bas:35: I2CRestart
;I2CRESTART stands here, in place of its only call:
;i2c.h:67: sub I2CRestart
I2CRESTART		
;i2c.h:69: SET SSPCON2.RSEN ON
	banksel	SSPCON2
	bsf	SSPCON2,RSEN
;i2c.h:70: I2CWait
	banksel	STATUS
	call	I2CWAIT
;prog.bas:36: I2CSend 0xA1
	movlw	0XA1
	movwf	I2CBYTE
	call	I2CSEND 
;prog.bas:37: ACKS = ACKS + I2CAck
	movf	I2CACK,W
	addwf	ACKS,F
;prog.bas:38: FIRST = I2CReceive(ACK)
	movlw	1
	movwf	I2CGIVEACK
	call	FN_I2CRECEIVE
	movf	I2CRECEIVE,W
	movwf	FIRST
;prog.bas:39: SECOND = I2CReceive(NACK)
	clrf	I2CGIVEACK
	call	FN_I2CRECEIVE
	movf	I2CRECEIVE,W
	movwf	SECOND
;prog.bas:40: I2CStop
	call	I2CSTOP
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
		
;i2c.h:127: function I2CReceive(#NR I2CGiveAck)
FN_I2CRECEIVE		
;i2c.h:129: SET SSPCON2.RCEN ON
	banksel	SSPCON2
	bsf	SSPCON2,RCEN
;i2c.h:130: I2CWait
	banksel	STATUS
	call	I2CWAIT
;i2c.h:131: I2CReceive = SSPBUF
	movf	SSPBUF,W
	movwf	I2CRECEIVE
;i2c.h:132: SET SSPCON2.ACKDT ON
	banksel	SSPCON2
	bsf	SSPCON2,ACKDT
;i2c.h:133: IF I2CGiveAck = 1 THEN SET SSPCON2.ACKDT OFF
	banksel	I2CGIVEACK
	decf	I2CGIVEACK,W
	btfss	STATUS, Z
	goto	ENDIF1
	banksel	SSPCON2
	bcf	SSPCON2,ACKDT
ENDIF1		
;i2c.h:134: SET SSPCON2.ACKEN ON
	banksel	SSPCON2
	bsf	SSPCON2,ACKEN
;i2c.h:135: I2CWait
	banksel	STATUS
	goto	I2CWAIT
		
;********************************************************************************
		
		
;i2c.h:96: sub I2CSend(#NR I2CByte)
I2CSEND		
;i2c.h:98: SSPBUF = I2CByte
	movf	I2CBYTE,W
	movwf	SSPBUF
;i2c.h:99: I2CWait
	call	I2CWAIT
;i2c.h:101: WAIT WHILE SSPSTAT.2 = 1
SysWaitLoop1		
	banksel	SSPSTAT
	btfsc	SSPSTAT,2
	goto	SysWaitLoop1
;i2c.h:102: I2CAck = 1
	movlw	1
	banksel	I2CACK
	movwf	I2CACK
;i2c.h:103: IF SSPCON2.6 = 1 THEN I2CAck = 0
	banksel	SSPCON2
	btfss	SSPCON2,6
	goto	ENDIF2
	banksel	I2CACK
	clrf	I2CACK
ENDIF2		
;i2c.h:96: sub I2CSend(#NR I2CByte)
	banksel	STATUS
	return	
		
;********************************************************************************
		
		
;i2c.h:55: sub I2CStart
I2CSTART		
;i2c.h:57: IF SSPCON.5 = 0 THEN I2CSetup
	btfsc	SSPCON,5
	goto	ENDIF3
;I2CSETUP stands here, in place of its only call:
;i2c.h:159: sub I2CSetup
I2CSETUP		
;i2c.h:161: DIR I2C_SCL IN
	banksel	TRISC
	bsf	TRISC,3
;i2c.h:162: DIR I2C_SDA IN
	bsf	TRISC,4
;i2c.h:163: SSPSTAT = 0x80
	movlw	0X80
	movwf	SSPSTAT
;i2c.h:164: SSPADD = I2CBaud
	movlw	9
	movwf	SSPADD
;i2c.h:165: SSPCON = 0x28
	movlw	0X28
	banksel	SSPCON
	movwf	SSPCON
;i2c.h:166: SET PIR1.3 OFF
	bcf	PIR1,3
;i2c.h:57: IF SSPCON.5 = 0 THEN I2CSetup
ENDIF3		
;i2c.h:59: SET SSPCON2.SEN ON
	banksel	SSPCON2
	bsf	SSPCON2,SEN
;i2c.h:60: I2CWait
	banksel	STATUS
	goto	I2CWAIT
		
;********************************************************************************
		
;i2c.h:80: sub I2CStop
I2CSTOP		
;i2c.h:82: SET SSPCON2.PEN ON
	banksel	SSPCON2
	bsf	SSPCON2,PEN
;i2c.h:83: I2CWait
	banksel	STATUS
	goto	I2CWAIT
		
;********************************************************************************
		
;i2c.h:171: sub I2CWait
I2CWAIT		
;i2c.h:173: WAIT UNTIL PIR1.3 = 1
SysWaitLoop2		
	btfss	PIR1,3
	goto	SysWaitLoop2
;i2c.h:174: SET PIR1.3 OFF
	bcf	PIR1,3
	return	
		
;********************************************************************************

 END
