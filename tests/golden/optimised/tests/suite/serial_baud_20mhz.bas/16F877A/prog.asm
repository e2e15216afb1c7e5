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
BIG	equ	32
BIG_H	equ	33
DELAYTEMP	equ	34
DELAYTEMP2	equ	35
SYSSERIALBYTE	equ	36
SYSSERIALDIGIT	equ	37
SYSSERIALPOWER	equ	38
SYSSERIALPOWER_H	equ	39
SYSSERIALSTARTED	equ	40
SYSSERIALVALUE	equ	41
SYSSERIALVALUE_H	equ	42
SysWaitTempMS	equ	43

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:8: SETUP
;SETUP stands here, in place of its only call:
;prog.bas:17: SUB SETUP
SETUP		
;prog.bas:18: SerialStart 115200
	bsf	STATUS,RP0
	bcf	TRISC,6
	bsf	TRISC,7
	movlw	10
	movwf	SPBRG
	movlw	36
	movwf	TXSTA
	movlw	144
	bcf	STATUS,RP0
	movwf	RCSTA
;prog.bas:10: BIG = 65535
	movlw	255
	movwf	BIG_H
	movwf	BIG
;prog.bas:11: SerialPrintNumber BIG
	movwf	SYSSERIALVALUE
	movf	BIG_H,W
	movwf	SYSSERIALVALUE_H
	call	SYSSERIALPRINTWORD 
;prog.bas:12: SerialSend 44
	movlw	44
	movwf	SYSSERIALBYTE
;SERIALSEND stands here, in place of its only call:
;serial.h:53: SUB SerialSend(#NR SysSerialByte)
SERIALSEND		
SYSSERIALSENDWAIT		
	btfss	PIR1,4
	goto	SYSSERIALSENDWAIT
	movf	SYSSERIALBYTE,0
	movwf	TXREG
;prog.bas:13: SerialPrintNumber 0
	clrf	SYSSERIALVALUE_H
	clrf	SYSSERIALVALUE
	call	SYSSERIALPRINTWORD 
;prog.bas:14: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	movlw	7
	movwf	DELAYTEMP2
DMS_PAD2		
	movlw	236
	movwf	DELAYTEMP
DMS_PAD1		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD2
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	return	
DMS_FULL		
	goto	$+1
	nop	
	goto	DMS_TURN
		
;********************************************************************************
		
		
		
;serial.h:114: SUB SysSerialPrintWord(#NR SysSerialValue AS WORD)
SYSSERIALPRINTWORD		
;serial.h:119: SysSerialStarted = 0
	clrf	SYSSERIALSTARTED
	movlw	39
	movwf	SYSSERIALPOWER_H
	movlw	16
	call	SYSSERIALDIGITW
	movlw	3
	movwf	SYSSERIALPOWER_H
	movlw	232
	call	SYSSERIALDIGITW
	clrf	SYSSERIALPOWER_H
	movlw	100
	call	SYSSERIALDIGITW
	movlw	10
	call	SYSSERIALDIGITW
	incf	SYSSERIALSTARTED,1
	movlw	1
SYSSERIALDIGITW		
	movwf	SYSSERIALPOWER
;serial.h:137: SysSerialDigit = 0
	clrf	SYSSERIALDIGIT
SYSSERIALSUBTRACT		
	movf	SYSSERIALPOWER,0
	subwf	SYSSERIALVALUE,1
	movf	SYSSERIALPOWER_H,0
	btfss	STATUS,0
	incf	SYSSERIALPOWER_H,0
	subwf	SYSSERIALVALUE_H,1
	btfss	STATUS,0
	goto	SYSSERIALRESTORE
	incf	SYSSERIALDIGIT,1
	goto	SYSSERIALSUBTRACT
SYSSERIALRESTORE		
	movf	SYSSERIALPOWER,0
	addwf	SYSSERIALVALUE,1
	movf	SYSSERIALPOWER_H,0
	btfsc	STATUS,0
	incf	SYSSERIALPOWER_H,0
	addwf	SYSSERIALVALUE_H,1
	movf	SYSSERIALDIGIT,0
	iorwf	SYSSERIALSTARTED,1
	btfsc	STATUS,2
	return	
	addlw	48
;serial.h:161: SysSerialSendW
;SYSSERIALSENDW stands here, in place of its only call:
;serial.h:172: SUB SysSerialSendW
SYSSERIALSENDW		
SYSSERIALSENDWWAIT		
	btfss	PIR1,4
	goto	SYSSERIALSENDWWAIT
	movwf	TXREG
	return	
		
;********************************************************************************
		

 END
