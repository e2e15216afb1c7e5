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
K	equ	32
LAST	equ	33
SOFTSERIALRECEIVE	equ	34
SYSHEXDIGIT	equ	35
SYSHEXSKIP	equ	36
SYSHEXVALUE	equ	37
SYSHEXVALUE_H	equ	38
SYSHEXWIDTH	equ	39
SYSNUMBERCHAR	equ	40
SYSNUMBERDIGIT	equ	41
SYSNUMBERLENGTH	equ	42
SYSNUMBERPOWER	equ	43
SYSNUMBERPOWER_H	equ	44
SYSNUMBERVALUE	equ	45
SYSNUMBERVALUE_H	equ	46
SYSSOFTBITS	equ	47
SYSSOFTBYTE	equ	48
SYSSOFTCOUNT	equ	49
SYSSOFTHEXVALUE	equ	50
SYSSOFTHEXVALUE_H	equ	51
SYSSOFTINDEX	equ	52
SYSSOFTLENGTH	equ	53
SYSSOFTVALUE	equ	54
SYSSOFTVALUE_H	equ	55
SYSSOFTWIDTH	equ	56
SysSYSSOFTTEXTHandler	equ	57
SysSYSSOFTTEXTHandler_H	equ	58
SysTemp1	equ	59

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:12: SoftSerialSend 72
	movlw	72
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:13: SoftSerialSend 105
	movlw	105
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:14: SoftSerialSend 32
	movlw	32
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:15: SoftSerialPrintNumber 1234
	movlw	4
	movwf	SYSSOFTVALUE_H
	movlw	210
	movwf	SYSSOFTVALUE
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
	movlw	233
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
;softserial.h:585: SoftSerialPrint NumberText()
	movlw	233
	movwf	SysSYSSOFTTEXTHandler
	bcf	SysSYSSOFTTEXTHandler_H,0
	call	SOFTSERIALPRINT 
;prog.bas:16: SoftSerialSend 32
	movlw	32
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:17: SoftSerialPrintHex 15, 2
	clrf	SYSSOFTHEXVALUE_H
	movlw	15
	movwf	SYSSOFTHEXVALUE
	movlw	2
	movwf	SYSSOFTWIDTH
;SOFTSERIALPRINTHEX stands here, in place of its only call:
;softserial.h:588: SUB SoftSerialPrintHex(#NR SysSoftHexValue AS WORD, SysSoftWidth)
SOFTSERIALPRINTHEX		
;softserial.h:589: NumberToHex SysSoftHexValue, SysSoftWidth
	movf	SYSSOFTHEXVALUE,W
	movwf	SYSHEXVALUE
	movf	SYSSOFTHEXVALUE_H,W
	movwf	SYSHEXVALUE_H
	movf	SYSSOFTWIDTH,W
	movwf	SYSHEXWIDTH
;NUMBERTOHEX stands here, in place of its only call:
;digits.h:75: SUB NumberToHex(#NR SysHexValue AS WORD, SysHexWidth)
NUMBERTOHEX		
;digits.h:78: SysNumberLength = 0
	clrf	SYSNUMBERLENGTH
;digits.h:79: IF SysHexWidth > 4 THEN SysHexWidth = 0
	movf	SYSHEXWIDTH,W
	sublw	4
	btfss	STATUS, C
	clrf	SYSHEXWIDTH
;digits.h:80: IF SysHexWidth = 0 THEN SysHexWidth = 4
	movf	SYSHEXWIDTH,W
	btfss	STATUS, Z
	goto	ENDIF5
	movlw	4
	movwf	SYSHEXWIDTH
ENDIF5		
;digits.h:81: SysHexSkip = 4 - SysHexWidth
	movlw	4
	movwf	SysTemp1
	movf	SYSHEXWIDTH,W
	subwf	SysTemp1,W
	movwf	SYSHEXSKIP
SYSHEXSKIPDIGIT		
	movf	SYSHEXSKIP,1
	btfsc	STATUS,2
	goto	SYSHEXNEXTDIGIT
;digits.h:86: SysHexDigitUp
	call	SYSHEXDIGITUP
	decf	SYSHEXSKIP,1
	goto	SYSHEXSKIPDIGIT
SYSHEXNEXTDIGIT		
	swapf	SYSHEXVALUE_H,0
	andlw	15
	movwf	SYSHEXDIGIT
;digits.h:93: SysNumberPut SysHexDigit
	movf	SYSHEXDIGIT,W
	movwf	SYSNUMBERCHAR
	call	SYSNUMBERPUT 
;digits.h:94: SysHexDigitUp
	call	SYSHEXDIGITUP
	decfsz	SYSHEXWIDTH,1
	goto	SYSHEXNEXTDIGIT
;digits.h:97: NumberText(0) = SysNumberLength
	movlw	233
	movwf	FSR
	movf	SYSNUMBERLENGTH,W
	movwf	INDF
;softserial.h:590: SoftSerialPrint NumberText()
	movlw	233
	movwf	SysSYSSOFTTEXTHandler
	bcf	SysSYSSOFTTEXTHandler_H,0
	call	SOFTSERIALPRINT 
;prog.bas:18: SoftSerialNewLine
;SOFTSERIALNEWLINE stands here, in place of its only call:
;softserial.h:593: SUB SoftSerialNewLine
SOFTSERIALNEWLINE		
;softserial.h:594: SoftSerialSend 13
	movlw	13
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;softserial.h:595: SoftSerialSend 10
	movlw	10
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:19: FOR K = 1 TO 3
	clrf	K
SysForLoop1		
	incf	K,F
;prog.bas:20: LAST = SoftSerialReceive
;FN_SOFTSERIALRECEIVE stands here, in place of its only call:
;softserial.h:421: FUNCTION SoftSerialReceive
FN_SOFTSERIALRECEIVE		
;softserial.h:422: DIR SoftSerialIn IN
	banksel	TRISB
	bsf	TRISB,1
;softserial.h:423: SysSoftBits = 8
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
SYSSOFTRECEIVEWAIT		
;softserial.h:425: IF SoftSerialIn ON THEN GOTO SysSoftReceiveWait
	btfsc	PORTB,1
	goto	SYSSOFTRECEIVEWAIT
;softserial.h:426: movlw SysSoftReceiveHalfCount
	movlw	18
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEHALFDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEHALFDELAY
SYSSOFTRECEIVENEXT		
;softserial.h:496: movlw SysSoftReceiveBitCount
	movlw	32
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEBITDELAY
	bcf	STATUS,0
;softserial.h:566: IF SoftSerialIn ON THEN SET STATUS.0 ON
	btfsc	PORTB,1
	bsf	STATUS,0
	rrf	SYSSOFTBYTE,1
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTRECEIVENEXT
	movf	SYSSOFTBYTE,0
	movwf	SOFTSERIALRECEIVE
;prog.bas:20: LAST = SoftSerialReceive
	movf	SOFTSERIALRECEIVE,W
	movwf	LAST
;prog.bas:21: SoftSerialSend 91
	movlw	91
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:22: SoftSerialSend LAST + 1
	movlw	1
	addwf	LAST,W
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:23: SoftSerialSend 93
	movlw	93
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:24: NEXT
	movlw	3
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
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
	bsf	PORTB,0
;softserial.h:189: DIR SoftSerialOut OUT
	banksel	TRISB
	bcf	TRISB,0
;softserial.h:190: SysSoftBits = 8
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
;softserial.h:191: SET SoftSerialOut OFF
	bcf	PORTB,0
;softserial.h:192: movlw SysSoftSendStartCount
	movlw	32
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTARTDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTARTDELAY
	nop	
	nop	
SYSSOFTSENDNEXT		
	rrf	SYSSOFTBYTE,1
	btfsc	STATUS,0
	goto	SYSSOFTSENDONE
	nop	
;softserial.h:266: SET SoftSerialOut OFF
	bcf	PORTB,0
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDONE		
;softserial.h:269: SET SoftSerialOut ON
	bsf	PORTB,0
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDEDGED		
;softserial.h:272: movlw SysSoftSendBitCount
	movlw	31
	movwf	SYSSOFTCOUNT
SYSSOFTSENDBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDBITDELAY
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTSENDNEXT
	nop	
	goto	SYSSOFTSENDPAD
SYSSOFTSENDPAD		
	goto	SYSSOFTSENDSTOP
SYSSOFTSENDSTOP		
;softserial.h:349: SET SoftSerialOut ON
	bsf	PORTB,0
;softserial.h:350: movlw SysSoftSendStopCount
	movlw	34
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTOPDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTOPDELAY
	nop	
	return	
		
;********************************************************************************
		
;digits.h:100: SUB SysHexDigitUp
SYSHEXDIGITUP		
	swapf	SYSHEXVALUE_H,0
	andlw	240
	movwf	SYSHEXVALUE_H
	swapf	SYSHEXVALUE,0
	andlw	15
	iorwf	SYSHEXVALUE_H,1
	swapf	SYSHEXVALUE,0
	andlw	240
	movwf	SYSHEXVALUE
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
	goto	ENDIF7
	movlw	7
	addwf	SYSNUMBERCHAR,F
ENDIF7		
;digits.h:121: SysNumberLength = SysNumberLength + 1
	incf	SYSNUMBERLENGTH,F
;digits.h:122: NumberText(SysNumberLength) = SysNumberChar
	movf	SYSNUMBERLENGTH,W
	addlw	233
	movwf	FSR
	movf	SYSNUMBERCHAR,W
	movwf	INDF
	return	
		
;********************************************************************************

 END
