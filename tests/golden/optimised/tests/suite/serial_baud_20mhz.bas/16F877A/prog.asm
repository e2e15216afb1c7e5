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
SysArrayTemp1	equ	36
SYSCALCTEMPA	equ	37
SYSCALCTEMPA_H	equ	38
SYSCALCTEMPB	equ	39
SYSCALCTEMPB_H	equ	40
SYSCALCTEMPX	equ	41
SYSCALCTEMPX_H	equ	42
SYSDIVMULTA	equ	43
SYSDIVMULTA_H	equ	44
SYSDIVMULTB	equ	45
SYSDIVMULTB_H	equ	46
SYSDIVMULTX	equ	47
SYSDIVMULTX_H	equ	48
SYSNUMBERCHAR	equ	49
SYSNUMBERDIGIT	equ	50
SYSNUMBERLENGTH	equ	51
SYSNUMBERPOWER	equ	52
SYSNUMBERPOWER_H	equ	53
SYSNUMBERVALUE	equ	54
SYSNUMBERVALUE_H	equ	55
SYSSERIALBYTE	equ	56
SYSSERIALINDEX	equ	57
SYSSERIALLENGTH	equ	58
SYSSERIALMODE	equ	59
SYSSERIALRATE	equ	60
SYSSERIALVALUE	equ	61
SYSSERIALVALUE_H	equ	62
SysSYSSERIALTEXTHandler	equ	63
SysSYSSERIALTEXTHandler_H	equ	64
SysTemp1	equ	65
SysTemp2	equ	66
SysWaitTempMS	equ	67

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
;prog.bas:8: SETUP
	call	SETUP
;prog.bas:10: BIG = 65535
	movlw	255
	movwf	BIG_H
	movwf	BIG
;prog.bas:11: SerialPrintNumber BIG
	movwf	SYSSERIALVALUE
	movf	BIG_H,W
	movwf	SYSSERIALVALUE_H
	call	SERIALPRINTNUMBER 
;prog.bas:12: SerialSend 44
	movlw	44
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
;prog.bas:13: SerialPrintNumber 0
	clrf	SYSSERIALVALUE_H
	clrf	SYSSERIALVALUE
	call	SERIALPRINTNUMBER 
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
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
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
	return	
DMS_FULL		
	movlw	7
	movwf	DELAYTEMP2
DMS_PAD4		
	movlw	236
	movwf	DELAYTEMP
DMS_PAD3		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD3
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD4
	nop	
	nop	
	nop	
	goto	DMS_TURN
	return	
		
;********************************************************************************
		
;digits.h:32: SUB NumberToText(#NR SysNumberValue AS WORD)
NUMBERTOTEXT		
;digits.h:35: SysNumberLength = 0
	clrf	SYSNUMBERLENGTH
;digits.h:36: SysNumberDigitOf 10000
	movlw	39
	movwf	SYSNUMBERPOWER_H
	movlw	16
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:37: SysNumberDigitOf 1000
	movlw	3
	movwf	SYSNUMBERPOWER_H
	movlw	232
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:38: SysNumberDigitOf 100
	clrf	SYSNUMBERPOWER_H
	movlw	100
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:39: SysNumberDigitOf 10
	clrf	SYSNUMBERPOWER_H
	movlw	10
	movwf	SYSNUMBERPOWER
	call	SYSNUMBERDIGITOF 
;digits.h:40: SysNumberPut SysNumberValue
	movf	SYSNUMBERVALUE,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
;digits.h:41: NumberText(0) = SysNumberLength
	movf	SYSNUMBERLENGTH,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	233
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
;serial.h:86: SUB SerialPrint(SysSerialText())
SERIALPRINT		
;serial.h:87: SysSerialLength = SysSerialText(0)
	movlw	0
	addwf	SysSYSSERIALTEXTHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSYSSERIALTEXTHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SYSSERIALLENGTH
;serial.h:88: SysSerialIndex = 0
	clrf	SYSSERIALINDEX
;serial.h:89: DO WHILE SysSerialIndex < SysSerialLength
SysDoLoop_S1		
	movf	SYSSERIALLENGTH,W
	subwf	SYSSERIALINDEX,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;serial.h:90: SysSerialIndex = SysSerialIndex + 1
	incf	SYSSERIALINDEX,F
;serial.h:91: SerialSend SysSerialText(SysSerialIndex)
	movf	SYSSERIALINDEX,W
	addwf	SysSYSSERIALTEXTHandler,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SysSYSSERIALTEXTHandler_H,0
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
;serial.h:92: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
	return	
		
;********************************************************************************
		
;serial.h:95: SUB SerialPrintNumber(#NR SysSerialValue AS WORD)
SERIALPRINTNUMBER		
;serial.h:96: NumberToText SysSerialValue
	movf	SYSSERIALVALUE,W
	movwf	SYSNUMBERVALUE
	movf	SYSSERIALVALUE_H,W
	movwf	SYSNUMBERVALUE_H
	call	NUMBERTOTEXT 
;serial.h:97: SerialPrint NumberText()
	movlw	233
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
	return	
		
;********************************************************************************
		
;serial.h:53: SUB SerialSend(#NR SysSerialByte)
SERIALSEND		
SYSSERIALSENDWAIT		
	btfss	PIR1,4
	goto	SYSSERIALSENDWAIT
	movf	SYSSERIALBYTE,0
	movwf	TXREG
	return	
		
;********************************************************************************
		
;prog.bas:17: SUB SETUP
SETUP		
;prog.bas:18: SerialStart 115200
	movlw	10
	movwf	SYSSERIALRATE
	movlw	36
	movwf	SYSSERIALMODE
	call	SYSSERIALSTART 
	return	
		
;********************************************************************************
		
;digits.h:44: SUB SysNumberDigitOf(#NR SysNumberPower AS WORD)
SYSNUMBERDIGITOF		
;digits.h:47: SysNumberDigit = 0
	clrf	SYSNUMBERDIGIT
SYSNUMBERDIGITTRY		
	movf	SYSNUMBERPOWER_H,0
	subwf	SYSNUMBERVALUE_H,0
	btfss	STATUS,0
	goto	SYSNUMBERDIGITFOUND
	btfss	STATUS,2
	goto	SYSNUMBERDIGITTAKE
	movf	SYSNUMBERPOWER,0
	subwf	SYSNUMBERVALUE,0
	btfss	STATUS,0
	goto	SYSNUMBERDIGITFOUND
SYSNUMBERDIGITTAKE		
	movf	SYSNUMBERPOWER,0
	subwf	SYSNUMBERVALUE,1
	btfss	STATUS,0
	decf	SYSNUMBERVALUE_H,1
	movf	SYSNUMBERPOWER_H,0
	subwf	SYSNUMBERVALUE_H,1
	incf	SYSNUMBERDIGIT,1
	goto	SYSNUMBERDIGITTRY
SYSNUMBERDIGITFOUND		
;digits.h:69: IF SysNumberDigit = 0 THEN
	movf	SYSNUMBERDIGIT,W
	btfss	STATUS, Z
	goto	ENDIF1
;digits.h:70: IF SysNumberLength = 0 THEN EXIT SUB
	movf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;digits.h:71: END IF
ENDIF1		
;digits.h:72: SysNumberPut SysNumberDigit
	movf	SYSNUMBERDIGIT,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
	return	
		
;********************************************************************************
		
;digits.h:113: SUB SysNumberPut(#NR SysNumberChar)
SYSNUMBERPUT		
;digits.h:119: SysNumberChar = SysNumberChar + 48
	movlw	48
	addwf	SYSNUMBERCHAR,F
;digits.h:120: IF SysNumberChar > 57 THEN SysNumberChar = SysNumberChar + 7
	movf	SYSNUMBERCHAR,W
	sublw	57
	btfsc	STATUS, C
	goto	ENDIF2
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF2		
;digits.h:121: SysNumberLength = SysNumberLength + 1
	incf	SYSNUMBERLENGTH,F
;digits.h:122: NumberText(SysNumberLength) = SysNumberChar
	movf	SYSNUMBERCHAR,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	233
	movwf	SysTemp1
	movf	SYSNUMBERLENGTH,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
;serial.h:44: SUB SysSerialStart(#NR SysSerialRate, SysSerialMode)
SYSSERIALSTART		
;serial.h:46: DIR SysSerialTxPin OUT
	banksel	TRISC
	bcf	TRISC,6
;serial.h:47: DIR SysSerialRxPin IN
	bsf	TRISC,7
;serial.h:48: SPBRG = SysSerialRate
	banksel	SYSSERIALRATE
	movf	SYSSERIALRATE,W
	banksel	SPBRG
	movwf	SPBRG
;serial.h:49: TXSTA = SysSerialMode
	banksel	SYSSERIALMODE
	movf	SYSSERIALMODE,W
	banksel	TXSTA
	movwf	TXSTA
;serial.h:50: RCSTA = 0x90
	movlw	0X90
	banksel	RCSTA
	movwf	RCSTA
	return	
		
;********************************************************************************

 END
