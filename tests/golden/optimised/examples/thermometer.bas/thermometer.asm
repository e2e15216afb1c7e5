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
DELAYTEMP4	equ	35
READING	equ	36
READING_H	equ	37
StringPointer	equ	38
SYSADCCHANNEL	equ	39
SYSADCINPUT	equ	40
SYSADCPINS	equ	41
SYSADCRESULT	equ	42
SYSADCRESULT_H	equ	43
SYSADCRIGHT	equ	44
SYSADCSELECT	equ	45
SYSCALCTEMPA	equ	46
SYSCALCTEMPA_H	equ	47
SYSCALCTEMPB	equ	48
SYSCALCTEMPB_H	equ	49
SYSCALCTEMPX	equ	50
SYSCALCTEMPX_H	equ	51
SysDivLoop	equ	52
SYSSERIALBYTE	equ	53
SYSSERIALDIGIT	equ	54
SYSSERIALINDEX	equ	55
SYSSERIALLENGTH	equ	56
SYSSERIALPOWER	equ	57
SYSSERIALPOWER_H	equ	58
SYSSERIALSTARTED	equ	59
SYSSERIALVALUE	equ	60
SYSSERIALVALUE_H	equ	61
SysSYSSERIALTEXTHandler	equ	62
SysSYSSERIALTEXTHandler_H	equ	63
SysTemp1	equ	64
SysTemp1_H	equ	65
SysWaitTempMS	equ	66
SysWaitTempS	equ	67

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

;********************************************************************************

;Start of the main program
;thermometer.bas:9: SerialStart 9600
	bcf	TRISC,6
	bsf	TRISC,7
	movlw	25
	movwf	SPBRG
	movlw	36
	movwf	TXSTA
	movlw	144
	bcf	STATUS,RP0
	movwf	RCSTA
;thermometer.bas:10: DO
SysDoLoop_S1		
;thermometer.bas:11: ADCRead10 0, READING
	clrf	SYSADCCHANNEL
	movf	READING,W
	movwf	SYSADCRESULT
	movf	READING_H,W
	movwf	SYSADCRESULT_H
;ADCREAD10 stands here, in place of its only call:
;adc.h:69: SUB ADCRead10(SysADCChannel, SysADCResult AS WORD)
ADCREAD10		
;adc.h:70: SysADCConvert SysADCChannel, 128
	movf	SYSADCCHANNEL,W
	movwf	SYSADCINPUT
	movlw	128
	movwf	SYSADCRIGHT
;SYSADCCONVERT stands here, in place of its only call:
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
	decf	SYSADCINPUT,W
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
;thermometer.bas:11: ADCRead10 0, READING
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
;SYSMULTSUB16 stands here, in place of its only call:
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
;thermometer.bas:12: CELSIUS = READING * 49 / 100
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
;SYSDIVSUB16 stands here, in place of its only call:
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
;thermometer.bas:12: CELSIUS = READING * 49 / 100
	movf	SYSCALCTEMPA_H,W
	movwf	CELSIUS_H
	movf	SYSCALCTEMPA,W
	movwf	CELSIUS
;thermometer.bas:13: SerialPrint "Temperature: "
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
	bcf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
;thermometer.bas:14: SerialPrintNumber CELSIUS
	movf	CELSIUS,W
	movwf	SYSSERIALVALUE
	movf	CELSIUS_H,W
	movwf	SYSSERIALVALUE_H
	call	SYSSERIALPRINTWORD 
;thermometer.bas:15: SerialPrint " C"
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
	bcf	SysSYSSERIALTEXTHandler_H,0
	call	SERIALPRINT 
;thermometer.bas:16: SerialNewLine
	call	SYSSERIALNEWLINE
;thermometer.bas:17: WAIT 1 s
	movlw	1
	movwf	SysWaitTempS
;Delay_S stands here, in place of its only call:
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
	movwf	PCL
SysStringTable2		
	retlw	2
	retlw	32	; 
	retlw	67	;C
	return	
		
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
		
		
;serial.h:86: SUB SerialPrint(SysSerialText())
SERIALPRINT		
;serial.h:87: SysSerialLength = SysSerialText(0)
	movlw	0
	addwf	SysSYSSERIALTEXTHandler,W
	movwf	FSR
	movf	INDF,W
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
	movf	INDF,W
	movwf	SYSSERIALBYTE
;SERIALSEND stands here, in place of its only call:
;serial.h:53: SUB SerialSend(#NR SysSerialByte)
SERIALSEND		
SYSSERIALSENDWAIT		
	btfss	PIR1,4
	goto	SYSSERIALSENDWAIT
	movf	SYSSERIALBYTE,0
	movwf	TXREG
;serial.h:92: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
	return	
		
;********************************************************************************
		
		
		
		
		
;serial.h:164: SUB SysSerialNewLine
SYSSERIALNEWLINE		
	movlw	13
;serial.h:167: SysSerialSendW
	call	SYSSERIALSENDW
	movlw	10
	goto	SYSSERIALSENDW
		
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
	goto	SYSSERIALSENDW
		
;********************************************************************************
		
;serial.h:172: SUB SysSerialSendW
SYSSERIALSENDW		
SYSSERIALSENDWWAIT		
	btfss	PIR1,4
	goto	SYSSERIALSENDWWAIT
	movwf	TXREG
	return	
		
;********************************************************************************

 END
