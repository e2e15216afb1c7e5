;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
BIG	equ	12
BIG_H	equ	13
GOT	equ	14
SOFTSERIALRECEIVE	equ	15
StringPointer	equ	16
SYSNUMBERCHAR	equ	17
SYSNUMBERDIGIT	equ	18
SYSNUMBERLENGTH	equ	19
SYSNUMBERPOWER	equ	20
SYSNUMBERPOWER_H	equ	21
SYSNUMBERVALUE	equ	22
SYSNUMBERVALUE_H	equ	23
SYSSOFTBITS	equ	24
SYSSOFTBYTE	equ	25
SYSSOFTCOUNT	equ	26
SYSSOFTINDEX	equ	27
SYSSOFTLENGTH	equ	28
SYSSOFTVALUE	equ	29
SYSSOFTVALUE_H	equ	30
SysSYSSOFTTEXTHandler	equ	31
SysSYSSOFTTEXTHandler_H	equ	32

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:13: GOT = SoftSerialReceive
;FN_SOFTSERIALRECEIVE stands here, in place of its only call:
;softserial.h:421: FUNCTION SoftSerialReceive
FN_SOFTSERIALRECEIVE		
;softserial.h:422: DIR SoftSerialIn IN
	banksel	TRISA
	bsf	TRISA,3
;softserial.h:423: SysSoftBits = 8
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
SYSSOFTRECEIVEWAIT		
;softserial.h:425: IF SoftSerialIn ON THEN GOTO SysSoftReceiveWait
	btfsc	PORTA,3
	goto	SYSSOFTRECEIVEWAIT
;softserial.h:426: movlw SysSoftReceiveHalfCount
	movlw	9
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEHALFDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEHALFDELAY
	nop	
SYSSOFTRECEIVENEXT		
;softserial.h:496: movlw SysSoftReceiveBitCount
	movlw	14
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEBITDELAY
	nop	
	nop	
	bcf	STATUS,0
;softserial.h:566: IF SoftSerialIn ON THEN SET STATUS.0 ON
	btfsc	PORTA,3
	bsf	STATUS,0
	rrf	SYSSOFTBYTE,1
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTRECEIVENEXT
	movf	SYSSOFTBYTE,0
	movwf	SOFTSERIALRECEIVE
;prog.bas:13: GOT = SoftSerialReceive
	movwf	GOT
;prog.bas:15: BIG = 65535
	movlw	255
	movwf	BIG_H
	movwf	BIG
;prog.bas:16: SoftSerialPrintNumber BIG
	movwf	SYSSOFTVALUE
	movf	BIG_H,W
	movwf	SYSSOFTVALUE_H
;SOFTSERIALPRINTNUMBER stands here, in place of its only call:
;softserial.h:583: SUB SoftSerialPrintNumber(#NR SysSoftValue AS WORD)
SOFTSERIALPRINTNUMBER		
;softserial.h:584: NumberToText SysSoftValue
	movf	SYSSOFTVALUE,W
	movwf	SYSNUMBERVALUE
	movf	SYSSOFTVALUE_H,W
	movwf	SYSNUMBERVALUE_H
;NUMBERTOTEXT stands here, in place of its only call:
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
	movlw	52
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
;softserial.h:585: SoftSerialPrint NumberText()
	movlw	52
	movwf	SysSYSSOFTTEXTHandler
	bcf	SysSYSSOFTTEXTHandler_H,0
	call	SOFTSERIALPRINT 
;prog.bas:17: SoftSerialPrint " Z="
	movlw	59
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	59
	movwf	SysSYSSOFTTEXTHandler
	bcf	SysSYSSOFTTEXTHandler_H,0
	call	SOFTSERIALPRINT 
;prog.bas:18: SoftSerialSend GOT
	movf	GOT,W
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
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
	retlw	3
	retlw	32	; 
	retlw	90	;Z
	retlw	61	;=
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		
;softserial.h:574: SUB SoftSerialPrint(SysSoftText())
SOFTSERIALPRINT		
;softserial.h:575: SysSoftLength = SysSoftText(0)
	movlw	0
	addwf	SysSYSSOFTTEXTHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	SYSSOFTLENGTH
;softserial.h:576: SysSoftIndex = 0
	clrf	SYSSOFTINDEX
;softserial.h:577: DO WHILE SysSoftIndex < SysSoftLength
SysDoLoop_S1		
	movf	SYSSOFTLENGTH,W
	subwf	SYSSOFTINDEX,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;softserial.h:578: SysSoftIndex = SysSoftIndex + 1
	incf	SYSSOFTINDEX,F
;softserial.h:579: SoftSerialSend SysSoftText(SysSoftIndex)
	movf	SYSSOFTINDEX,W
	addwf	SysSYSSOFTTEXTHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;softserial.h:580: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
	return	
		
;********************************************************************************
		
		
;softserial.h:187: SUB SoftSerialSend(#NR SysSoftByte)
SOFTSERIALSEND		
;softserial.h:188: SET SoftSerialOut ON
	bsf	PORTA,2
;softserial.h:189: DIR SoftSerialOut OUT
	banksel	TRISA
	bcf	TRISA,2
;softserial.h:190: SysSoftBits = 8
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
;softserial.h:191: SET SoftSerialOut OFF
	bcf	PORTA,2
;softserial.h:192: movlw SysSoftSendStartCount
	movlw	15
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTARTDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTARTDELAY
	nop	
SYSSOFTSENDNEXT		
	rrf	SYSSOFTBYTE,1
	btfsc	STATUS,0
	goto	SYSSOFTSENDONE
	nop	
;softserial.h:266: SET SoftSerialOut OFF
	bcf	PORTA,2
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDONE		
;softserial.h:269: SET SoftSerialOut ON
	bsf	PORTA,2
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDEDGED		
;softserial.h:272: movlw SysSoftSendBitCount
	movlw	13
	movwf	SYSSOFTCOUNT
SYSSOFTSENDBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDBITDELAY
	nop	
	nop	
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTSENDNEXT
	nop	
	goto	SYSSOFTSENDPAD
SYSSOFTSENDPAD		
	goto	SYSSOFTSENDSTOP
SYSSOFTSENDSTOP		
;softserial.h:349: SET SoftSerialOut ON
	bsf	PORTA,2
;softserial.h:350: movlw SysSoftSendStopCount
	movlw	17
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTOPDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTOPDELAY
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
	goto	ENDIF3
;digits.h:70: IF SysNumberLength = 0 THEN EXIT SUB
	movf	SYSNUMBERLENGTH,W
	btfsc	STATUS, Z
	return	
;digits.h:71: END IF
ENDIF3		
;digits.h:72: SysNumberPut SysNumberDigit
	movf	SYSNUMBERDIGIT,W
	movwf	SYSNUMBERCHAR
	goto	SYSNUMBERPUT
		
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
	goto	ENDIF4
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF4		
;digits.h:121: SysNumberLength = SysNumberLength + 1
	incf	SYSNUMBERLENGTH,F
;digits.h:122: NumberText(SysNumberLength) = SysNumberChar
	movf	SYSNUMBERLENGTH,W
	addlw	52
	movwf	FSR
	movf	SYSNUMBERCHAR,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
