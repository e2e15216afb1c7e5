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
CELSIUS	equ	32
CELSIUS_H	equ	33
DELAYTEMP	equ	34
DELAYTEMP2	equ	35
DELAYTEMP4	equ	36
READING	equ	37
READING_H	equ	38
StringPointer	equ	39
SYSADCCHANNEL	equ	40
SYSADCINPUT	equ	41
SYSADCPINS	equ	42
SYSADCRESULT	equ	43
SYSADCRESULT_H	equ	44
SYSADCRIGHT	equ	45
SYSADCSELECT	equ	46
SysArrayTemp1	equ	47
SYSCALCTEMPA	equ	48
SYSCALCTEMPA_H	equ	49
SYSCALCTEMPB	equ	50
SYSCALCTEMPB_H	equ	51
SYSCALCTEMPX	equ	52
SYSCALCTEMPX_H	equ	53
SysDivLoop	equ	54
SYSDIVMULTA	equ	55
SYSDIVMULTA_H	equ	56
SYSDIVMULTB	equ	57
SYSDIVMULTB_H	equ	58
SYSDIVMULTX	equ	59
SYSDIVMULTX_H	equ	60
SYSNUMBERCHAR	equ	61
SYSNUMBERDIGIT	equ	62
SYSNUMBERLENGTH	equ	63
SYSNUMBERPOWER	equ	64
SYSNUMBERPOWER_H	equ	65
SYSNUMBERVALUE	equ	66
SYSNUMBERVALUE_H	equ	67
SYSSERIALBYTE	equ	68
SYSSERIALINDEX	equ	69
SYSSERIALLENGTH	equ	70
SYSSERIALMODE	equ	71
SYSSERIALRATE	equ	72
SYSSERIALVALUE	equ	73
SYSSERIALVALUE_H	equ	74
SysSYSSERIALTEXTHandler	equ	75
SysSYSSERIALTEXTHandler_H	equ	76
SysTemp1	equ	77
SysTemp1_H	equ	78
SysTemp2	equ	79
SysWaitTempMS	equ	80
SysWaitTempS	equ	81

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
;thermometer.bas:9: SerialStart 9600
	movlw	25
	movwf	SYSSERIALRATE
	movlw	36
	movwf	SYSSERIALMODE
	call	SYSSERIALSTART 
;thermometer.bas:10: DO
SysDoLoop_S1		
;thermometer.bas:11: ADCRead10 0, READING
	clrf	SYSADCCHANNEL
	movf	READING,W
	movwf	SYSADCRESULT
	movf	READING_H,W
	movwf	SYSADCRESULT_H
	call	ADCREAD10 
	movf	SYSADCRESULT,W
	movwf	READING
	movf	SYSADCRESULT_H,W
	movwf	READING_H
;thermometer.bas:12: CELSIUS = READING * 49 / 100
	movf	READING,W
	movwf	SYSCALCTEMPA
	movlw	49
	movwf	SYSCALCTEMPB
	movf	READING_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	CELSIUS_H
	movf	SYSCALCTEMPA,W
	movwf	CELSIUS
;thermometer.bas:13: SerialPrint "Temperature: "
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	14
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	219
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
;thermometer.bas:14: SerialPrintNumber CELSIUS
	movf	CELSIUS,W
	movwf	SYSSERIALVALUE
	movf	CELSIUS_H,W
	movwf	SYSSERIALVALUE_H
	call	SERIALPRINTNUMBER 
;thermometer.bas:15: SerialPrint " C"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString2		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	3
	btfss	STATUS, Z
	goto	SysReadString2
	movlw	219
	movwf	SysSYSSERIALTEXTHandler
	bsf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
;thermometer.bas:16: SerialNewLine
	call	SERIALNEWLINE
;thermometer.bas:17: WAIT 1 s
	movlw	1
	movwf	SysWaitTempS
	call	Delay_S
;thermometer.bas:18: LOOP
	goto	SysDoLoop_S1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup1		
	movlw	high SysStringTable1
	movwf	PCLATH
	movlw	low SysStringTable1
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable1		
	retlw	13
	retlw	84	;T
	retlw	101	;e
	retlw	109	;m
	retlw	112	;p
	retlw	101	;e
	retlw	114	;r
	retlw	97	;a
	retlw	116	;t
	retlw	117	;u
	retlw	114	;r
	retlw	101	;e
	retlw	58	;
	retlw	32	; 
	return	
		
StringLookup2		
	movlw	high SysStringTable2
	movwf	PCLATH
	movlw	low SysStringTable2
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable2		
	retlw	2
	retlw	32	; 
	retlw	67	;C
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;adc.h:69: SUB ADCRead10(SysADCChannel, SysADCResult AS WORD)
ADCREAD10		
;adc.h:70: SysADCConvert SysADCChannel, 128
	movf	SYSADCCHANNEL,W
	movwf	SYSADCINPUT
	movlw	128
	movwf	SYSADCRIGHT
	call	SYSADCCONVERT 
;adc.h:72: SysADCResult = ADRESL
	banksel	ADRESL
	movf	ADRESL,W
	banksel	SYSADCRESULT
	movwf	SYSADCRESULT
	clrw	
	movwf	SYSADCRESULT_H
;adc.h:73: SysADCResult_H = ADRESH
	movf	ADRESH,W
	movwf	SYSADCRESULT_H
	return	
		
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
		
Delay_S		
DS_START		
	movlw	10
	movwf	DELAYTEMP4
DS_OUTER		
	movlw	100
	movwf	SysWaitTempMS
	call	Delay_MS
	decfsz	DELAYTEMP4, F
	goto	DS_OUTER
	decfsz	SysWaitTempS, F
	goto	DS_START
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
	movlw	212
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	return	
		
;********************************************************************************
		
;serial.h:105: SUB SerialNewLine
SERIALNEWLINE		
;serial.h:106: SerialSend 13
	movlw	13
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
;serial.h:107: SerialSend 10
	movlw	10
	movwf	SYSSERIALBYTE
	call	SERIALSEND 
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
SysDoLoop_S2		
	movf	SYSSERIALLENGTH,W
	subwf	SYSSERIALINDEX,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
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
	goto	SysDoLoop_S2
SysDoLoop_E2		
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
	movlw	212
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
		
;adc.h:133: SUB SysADCAnalog
SYSADCANALOG		
	return	
		
;********************************************************************************
		
;adc.h:76: SUB SysADCConvert(#NR SysADCInput, SysADCRight)
SYSADCCONVERT		
;adc.h:81: SysADCSelect = SysADCInput + SysADCInput
	movf	SYSADCINPUT,W
	addwf	SYSADCINPUT,W
	movwf	SYSADCSELECT
;adc.h:82: SysADCSelect = SysADCSelect + SysADCSelect
	movf	SYSADCSELECT,W
	addwf	SYSADCSELECT,F
;adc.h:84: SysADCSelect = SysADCSelect + SysADCSelect
	movf	SYSADCSELECT,W
	addwf	SYSADCSELECT,F
;adc.h:85: SysADCPins = 0
	clrf	SYSADCPINS
;adc.h:86: IF SysADCInput = 0 THEN SysADCPins = 14
	movf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	14
	movwf	SYSADCPINS
ENDIF1		
;adc.h:87: IF SysADCInput = 1 THEN SysADCPins = 4
	movlw	1
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	4
	movwf	SYSADCPINS
ENDIF2		
;adc.h:88: IF SysADCInput = 3 THEN SysADCPins = 4
	movlw	3
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	4
	movwf	SYSADCPINS
ENDIF3		
;adc.h:89: IF SysADCInput = 2 THEN SysADCPins = 2
	movlw	2
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF4
	movlw	2
	movwf	SYSADCPINS
ENDIF4		
;adc.h:90: IF SysADCInput = 4 THEN SysADCPins = 2
	movlw	4
	subwf	SYSADCINPUT,W
	btfss	STATUS, Z
	goto	ENDIF5
	movlw	2
	movwf	SYSADCPINS
ENDIF5		
;adc.h:91: ADCON1 = SysADCPins + SysADCRight + SysADCCon1Clock
	movf	SYSADCRIGHT,W
	addwf	SYSADCPINS,W
	movwf	SysTemp1
	movlw	0
	addwf	SysTemp1,W
	banksel	ADCON1
	movwf	ADCON1
;adc.h:92: ADCON0 = SysADCSelect + SysADCCon0Clock + 1
	movlw	64
	banksel	SYSADCSELECT
	addwf	SYSADCSELECT,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	ADCON0
;adc.h:116: WAIT 20 us
	movlw	6
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
;adc.h:117: bsf ADCON0,SysADCGoBit
	bsf	ADCON0,2
SYSADCCONVERTING		
;adc.h:119: btfsc ADCON0,SysADCGoBit
	btfsc	ADCON0,2
	goto	SYSADCCONVERTING
	return	
		
;********************************************************************************
		
;adc.h:123: SUB SysADCHighPins
SYSADCHIGHPINS		
	return	
		
;********************************************************************************
		
;math.h:98: SUB SysDivSub16
SYSDIVSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSDIV16STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,0
	btfss	STATUS,2
	goto	SYSDIV16FITS
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
	bsf	STATUS,0
SYSDIV16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	return	
		
;********************************************************************************
		
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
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
	decfsz	SysDivLoop,1
	goto	SYSMULT16STEP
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
	goto	ENDIF6
;digits.h:70: IF SysNumberLength = 0 THEN EXIT SUB
	movf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;digits.h:71: END IF
ENDIF6		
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
	goto	ENDIF7
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF7		
;digits.h:121: SysNumberLength = SysNumberLength + 1
	incf	SYSNUMBERLENGTH,F
;digits.h:122: NumberText(SysNumberLength) = SysNumberChar
	movf	SYSNUMBERCHAR,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	212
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
