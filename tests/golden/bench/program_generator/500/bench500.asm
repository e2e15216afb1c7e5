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
AMOUNT	equ	32
COUNTER	equ	33
DELAYTEMP	equ	34
DELAYTEMP2	equ	35
EXTRA	equ	36
INDEX	equ	37
SCALED	equ	38
SCALED_H	equ	39
StringPointer	equ	40
SysArrayTemp1	equ	41
SYSCALCTEMPA	equ	42
SYSCALCTEMPA_H	equ	43
SYSCALCTEMPB	equ	44
SYSCALCTEMPB_H	equ	45
SYSCALCTEMPX	equ	46
SYSCALCTEMPX_H	equ	47
SysDivLoop	equ	48
SysIFTemp	equ	49
SysTemp1	equ	50
SysTemp1_H	equ	51
SysTemp2	equ	52
SysTemp2_H	equ	53
SysWaitTempMS	equ	54
TOTAL	equ	55
TOTAL_H	equ	56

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
;bench500.bas:7: DIR PORTB.0 OUT
	banksel	TRISB
	bcf	TRISB,0
;bench500.bas:8: DIR PORTB.1 OUT
	bcf	TRISB,1
;bench500.bas:10: COUNTER = COUNTER + 2
	movlw	2
	banksel	COUNTER
	addwf	COUNTER,F
;bench500.bas:11: TOTAL = TOTAL + COUNTER * 3
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:12: IF COUNTER > 3 THEN
	movlw	3
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF1
;bench500.bas:13: COUNTER = 0
	clrf	COUNTER
;bench500.bas:14: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:15: END IF
ENDIF1		
;bench500.bas:16: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop1		
	incf	INDEX,F
;bench500.bas:17: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:18: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop1
;bench500.bas:19: DO WHILE COUNTER < 3
SysDoLoop_S1		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;bench500.bas:20: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:21: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;bench500.bas:22: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:23: ADDTOTAL COUNTER, 2
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	2
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:24: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString1		
	bsf	PCLATH,3
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString1
;bench500.bas:25: SCALED = TOTAL / 3
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:26: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:28: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench500.bas:29: TOTAL = TOTAL + COUNTER * 4
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:30: IF COUNTER > 4 THEN
	movlw	4
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF3
;bench500.bas:31: COUNTER = 0
	clrf	COUNTER
;bench500.bas:32: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:33: END IF
ENDIF3		
;bench500.bas:34: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop2		
	incf	INDEX,F
;bench500.bas:35: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:36: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop2
;bench500.bas:37: DO WHILE COUNTER < 3
SysDoLoop_S2		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
;bench500.bas:38: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:39: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
;bench500.bas:40: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:41: ADDTOTAL COUNTER, 3
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	3
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:42: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString2		
	bsf	PCLATH,3
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString2
;bench500.bas:43: SCALED = TOTAL / 4
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:44: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:46: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench500.bas:47: TOTAL = TOTAL + COUNTER * 5
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:48: IF COUNTER > 5 THEN
	movlw	5
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF5
;bench500.bas:49: COUNTER = 0
	clrf	COUNTER
;bench500.bas:50: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:51: END IF
ENDIF5		
;bench500.bas:52: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop3		
	incf	INDEX,F
;bench500.bas:53: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:54: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop3
;bench500.bas:55: DO WHILE COUNTER < 3
SysDoLoop_S3		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E3
;bench500.bas:56: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:57: LOOP
	goto	SysDoLoop_S3
SysDoLoop_E3		
;bench500.bas:58: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:59: ADDTOTAL COUNTER, 4
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	4
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:60: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString3		
	bsf	PCLATH,3
	call	StringLookup3
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString3
;bench500.bas:61: SCALED = TOTAL / 2
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:62: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:64: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench500.bas:65: TOTAL = TOTAL + COUNTER * 6
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	6
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:66: IF COUNTER > 6 THEN
	movlw	6
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF7
;bench500.bas:67: COUNTER = 0
	clrf	COUNTER
;bench500.bas:68: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:69: END IF
ENDIF7		
;bench500.bas:70: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop4		
	incf	INDEX,F
;bench500.bas:71: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:72: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop4
;bench500.bas:73: DO WHILE COUNTER < 3
SysDoLoop_S4		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E4
;bench500.bas:74: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:75: LOOP
	goto	SysDoLoop_S4
SysDoLoop_E4		
;bench500.bas:76: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:77: ADDTOTAL COUNTER, 5
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	5
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:78: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString4		
	bsf	PCLATH,3
	call	StringLookup4
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString4
;bench500.bas:79: SCALED = TOTAL / 3
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:80: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:82: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench500.bas:83: TOTAL = TOTAL + COUNTER * 2
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:84: IF COUNTER > 7 THEN
	movlw	7
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF9
;bench500.bas:85: COUNTER = 0
	clrf	COUNTER
;bench500.bas:86: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:87: END IF
ENDIF9		
;bench500.bas:88: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop5		
	incf	INDEX,F
;bench500.bas:89: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:90: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop5
;bench500.bas:91: DO WHILE COUNTER < 3
SysDoLoop_S5		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E5
;bench500.bas:92: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:93: LOOP
	goto	SysDoLoop_S5
SysDoLoop_E5		
;bench500.bas:94: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:95: ADDTOTAL COUNTER, 6
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	6
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:96: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString5		
	bsf	PCLATH,3
	call	StringLookup5
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString5
;bench500.bas:97: SCALED = TOTAL / 4
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:98: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:100: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench500.bas:101: TOTAL = TOTAL + COUNTER * 3
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:102: IF COUNTER > 8 THEN
	movlw	8
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF11
;bench500.bas:103: COUNTER = 0
	clrf	COUNTER
;bench500.bas:104: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:105: END IF
ENDIF11		
;bench500.bas:106: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop6		
	incf	INDEX,F
;bench500.bas:107: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:108: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop6
;bench500.bas:109: DO WHILE COUNTER < 3
SysDoLoop_S6		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E6
;bench500.bas:110: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:111: LOOP
	goto	SysDoLoop_S6
SysDoLoop_E6		
;bench500.bas:112: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:113: ADDTOTAL COUNTER, 7
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	7
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:114: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString6		
	bsf	PCLATH,3
	call	StringLookup6
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString6
;bench500.bas:115: SCALED = TOTAL / 2
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:116: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:118: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:119: TOTAL = TOTAL + COUNTER * 4
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:120: IF COUNTER > 9 THEN
	movlw	9
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF13
;bench500.bas:121: COUNTER = 0
	clrf	COUNTER
;bench500.bas:122: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:123: END IF
ENDIF13		
;bench500.bas:124: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop7		
	incf	INDEX,F
;bench500.bas:125: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:126: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop7
;bench500.bas:127: DO WHILE COUNTER < 3
SysDoLoop_S7		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E7
;bench500.bas:128: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:129: LOOP
	goto	SysDoLoop_S7
SysDoLoop_E7		
;bench500.bas:130: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:131: ADDTOTAL COUNTER, 8
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	8
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:132: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString7		
	bsf	PCLATH,3
	call	StringLookup7
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString7
;bench500.bas:133: SCALED = TOTAL / 3
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:134: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:136: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench500.bas:137: TOTAL = TOTAL + COUNTER * 5
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:138: IF COUNTER > 10 THEN
	movlw	10
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF15
;bench500.bas:139: COUNTER = 0
	clrf	COUNTER
;bench500.bas:140: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:141: END IF
ENDIF15		
;bench500.bas:142: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop8		
	incf	INDEX,F
;bench500.bas:143: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:144: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop8
;bench500.bas:145: DO WHILE COUNTER < 3
SysDoLoop_S8		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E8
;bench500.bas:146: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:147: LOOP
	goto	SysDoLoop_S8
SysDoLoop_E8		
;bench500.bas:148: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:149: ADDTOTAL COUNTER, 9
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	9
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:150: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString8		
	bsf	PCLATH,3
	call	StringLookup8
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString8
;bench500.bas:151: SCALED = TOTAL / 4
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:152: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:154: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench500.bas:155: TOTAL = TOTAL + COUNTER * 6
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	6
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:156: IF COUNTER > 11 THEN
	movlw	11
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF17
;bench500.bas:157: COUNTER = 0
	clrf	COUNTER
;bench500.bas:158: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:159: END IF
ENDIF17		
;bench500.bas:160: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop9		
	incf	INDEX,F
;bench500.bas:161: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:162: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop9
;bench500.bas:163: DO WHILE COUNTER < 3
SysDoLoop_S9		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E9
;bench500.bas:164: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:165: LOOP
	goto	SysDoLoop_S9
SysDoLoop_E9		
;bench500.bas:166: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:167: ADDTOTAL COUNTER, 10
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	10
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:168: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString9		
	bsf	PCLATH,3
	call	StringLookup9
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString9
;bench500.bas:169: SCALED = TOTAL / 2
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:170: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:172: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench500.bas:173: TOTAL = TOTAL + COUNTER * 2
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:174: IF COUNTER > 12 THEN
	movlw	12
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF19
;bench500.bas:175: COUNTER = 0
	clrf	COUNTER
;bench500.bas:176: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:177: END IF
ENDIF19		
;bench500.bas:178: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop10		
	incf	INDEX,F
;bench500.bas:179: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:180: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop10
;bench500.bas:181: DO WHILE COUNTER < 3
SysDoLoop_S10		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E10
;bench500.bas:182: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:183: LOOP
	goto	SysDoLoop_S10
SysDoLoop_E10		
;bench500.bas:184: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:185: ADDTOTAL COUNTER, 11
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	11
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:186: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString10		
	bsf	PCLATH,3
	call	StringLookup10
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString10
;bench500.bas:187: SCALED = TOTAL / 3
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:188: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:190: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench500.bas:191: TOTAL = TOTAL + COUNTER * 3
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:192: IF COUNTER > 13 THEN
	movlw	13
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF21
;bench500.bas:193: COUNTER = 0
	clrf	COUNTER
;bench500.bas:194: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:195: END IF
ENDIF21		
;bench500.bas:196: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop11		
	incf	INDEX,F
;bench500.bas:197: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:198: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop11
;bench500.bas:199: DO WHILE COUNTER < 3
SysDoLoop_S11		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E11
;bench500.bas:200: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:201: LOOP
	goto	SysDoLoop_S11
SysDoLoop_E11		
;bench500.bas:202: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:203: ADDTOTAL COUNTER, 12
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	12
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:204: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString11		
	bsf	PCLATH,3
	call	StringLookup11
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString11
;bench500.bas:205: SCALED = TOTAL / 4
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:206: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:208: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench500.bas:209: TOTAL = TOTAL + COUNTER * 4
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:210: IF COUNTER > 14 THEN
	movlw	14
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF23
;bench500.bas:211: COUNTER = 0
	clrf	COUNTER
;bench500.bas:212: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:213: END IF
ENDIF23		
;bench500.bas:214: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop12		
	incf	INDEX,F
;bench500.bas:215: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:216: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop12
;bench500.bas:217: DO WHILE COUNTER < 3
SysDoLoop_S12		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E12
;bench500.bas:218: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:219: LOOP
	goto	SysDoLoop_S12
SysDoLoop_E12		
;bench500.bas:220: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:221: ADDTOTAL COUNTER, 13
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	13
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:222: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString12		
	bsf	PCLATH,3
	call	StringLookup12
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString12
;bench500.bas:223: SCALED = TOTAL / 2
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:224: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:226: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench500.bas:227: TOTAL = TOTAL + COUNTER * 5
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:228: IF COUNTER > 15 THEN
	movlw	15
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF25
;bench500.bas:229: COUNTER = 0
	clrf	COUNTER
;bench500.bas:230: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:231: END IF
ENDIF25		
;bench500.bas:232: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop13		
	incf	INDEX,F
;bench500.bas:233: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:234: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop13
;bench500.bas:235: DO WHILE COUNTER < 3
SysDoLoop_S13		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E13
;bench500.bas:236: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:237: LOOP
	goto	SysDoLoop_S13
SysDoLoop_E13		
;bench500.bas:238: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:239: ADDTOTAL COUNTER, 14
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	14
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:240: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString13		
	bsf	PCLATH,3
	call	StringLookup13
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString13
;bench500.bas:241: SCALED = TOTAL / 3
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:242: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:244: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:245: TOTAL = TOTAL + COUNTER * 6
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	6
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:246: IF COUNTER > 16 THEN
	movlw	16
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF27
;bench500.bas:247: COUNTER = 0
	clrf	COUNTER
;bench500.bas:248: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:249: END IF
ENDIF27		
;bench500.bas:250: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop14		
	incf	INDEX,F
;bench500.bas:251: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:252: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop14
;bench500.bas:253: DO WHILE COUNTER < 3
SysDoLoop_S14		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E14
;bench500.bas:254: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:255: LOOP
	goto	SysDoLoop_S14
SysDoLoop_E14		
;bench500.bas:256: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:257: ADDTOTAL COUNTER, 15
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	15
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:258: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString14		
	bsf	PCLATH,3
	call	StringLookup14
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString14
;bench500.bas:259: SCALED = TOTAL / 4
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:260: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:262: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench500.bas:263: TOTAL = TOTAL + COUNTER * 2
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:264: IF COUNTER > 17 THEN
	movlw	17
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF29
;bench500.bas:265: COUNTER = 0
	clrf	COUNTER
;bench500.bas:266: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:267: END IF
ENDIF29		
;bench500.bas:268: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop15		
	incf	INDEX,F
;bench500.bas:269: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:270: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop15
;bench500.bas:271: DO WHILE COUNTER < 3
SysDoLoop_S15		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E15
;bench500.bas:272: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:273: LOOP
	goto	SysDoLoop_S15
SysDoLoop_E15		
;bench500.bas:274: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:275: ADDTOTAL COUNTER, 16
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	16
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:276: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString15		
	bsf	PCLATH,3
	call	StringLookup15
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString15
;bench500.bas:277: SCALED = TOTAL / 2
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:278: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:280: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench500.bas:281: TOTAL = TOTAL + COUNTER * 3
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:282: IF COUNTER > 18 THEN
	movlw	18
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF31
;bench500.bas:283: COUNTER = 0
	clrf	COUNTER
;bench500.bas:284: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:285: END IF
ENDIF31		
;bench500.bas:286: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop16		
	incf	INDEX,F
;bench500.bas:287: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:288: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop16
;bench500.bas:289: DO WHILE COUNTER < 3
SysDoLoop_S16		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E16
;bench500.bas:290: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:291: LOOP
	goto	SysDoLoop_S16
SysDoLoop_E16		
;bench500.bas:292: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:293: ADDTOTAL COUNTER, 17
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	17
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:294: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString16		
	bsf	PCLATH,3
	call	StringLookup16
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString16
;bench500.bas:295: SCALED = TOTAL / 3
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:296: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:298: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench500.bas:299: TOTAL = TOTAL + COUNTER * 4
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:300: IF COUNTER > 19 THEN
	movlw	19
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF33
;bench500.bas:301: COUNTER = 0
	clrf	COUNTER
;bench500.bas:302: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:303: END IF
ENDIF33		
;bench500.bas:304: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop17		
	incf	INDEX,F
;bench500.bas:305: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:306: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop17
;bench500.bas:307: DO WHILE COUNTER < 3
SysDoLoop_S17		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E17
;bench500.bas:308: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:309: LOOP
	goto	SysDoLoop_S17
SysDoLoop_E17		
;bench500.bas:310: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:311: ADDTOTAL COUNTER, 18
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	18
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:312: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString17		
	bsf	PCLATH,3
	call	StringLookup17
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString17
;bench500.bas:313: SCALED = TOTAL / 4
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:314: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:316: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench500.bas:317: TOTAL = TOTAL + COUNTER * 5
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:318: IF COUNTER > 20 THEN
	movlw	20
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF35
;bench500.bas:319: COUNTER = 0
	clrf	COUNTER
;bench500.bas:320: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:321: END IF
ENDIF35		
;bench500.bas:322: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop18		
	incf	INDEX,F
;bench500.bas:323: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:324: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop18
;bench500.bas:325: DO WHILE COUNTER < 3
SysDoLoop_S18		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E18
;bench500.bas:326: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:327: LOOP
	goto	SysDoLoop_S18
SysDoLoop_E18		
;bench500.bas:328: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:329: ADDTOTAL COUNTER, 19
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	19
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:330: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString18		
	bsf	PCLATH,3
	call	StringLookup18
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString18
;bench500.bas:331: SCALED = TOTAL / 2
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:332: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:334: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench500.bas:335: TOTAL = TOTAL + COUNTER * 6
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	6
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:336: IF COUNTER > 21 THEN
	movlw	21
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF37
;bench500.bas:337: COUNTER = 0
	clrf	COUNTER
;bench500.bas:338: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:339: END IF
ENDIF37		
;bench500.bas:340: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop19		
	incf	INDEX,F
;bench500.bas:341: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:342: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop19
;bench500.bas:343: DO WHILE COUNTER < 3
SysDoLoop_S19		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E19
;bench500.bas:344: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:345: LOOP
	goto	SysDoLoop_S19
SysDoLoop_E19		
;bench500.bas:346: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:347: ADDTOTAL COUNTER, 20
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	20
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:348: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString19		
	bsf	PCLATH,3
	call	StringLookup19
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString19
;bench500.bas:349: SCALED = TOTAL / 3
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:350: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:352: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench500.bas:353: TOTAL = TOTAL + COUNTER * 2
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:354: IF COUNTER > 22 THEN
	movlw	22
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF39
;bench500.bas:355: COUNTER = 0
	clrf	COUNTER
;bench500.bas:356: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:357: END IF
ENDIF39		
;bench500.bas:358: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop20		
	incf	INDEX,F
;bench500.bas:359: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:360: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop20
;bench500.bas:361: DO WHILE COUNTER < 3
SysDoLoop_S20		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E20
;bench500.bas:362: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:363: LOOP
	goto	SysDoLoop_S20
SysDoLoop_E20		
;bench500.bas:364: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
;bench500.bas:365: ADDTOTAL COUNTER, 21
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	21
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:366: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
	bcf	PCLATH,3
SysReadString20		
	bsf	PCLATH,3
	call	StringLookup20
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	bcf	PCLATH,3
	btfss	STATUS, Z
	goto	SysReadString20
;bench500.bas:367: SCALED = TOTAL / 4
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bsf	PCLATH,3
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:368: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:370: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:371: TOTAL = TOTAL + COUNTER * 3
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:372: IF COUNTER > 23 THEN
	movlw	23
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF41
;bench500.bas:373: COUNTER = 0
	clrf	COUNTER
;bench500.bas:374: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:375: END IF
ENDIF41		
;bench500.bas:376: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop21		
	incf	INDEX,F
;bench500.bas:377: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:378: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop21
;bench500.bas:379: DO WHILE COUNTER < 3
SysDoLoop_S21		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E21
;bench500.bas:380: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:381: LOOP
	goto	SysDoLoop_S21
SysDoLoop_E21		
;bench500.bas:382: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench500.bas:383: ADDTOTAL COUNTER, 22
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	22
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:384: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString21		
	call	StringLookup21
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString21
;bench500.bas:385: SCALED = TOTAL / 2
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:386: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:388: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench500.bas:389: TOTAL = TOTAL + COUNTER * 4
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:390: IF COUNTER > 24 THEN
	movlw	24
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF43
;bench500.bas:391: COUNTER = 0
	clrf	COUNTER
;bench500.bas:392: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:393: END IF
ENDIF43		
;bench500.bas:394: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop22		
	incf	INDEX,F
;bench500.bas:395: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:396: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop22
;bench500.bas:397: DO WHILE COUNTER < 3
SysDoLoop_S22		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E22
;bench500.bas:398: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:399: LOOP
	goto	SysDoLoop_S22
SysDoLoop_E22		
;bench500.bas:400: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench500.bas:401: ADDTOTAL COUNTER, 23
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	23
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:402: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString22		
	call	StringLookup22
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString22
;bench500.bas:403: SCALED = TOTAL / 3
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:404: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:406: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench500.bas:407: TOTAL = TOTAL + COUNTER * 5
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:408: IF COUNTER > 25 THEN
	movlw	25
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF45
;bench500.bas:409: COUNTER = 0
	clrf	COUNTER
;bench500.bas:410: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:411: END IF
ENDIF45		
;bench500.bas:412: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop23		
	incf	INDEX,F
;bench500.bas:413: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:414: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop23
;bench500.bas:415: DO WHILE COUNTER < 3
SysDoLoop_S23		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E23
;bench500.bas:416: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:417: LOOP
	goto	SysDoLoop_S23
SysDoLoop_E23		
;bench500.bas:418: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench500.bas:419: ADDTOTAL COUNTER, 24
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	24
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:420: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString23		
	call	StringLookup23
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString23
;bench500.bas:421: SCALED = TOTAL / 4
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:422: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:424: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench500.bas:425: TOTAL = TOTAL + COUNTER * 6
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	6
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:426: IF COUNTER > 26 THEN
	movlw	26
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF47
;bench500.bas:427: COUNTER = 0
	clrf	COUNTER
;bench500.bas:428: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:429: END IF
ENDIF47		
;bench500.bas:430: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop24		
	incf	INDEX,F
;bench500.bas:431: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:432: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop24
;bench500.bas:433: DO WHILE COUNTER < 3
SysDoLoop_S24		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E24
;bench500.bas:434: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:435: LOOP
	goto	SysDoLoop_S24
SysDoLoop_E24		
;bench500.bas:436: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench500.bas:437: ADDTOTAL COUNTER, 25
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	25
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:438: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString24		
	call	StringLookup24
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString24
;bench500.bas:439: SCALED = TOTAL / 2
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:440: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:442: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench500.bas:443: TOTAL = TOTAL + COUNTER * 2
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:444: IF COUNTER > 27 THEN
	movlw	27
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF49
;bench500.bas:445: COUNTER = 0
	clrf	COUNTER
;bench500.bas:446: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:447: END IF
ENDIF49		
;bench500.bas:448: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop25		
	incf	INDEX,F
;bench500.bas:449: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:450: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop25
;bench500.bas:451: DO WHILE COUNTER < 3
SysDoLoop_S25		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E25
;bench500.bas:452: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:453: LOOP
	goto	SysDoLoop_S25
SysDoLoop_E25		
;bench500.bas:454: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench500.bas:455: ADDTOTAL COUNTER, 26
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	26
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:456: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString25		
	call	StringLookup25
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString25
;bench500.bas:457: SCALED = TOTAL / 3
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:458: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:460: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench500.bas:461: TOTAL = TOTAL + COUNTER * 3
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:462: IF COUNTER > 28 THEN
	movlw	28
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF51
;bench500.bas:463: COUNTER = 0
	clrf	COUNTER
;bench500.bas:464: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:465: END IF
ENDIF51		
;bench500.bas:466: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop26		
	incf	INDEX,F
;bench500.bas:467: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:468: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop26
;bench500.bas:469: DO WHILE COUNTER < 3
SysDoLoop_S26		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E26
;bench500.bas:470: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:471: LOOP
	goto	SysDoLoop_S26
SysDoLoop_E26		
;bench500.bas:472: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench500.bas:473: ADDTOTAL COUNTER, 27
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	27
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:474: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString26		
	call	StringLookup26
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString26
;bench500.bas:475: SCALED = TOTAL / 4
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:476: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:478: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench500.bas:479: TOTAL = TOTAL + COUNTER * 4
	movf	COUNTER,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	TOTAL_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;bench500.bas:480: IF COUNTER > 29 THEN
	movlw	29
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF53
;bench500.bas:481: COUNTER = 0
	clrf	COUNTER
;bench500.bas:482: SET PORTB.0 ON
	bsf	PORTB,0
;bench500.bas:483: END IF
ENDIF53		
;bench500.bas:484: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop27		
	incf	INDEX,F
;bench500.bas:485: VALUES(INDEX) = INDEX + COUNTER
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;bench500.bas:486: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop27
;bench500.bas:487: DO WHILE COUNTER < 3
SysDoLoop_S27		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E27
;bench500.bas:488: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench500.bas:489: LOOP
	goto	SysDoLoop_S27
SysDoLoop_E27		
;bench500.bas:490: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench500.bas:491: ADDTOTAL COUNTER, 28
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	28
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench500.bas:492: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString27		
	call	StringLookup27
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString27
;bench500.bas:493: SCALED = TOTAL / 2
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPA,W
	movwf	SCALED
;bench500.bas:494: SET PORTB.1 OFF
	bcf	PORTB,1
;bench500.bas:495: END
	goto	BASPROGRAMEND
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
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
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
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup3		
	movlw	high SysStringTable3
	movwf	PCLATH
	movlw	low SysStringTable3
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable3		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup4		
	movlw	high SysStringTable4
	movwf	PCLATH
	movlw	low SysStringTable4
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable4		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup5		
	movlw	high SysStringTable5
	movwf	PCLATH
	movlw	low SysStringTable5
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable5		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup6		
	movlw	high SysStringTable6
	movwf	PCLATH
	movlw	low SysStringTable6
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable6		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup7		
	movlw	high SysStringTable7
	movwf	PCLATH
	movlw	low SysStringTable7
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable7		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup8		
	movlw	high SysStringTable8
	movwf	PCLATH
	movlw	low SysStringTable8
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable8		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup9		
	movlw	high SysStringTable9
	movwf	PCLATH
	movlw	low SysStringTable9
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable9		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup10		
	movlw	high SysStringTable10
	movwf	PCLATH
	movlw	low SysStringTable10
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable10		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup11		
	movlw	high SysStringTable11
	movwf	PCLATH
	movlw	low SysStringTable11
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable11		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup12		
	movlw	high SysStringTable12
	movwf	PCLATH
	movlw	low SysStringTable12
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable12		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup13		
	movlw	high SysStringTable13
	movwf	PCLATH
	movlw	low SysStringTable13
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable13		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup14		
	movlw	high SysStringTable14
	movwf	PCLATH
	movlw	low SysStringTable14
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable14		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup15		
	movlw	high SysStringTable15
	movwf	PCLATH
	movlw	low SysStringTable15
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable15		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup16		
	movlw	high SysStringTable16
	movwf	PCLATH
	movlw	low SysStringTable16
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable16		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup17		
	movlw	high SysStringTable17
	movwf	PCLATH
	movlw	low SysStringTable17
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable17		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup18		
	movlw	high SysStringTable18
	movwf	PCLATH
	movlw	low SysStringTable18
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable18		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup19		
	movlw	high SysStringTable19
	movwf	PCLATH
	movlw	low SysStringTable19
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable19		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup20		
	movlw	high SysStringTable20
	movwf	PCLATH
	movlw	low SysStringTable20
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable20		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup21		
	movlw	high SysStringTable21
	movwf	PCLATH
	movlw	low SysStringTable21
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable21		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup22		
	movlw	high SysStringTable22
	movwf	PCLATH
	movlw	low SysStringTable22
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable22		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup23		
	movlw	high SysStringTable23
	movwf	PCLATH
	movlw	low SysStringTable23
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable23		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup24		
	movlw	high SysStringTable24
	movwf	PCLATH
	movlw	low SysStringTable24
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable24		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup25		
	movlw	high SysStringTable25
	movwf	PCLATH
	movlw	low SysStringTable25
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable25		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup26		
	movlw	high SysStringTable26
	movwf	PCLATH
	movlw	low SysStringTable26
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable26		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup27		
	movlw	high SysStringTable27
	movwf	PCLATH
	movlw	low SysStringTable27
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable27		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;bench500.bas:497: SUB ADDTOTAL(AMOUNT, EXTRA)
ADDTOTAL		
;bench500.bas:498: TOTAL = TOTAL + AMOUNT
	bcf	STATUS, C
	movf	AMOUNT,W
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;bench500.bas:499: TOTAL = TOTAL + EXTRA
	bcf	STATUS, C
	movf	EXTRA,W
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
	return	
		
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

 END
