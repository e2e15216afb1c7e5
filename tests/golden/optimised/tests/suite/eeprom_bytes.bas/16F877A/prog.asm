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
AGAIN	equ	32
EEPROMREAD	equ	33
FIRST	equ	34
K	equ	35
SUM	equ	36
SysCalcTempA	equ	37
SysCalcTempB	equ	38
SysCalcTempX	equ	39
SYSEEPROMADDRESS	equ	40
SYSEEPROMINTCON	equ	41
SYSEEPROMVALUE	equ	42
SysTemp1	equ	43
TOP	equ	44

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

;********************************************************************************

;Start of the main program
;prog.bas:10: FOR K = 0 TO 9
	movlw	255
	movwf	K
SysForLoop1		
	incf	K,F
;prog.bas:11: EEPROMWrite K + 3, K * 7 + 1
	movlw	3
	addwf	K,W
	movwf	SYSEEPROMADDRESS
	movf	K,W
	movwf	SysCalcTempA
	movlw	7
	movwf	SysCalcTempB
;SYSMULTSUBLOOP stands here, in place of its only call:
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SysCalcTempX
SYSMULTLOOPSTEP		
	movf	SysCalcTempA,0
	bcf	STATUS,0
	rrf	SysCalcTempB,1
	btfsc	STATUS,0
	addwf	SysCalcTempX,1
	addwf	SysCalcTempA,1
	movf	SysCalcTempB,1
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
;prog.bas:11: EEPROMWrite K + 3, K * 7 + 1
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
;prog.bas:12: NEXT
	movlw	9
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:13: EEPROMWrite 63, 0xA5
	movlw	63
	movwf	SYSEEPROMADDRESS
	movlw	0XA5
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
;prog.bas:14: EEPROMWrite 20, 8
	movlw	20
	movwf	SYSEEPROMADDRESS
	movlw	8
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
;prog.bas:15: EEPROMWrite 20, 9
	movlw	20
	movwf	SYSEEPROMADDRESS
	movlw	9
	movwf	SYSEEPROMVALUE
	call	EEPROMWRITE 
;prog.bas:16: SUM = 0
	clrf	SUM
;prog.bas:17: FOR K = 0 TO 9
	movlw	255
	movwf	K
SysForLoop2		
	incf	K,F
;prog.bas:18: SUM = SUM + EEPROMRead(K + 3)
	movlw	3
	addwf	K,W
	movwf	SYSEEPROMADDRESS
	call	FN_EEPROMREAD
	movf	EEPROMREAD,W
	addwf	SUM,F
;prog.bas:19: NEXT
	movlw	9
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:20: TOP = EEPROMRead(63)
	movlw	63
	movwf	SYSEEPROMADDRESS
	call	FN_EEPROMREAD
	movf	EEPROMREAD,W
	movwf	TOP
;prog.bas:21: FIRST = EEPROMRead(3)
	movlw	3
	movwf	SYSEEPROMADDRESS
	call	FN_EEPROMREAD
	movf	EEPROMREAD,W
	movwf	FIRST
;prog.bas:22: AGAIN = EEPROMRead(20)
	movlw	20
	movwf	SYSEEPROMADDRESS
	call	FN_EEPROMREAD
	movf	EEPROMREAD,W
	movwf	AGAIN
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;eeprom.h:17: SUB EEPROMWrite(#NR SysEEPROMAddress, SysEEPROMValue)
EEPROMWRITE		
;eeprom.h:18: EEADR = SysEEPROMAddress
	movf	SYSEEPROMADDRESS,W
	banksel	EEADR
	movwf	EEADR
;eeprom.h:19: EEDATA = SysEEPROMValue
	banksel	SYSEEPROMVALUE
	movf	SYSEEPROMVALUE,W
	banksel	EEDATA
	movwf	EEDATA
;eeprom.h:20: movf INTCON,0
	banksel	INTCON
	movf	INTCON,0
	movwf	SYSEEPROMINTCON
	bcf	INTCON,7
;eeprom.h:23: bcf EECON1,7
	banksel	EECON1
	bcf	EECON1,7
	bsf	EECON1,2
	movlw	85
	movwf	EECON2
	movlw	170
	movwf	EECON2
	bsf	EECON1,1
	bcf	EECON1,2
SYSEEPROMWRITING		
	btfsc	EECON1,1
	goto	SYSEEPROMWRITING
;eeprom.h:34: btfsc SysEEPROMIntcon,7
	banksel	SYSEEPROMINTCON
	btfsc	SYSEEPROMINTCON,7
	bsf	INTCON,7
	return	
		
;********************************************************************************
		
;eeprom.h:38: FUNCTION EEPROMRead(SysEEPROMAddress)
FN_EEPROMREAD		
;eeprom.h:39: EEADR = SysEEPROMAddress
	movf	SYSEEPROMADDRESS,W
	banksel	EEADR
	movwf	EEADR
;eeprom.h:40: bcf EECON1,7
	banksel	EECON1
	bcf	EECON1,7
	bsf	EECON1,0
;eeprom.h:42: movf EEDATA,0
	banksel	EEDATA
	movf	EEDATA,0
;eeprom.h:43: movwf EEPROMRead
	banksel	EEPROMREAD
	movwf	EEPROMREAD
	return	
		
;********************************************************************************
		

 END
