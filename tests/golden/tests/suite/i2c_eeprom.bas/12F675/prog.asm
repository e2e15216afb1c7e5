;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=12F675, r=DEC
#include <p12f675.inc>
 __CONFIG _HS_OSC & _WDT_OFF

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
SysWaitTempMS	equ	42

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
	call	0x3FF
	banksel	OSCCAL
	movwf	OSCCAL
	movlw	7
	banksel	CMCON
	movwf	CMCON
	banksel	ANSEL
	clrf	ANSEL
	banksel	TMR0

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
	call	I2CRESTART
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
		
;i2c.h:127: function I2CReceive(#NR I2CGiveAck)
FN_I2CRECEIVE		
;i2c.h:138: DIR I2C_SDA IN
	banksel	TRISIO
	bsf	TRISIO,1
;i2c.h:139: I2CReceive = 0
	banksel	I2CRECEIVE
	clrf	I2CRECEIVE
;i2c.h:140: FOR I2CBitsLeft = 1 TO 8
	clrf	I2CBITSLEFT
SysForLoop1		
	incf	I2CBITSLEFT,F
;i2c.h:141: WAIT 5 us
	movlw	1
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
;i2c.h:142: I2CClockHigh
	call	I2CCLOCKHIGH
;i2c.h:143: SET STATUS.C 0
	bcf	STATUS,C
;i2c.h:144: ROTATE I2CReceive LEFT
	rlf	I2CRECEIVE,F
;i2c.h:145: IF I2C_SDA = 1 THEN I2CReceive.0 = 1
	btfsc	GPIO,1
	bsf	I2CRECEIVE,0
;i2c.h:146: I2CClockLow
	call	I2CCLOCKLOW
;i2c.h:147: NEXT
	movlw	8
	subwf	I2CBITSLEFT,W
	btfss	STATUS, C
	goto	SysForLoop1
;i2c.h:148: IF I2CGiveAck = 1 THEN
	movlw	1
	subwf	I2CGIVEACK,W
	btfss	STATUS, Z
	goto	ENDIF3
;i2c.h:149: SET I2C_SDA OFF
	bcf	GPIO,1
;i2c.h:150: DIR I2C_SDA OUT
	banksel	TRISIO
	bcf	TRISIO,1
;i2c.h:151: END IF
ENDIF3		
;i2c.h:152: I2CClockPulse
	banksel	STATUS
	call	I2CCLOCKPULSE
;i2c.h:153: DIR I2C_SDA IN
	banksel	TRISIO
	bsf	TRISIO,1
;i2c.h:127: function I2CReceive(#NR I2CGiveAck)
	banksel	STATUS
	return	
		
;********************************************************************************
		
;i2c.h:181: sub I2CBitStart
I2CBITSTART		
;i2c.h:183: DIR I2C_SDA IN
	banksel	TRISIO
	bsf	TRISIO,1
;i2c.h:184: WAIT 5 us
	movlw	1
	banksel	DELAYTEMP
	movwf	DELAYTEMP
SysDelay2		
	decfsz	DELAYTEMP, F
	goto	SysDelay2
	nop	
;i2c.h:185: I2CClockHigh
	call	I2CCLOCKHIGH
;i2c.h:186: SET I2C_SDA OFF
	bcf	GPIO,1
;i2c.h:187: DIR I2C_SDA OUT
	banksel	TRISIO
	bcf	TRISIO,1
;i2c.h:188: WAIT 5 us
	movlw	1
	banksel	DELAYTEMP
	movwf	DELAYTEMP
SysDelay3		
	decfsz	DELAYTEMP, F
	goto	SysDelay3
	nop	
;i2c.h:189: I2CClockLow
	call	I2CCLOCKLOW
	return	
		
;********************************************************************************
		
;i2c.h:203: sub I2CClockHigh
I2CCLOCKHIGH		
;i2c.h:205: DIR I2C_SCL IN
	banksel	TRISIO
	bsf	TRISIO,0
;i2c.h:206: WAIT UNTIL I2C_SCL = 1
SysWaitLoop1		
	banksel	GPIO
	btfss	GPIO,0
	goto	SysWaitLoop1
;i2c.h:207: WAIT 5 us
	movlw	1
	movwf	DELAYTEMP
SysDelay4		
	decfsz	DELAYTEMP, F
	goto	SysDelay4
	nop	
	return	
		
;********************************************************************************
		
;i2c.h:211: sub I2CClockLow
I2CCLOCKLOW		
;i2c.h:213: SET I2C_SCL OFF
	bcf	GPIO,0
;i2c.h:214: DIR I2C_SCL OUT
	banksel	TRISIO
	bcf	TRISIO,0
;i2c.h:211: sub I2CClockLow
	banksel	STATUS
	return	
		
;********************************************************************************
		
;i2c.h:194: sub I2CClockPulse
I2CCLOCKPULSE		
;i2c.h:196: WAIT 5 us
	movlw	1
	movwf	DELAYTEMP
SysDelay5		
	decfsz	DELAYTEMP, F
	goto	SysDelay5
	nop	
;i2c.h:197: I2CClockHigh
	call	I2CCLOCKHIGH
;i2c.h:198: I2CClockLow
	call	I2CCLOCKLOW
	return	
		
;********************************************************************************
		
;i2c.h:67: sub I2CRestart
I2CRESTART		
;i2c.h:75: I2CStop
	call	I2CSTOP
;i2c.h:76: I2CBitStart
	call	I2CBITSTART
	return	
		
;********************************************************************************
		
;i2c.h:96: sub I2CSend(#NR I2CByte)
I2CSEND		
;i2c.h:108: FOR I2CBitsLeft = 1 TO 8
	clrf	I2CBITSLEFT
SysForLoop2		
	incf	I2CBITSLEFT,F
;i2c.h:109: IF I2CByte.7 = 0 THEN
	btfsc	I2CBYTE,7
	goto	ENDIF4
;i2c.h:110: SET I2C_SDA OFF
	bcf	GPIO,1
;i2c.h:111: DIR I2C_SDA OUT
	banksel	TRISIO
	bcf	TRISIO,1
;i2c.h:112: END IF
ENDIF4		
;i2c.h:113: IF I2CByte.7 = 1 THEN DIR I2C_SDA IN
	banksel	I2CBYTE
	btfss	I2CBYTE,7
	goto	ENDIF5
	banksel	TRISIO
	bsf	TRISIO,1
ENDIF5		
;i2c.h:114: I2CClockPulse
	banksel	STATUS
	call	I2CCLOCKPULSE
;i2c.h:115: SET STATUS.C 0
	bcf	STATUS,C
;i2c.h:116: ROTATE I2CByte LEFT
	rlf	I2CBYTE,F
;i2c.h:117: NEXT
	movlw	8
	subwf	I2CBITSLEFT,W
	btfss	STATUS, C
	goto	SysForLoop2
;i2c.h:118: DIR I2C_SDA IN
	banksel	TRISIO
	bsf	TRISIO,1
;i2c.h:119: WAIT 5 us
	movlw	1
	banksel	DELAYTEMP
	movwf	DELAYTEMP
SysDelay6		
	decfsz	DELAYTEMP, F
	goto	SysDelay6
	nop	
;i2c.h:120: I2CClockHigh
	call	I2CCLOCKHIGH
;i2c.h:121: I2CAck = 1
	movlw	1
	movwf	I2CACK
;i2c.h:122: IF I2C_SDA = 1 THEN I2CAck = 0
	btfsc	GPIO,1
	clrf	I2CACK
;i2c.h:123: I2CClockLow
	call	I2CCLOCKLOW
	return	
		
;********************************************************************************
		
;i2c.h:55: sub I2CStart
I2CSTART		
;i2c.h:63: I2CBitStart
	call	I2CBITSTART
	return	
		
;********************************************************************************
		
;i2c.h:80: sub I2CStop
I2CSTOP		
;i2c.h:87: SET I2C_SDA OFF
	bcf	GPIO,1
;i2c.h:88: DIR I2C_SDA OUT
	banksel	TRISIO
	bcf	TRISIO,1
;i2c.h:89: WAIT 5 us
	movlw	1
	banksel	DELAYTEMP
	movwf	DELAYTEMP
SysDelay7		
	decfsz	DELAYTEMP, F
	goto	SysDelay7
	nop	
;i2c.h:90: I2CClockHigh
	call	I2CCLOCKHIGH
;i2c.h:91: DIR I2C_SDA IN
	banksel	TRISIO
	bsf	TRISIO,1
;i2c.h:92: WAIT 5 us
	movlw	1
	banksel	DELAYTEMP
	movwf	DELAYTEMP
SysDelay8		
	decfsz	DELAYTEMP, F
	goto	SysDelay8
	nop	
	return	
		
;********************************************************************************

 END
