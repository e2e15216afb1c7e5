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
;bench2000.bas:7: DIR PORTB.0 OUT
	banksel	TRISB
	bcf	TRISB,0
;bench2000.bas:8: DIR PORTB.1 OUT
	bcf	TRISB,1
;bench2000.bas:10: COUNTER = COUNTER + 2
	movlw	2
	banksel	COUNTER
	addwf	COUNTER,F
;bench2000.bas:11: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:12: IF COUNTER > 3 THEN
	movlw	3
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF1
;bench2000.bas:13: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:14: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:15: END IF
ENDIF1		
;bench2000.bas:16: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop1		
	incf	INDEX,F
;bench2000.bas:17: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:18: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop1
;bench2000.bas:19: DO WHILE COUNTER < 3
SysDoLoop_S1		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;bench2000.bas:20: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:21: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;bench2000.bas:22: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:23: ADDTOTAL COUNTER, 2
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	2
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:24: GREETING = "Hi1"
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
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString1
;bench2000.bas:25: SCALED = TOTAL / 3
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
;bench2000.bas:26: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:28: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:29: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:30: IF COUNTER > 4 THEN
	movlw	4
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF3
;bench2000.bas:31: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:32: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:33: END IF
ENDIF3		
;bench2000.bas:34: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop2		
	incf	INDEX,F
;bench2000.bas:35: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:36: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop2
;bench2000.bas:37: DO WHILE COUNTER < 3
SysDoLoop_S2		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
;bench2000.bas:38: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:39: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
;bench2000.bas:40: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:41: ADDTOTAL COUNTER, 3
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	3
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:42: GREETING = "Hi2"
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
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString2
;bench2000.bas:43: SCALED = TOTAL / 4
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
;bench2000.bas:44: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:46: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:47: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:48: IF COUNTER > 5 THEN
	movlw	5
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF5
;bench2000.bas:49: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:50: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:51: END IF
ENDIF5		
;bench2000.bas:52: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop3		
	incf	INDEX,F
;bench2000.bas:53: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:54: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop3
;bench2000.bas:55: DO WHILE COUNTER < 3
SysDoLoop_S3		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E3
;bench2000.bas:56: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:57: LOOP
	goto	SysDoLoop_S3
SysDoLoop_E3		
;bench2000.bas:58: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:59: ADDTOTAL COUNTER, 4
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	4
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:60: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString3		
	call	StringLookup3
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString3
;bench2000.bas:61: SCALED = TOTAL / 2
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
;bench2000.bas:62: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:64: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:65: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:66: IF COUNTER > 6 THEN
	movlw	6
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF7
;bench2000.bas:67: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:68: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:69: END IF
ENDIF7		
;bench2000.bas:70: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop4		
	incf	INDEX,F
;bench2000.bas:71: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:72: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop4
;bench2000.bas:73: DO WHILE COUNTER < 3
SysDoLoop_S4		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E4
;bench2000.bas:74: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:75: LOOP
	goto	SysDoLoop_S4
SysDoLoop_E4		
;bench2000.bas:76: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:77: ADDTOTAL COUNTER, 5
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	5
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:78: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString4		
	call	StringLookup4
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString4
;bench2000.bas:79: SCALED = TOTAL / 3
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
;bench2000.bas:80: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:82: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:83: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:84: IF COUNTER > 7 THEN
	movlw	7
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF9
;bench2000.bas:85: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:86: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:87: END IF
ENDIF9		
;bench2000.bas:88: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop5		
	incf	INDEX,F
;bench2000.bas:89: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:90: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop5
;bench2000.bas:91: DO WHILE COUNTER < 3
SysDoLoop_S5		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E5
;bench2000.bas:92: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:93: LOOP
	goto	SysDoLoop_S5
SysDoLoop_E5		
;bench2000.bas:94: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:95: ADDTOTAL COUNTER, 6
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	6
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:96: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString5		
	call	StringLookup5
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString5
;bench2000.bas:97: SCALED = TOTAL / 4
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
;bench2000.bas:98: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:100: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:101: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:102: IF COUNTER > 8 THEN
	movlw	8
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF11
;bench2000.bas:103: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:104: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:105: END IF
ENDIF11		
;bench2000.bas:106: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop6		
	incf	INDEX,F
;bench2000.bas:107: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:108: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop6
;bench2000.bas:109: DO WHILE COUNTER < 3
SysDoLoop_S6		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E6
;bench2000.bas:110: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:111: LOOP
	goto	SysDoLoop_S6
SysDoLoop_E6		
;bench2000.bas:112: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:113: ADDTOTAL COUNTER, 7
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	7
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:114: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString6		
	call	StringLookup6
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString6
;bench2000.bas:115: SCALED = TOTAL / 2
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
;bench2000.bas:116: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:118: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:119: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:120: IF COUNTER > 9 THEN
	movlw	9
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF13
;bench2000.bas:121: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:122: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:123: END IF
ENDIF13		
;bench2000.bas:124: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop7		
	incf	INDEX,F
;bench2000.bas:125: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:126: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop7
;bench2000.bas:127: DO WHILE COUNTER < 3
SysDoLoop_S7		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E7
;bench2000.bas:128: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:129: LOOP
	goto	SysDoLoop_S7
SysDoLoop_E7		
;bench2000.bas:130: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:131: ADDTOTAL COUNTER, 8
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	8
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:132: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString7		
	call	StringLookup7
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString7
;bench2000.bas:133: SCALED = TOTAL / 3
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
;bench2000.bas:134: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:136: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:137: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:138: IF COUNTER > 10 THEN
	movlw	10
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF15
;bench2000.bas:139: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:140: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:141: END IF
ENDIF15		
;bench2000.bas:142: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop8		
	incf	INDEX,F
;bench2000.bas:143: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:144: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop8
;bench2000.bas:145: DO WHILE COUNTER < 3
SysDoLoop_S8		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E8
;bench2000.bas:146: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:147: LOOP
	goto	SysDoLoop_S8
SysDoLoop_E8		
;bench2000.bas:148: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:149: ADDTOTAL COUNTER, 9
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	9
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:150: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString8		
	call	StringLookup8
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString8
;bench2000.bas:151: SCALED = TOTAL / 4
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
;bench2000.bas:152: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:154: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:155: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:156: IF COUNTER > 11 THEN
	movlw	11
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF17
;bench2000.bas:157: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:158: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:159: END IF
ENDIF17		
;bench2000.bas:160: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop9		
	incf	INDEX,F
;bench2000.bas:161: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:162: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop9
;bench2000.bas:163: DO WHILE COUNTER < 3
SysDoLoop_S9		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E9
;bench2000.bas:164: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:165: LOOP
	goto	SysDoLoop_S9
SysDoLoop_E9		
;bench2000.bas:166: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:167: ADDTOTAL COUNTER, 10
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	10
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:168: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString9		
	call	StringLookup9
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString9
;bench2000.bas:169: SCALED = TOTAL / 2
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
;bench2000.bas:170: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:172: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:173: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:174: IF COUNTER > 12 THEN
	movlw	12
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF19
;bench2000.bas:175: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:176: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:177: END IF
ENDIF19		
;bench2000.bas:178: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop10		
	incf	INDEX,F
;bench2000.bas:179: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:180: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop10
;bench2000.bas:181: DO WHILE COUNTER < 3
SysDoLoop_S10		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E10
;bench2000.bas:182: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:183: LOOP
	goto	SysDoLoop_S10
SysDoLoop_E10		
;bench2000.bas:184: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:185: ADDTOTAL COUNTER, 11
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	11
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:186: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString10		
	call	StringLookup10
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString10
;bench2000.bas:187: SCALED = TOTAL / 3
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
;bench2000.bas:188: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:190: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:191: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:192: IF COUNTER > 13 THEN
	movlw	13
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF21
;bench2000.bas:193: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:194: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:195: END IF
ENDIF21		
;bench2000.bas:196: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop11		
	incf	INDEX,F
;bench2000.bas:197: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:198: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop11
;bench2000.bas:199: DO WHILE COUNTER < 3
SysDoLoop_S11		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E11
;bench2000.bas:200: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:201: LOOP
	goto	SysDoLoop_S11
SysDoLoop_E11		
;bench2000.bas:202: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:203: ADDTOTAL COUNTER, 12
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	12
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:204: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString11		
	call	StringLookup11
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString11
;bench2000.bas:205: SCALED = TOTAL / 4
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
;bench2000.bas:206: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:208: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:209: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:210: IF COUNTER > 14 THEN
	movlw	14
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF23
;bench2000.bas:211: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:212: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:213: END IF
ENDIF23		
;bench2000.bas:214: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop12		
	incf	INDEX,F
;bench2000.bas:215: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:216: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop12
;bench2000.bas:217: DO WHILE COUNTER < 3
SysDoLoop_S12		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E12
;bench2000.bas:218: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:219: LOOP
	goto	SysDoLoop_S12
SysDoLoop_E12		
;bench2000.bas:220: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:221: ADDTOTAL COUNTER, 13
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	13
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:222: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString12		
	call	StringLookup12
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString12
;bench2000.bas:223: SCALED = TOTAL / 2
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
;bench2000.bas:224: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:226: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:227: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:228: IF COUNTER > 15 THEN
	movlw	15
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF25
;bench2000.bas:229: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:230: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:231: END IF
ENDIF25		
;bench2000.bas:232: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop13		
	incf	INDEX,F
;bench2000.bas:233: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:234: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop13
;bench2000.bas:235: DO WHILE COUNTER < 3
SysDoLoop_S13		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E13
;bench2000.bas:236: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:237: LOOP
	goto	SysDoLoop_S13
SysDoLoop_E13		
;bench2000.bas:238: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:239: ADDTOTAL COUNTER, 14
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	14
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:240: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString13		
	call	StringLookup13
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString13
;bench2000.bas:241: SCALED = TOTAL / 3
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
;bench2000.bas:242: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:244: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:245: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:246: IF COUNTER > 16 THEN
	movlw	16
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF27
;bench2000.bas:247: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:248: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:249: END IF
ENDIF27		
;bench2000.bas:250: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop14		
	incf	INDEX,F
;bench2000.bas:251: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:252: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop14
;bench2000.bas:253: DO WHILE COUNTER < 3
SysDoLoop_S14		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E14
;bench2000.bas:254: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:255: LOOP
	goto	SysDoLoop_S14
SysDoLoop_E14		
;bench2000.bas:256: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:257: ADDTOTAL COUNTER, 15
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	15
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:258: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString14		
	call	StringLookup14
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString14
;bench2000.bas:259: SCALED = TOTAL / 4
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
;bench2000.bas:260: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:262: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:263: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:264: IF COUNTER > 17 THEN
	movlw	17
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF29
;bench2000.bas:265: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:266: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:267: END IF
ENDIF29		
;bench2000.bas:268: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop15		
	incf	INDEX,F
;bench2000.bas:269: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:270: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop15
;bench2000.bas:271: DO WHILE COUNTER < 3
SysDoLoop_S15		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E15
;bench2000.bas:272: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:273: LOOP
	goto	SysDoLoop_S15
SysDoLoop_E15		
;bench2000.bas:274: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:275: ADDTOTAL COUNTER, 16
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	16
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:276: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString15		
	call	StringLookup15
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString15
;bench2000.bas:277: SCALED = TOTAL / 2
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
;bench2000.bas:278: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:280: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:281: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:282: IF COUNTER > 18 THEN
	movlw	18
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF31
;bench2000.bas:283: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:284: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:285: END IF
ENDIF31		
;bench2000.bas:286: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop16		
	incf	INDEX,F
;bench2000.bas:287: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:288: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop16
;bench2000.bas:289: DO WHILE COUNTER < 3
SysDoLoop_S16		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E16
;bench2000.bas:290: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:291: LOOP
	goto	SysDoLoop_S16
SysDoLoop_E16		
;bench2000.bas:292: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:293: ADDTOTAL COUNTER, 17
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	17
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:294: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString16		
	call	StringLookup16
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString16
;bench2000.bas:295: SCALED = TOTAL / 3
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
;bench2000.bas:296: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:298: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:299: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:300: IF COUNTER > 19 THEN
	movlw	19
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF33
;bench2000.bas:301: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:302: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:303: END IF
ENDIF33		
;bench2000.bas:304: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop17		
	incf	INDEX,F
;bench2000.bas:305: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:306: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop17
;bench2000.bas:307: DO WHILE COUNTER < 3
SysDoLoop_S17		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E17
;bench2000.bas:308: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:309: LOOP
	goto	SysDoLoop_S17
SysDoLoop_E17		
;bench2000.bas:310: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:311: ADDTOTAL COUNTER, 18
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	18
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:312: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString17		
	call	StringLookup17
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString17
;bench2000.bas:313: SCALED = TOTAL / 4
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
;bench2000.bas:314: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:316: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:317: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:318: IF COUNTER > 20 THEN
	movlw	20
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF35
;bench2000.bas:319: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:320: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:321: END IF
ENDIF35		
;bench2000.bas:322: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop18		
	incf	INDEX,F
;bench2000.bas:323: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:324: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop18
;bench2000.bas:325: DO WHILE COUNTER < 3
SysDoLoop_S18		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E18
;bench2000.bas:326: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:327: LOOP
	goto	SysDoLoop_S18
SysDoLoop_E18		
;bench2000.bas:328: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:329: ADDTOTAL COUNTER, 19
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	19
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:330: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString18		
	call	StringLookup18
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString18
;bench2000.bas:331: SCALED = TOTAL / 2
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
;bench2000.bas:332: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:334: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:335: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:336: IF COUNTER > 21 THEN
	movlw	21
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF37
;bench2000.bas:337: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:338: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:339: END IF
ENDIF37		
;bench2000.bas:340: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop19		
	incf	INDEX,F
;bench2000.bas:341: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:342: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop19
;bench2000.bas:343: DO WHILE COUNTER < 3
SysDoLoop_S19		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E19
;bench2000.bas:344: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:345: LOOP
	goto	SysDoLoop_S19
SysDoLoop_E19		
;bench2000.bas:346: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:347: ADDTOTAL COUNTER, 20
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	20
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:348: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString19		
	call	StringLookup19
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString19
;bench2000.bas:349: SCALED = TOTAL / 3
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
;bench2000.bas:350: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:352: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:353: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:354: IF COUNTER > 22 THEN
	movlw	22
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF39
;bench2000.bas:355: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:356: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:357: END IF
ENDIF39		
;bench2000.bas:358: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop20		
	incf	INDEX,F
;bench2000.bas:359: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:360: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop20
;bench2000.bas:361: DO WHILE COUNTER < 3
SysDoLoop_S20		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E20
;bench2000.bas:362: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:363: LOOP
	goto	SysDoLoop_S20
SysDoLoop_E20		
;bench2000.bas:364: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:365: ADDTOTAL COUNTER, 21
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	21
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:366: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString20		
	call	StringLookup20
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString20
;bench2000.bas:367: SCALED = TOTAL / 4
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
;bench2000.bas:368: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:370: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:371: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:372: IF COUNTER > 23 THEN
	movlw	23
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF41
;bench2000.bas:373: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:374: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:375: END IF
ENDIF41		
;bench2000.bas:376: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop21		
	incf	INDEX,F
;bench2000.bas:377: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:378: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop21
;bench2000.bas:379: DO WHILE COUNTER < 3
SysDoLoop_S21		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E21
;bench2000.bas:380: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:381: LOOP
	goto	SysDoLoop_S21
SysDoLoop_E21		
;bench2000.bas:382: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:383: ADDTOTAL COUNTER, 22
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	22
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:384: GREETING = "Hi1"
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
;bench2000.bas:385: SCALED = TOTAL / 2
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
;bench2000.bas:386: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:388: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:389: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:390: IF COUNTER > 24 THEN
	movlw	24
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF43
;bench2000.bas:391: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:392: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:393: END IF
ENDIF43		
;bench2000.bas:394: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop22		
	incf	INDEX,F
;bench2000.bas:395: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:396: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop22
;bench2000.bas:397: DO WHILE COUNTER < 3
SysDoLoop_S22		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E22
;bench2000.bas:398: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:399: LOOP
	goto	SysDoLoop_S22
SysDoLoop_E22		
;bench2000.bas:400: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:401: ADDTOTAL COUNTER, 23
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	23
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:402: GREETING = "Hi2"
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
;bench2000.bas:403: SCALED = TOTAL / 3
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
;bench2000.bas:404: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:406: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:407: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:408: IF COUNTER > 25 THEN
	movlw	25
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF45
;bench2000.bas:409: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:410: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:411: END IF
ENDIF45		
;bench2000.bas:412: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop23		
	incf	INDEX,F
;bench2000.bas:413: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:414: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop23
;bench2000.bas:415: DO WHILE COUNTER < 3
SysDoLoop_S23		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E23
;bench2000.bas:416: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:417: LOOP
	goto	SysDoLoop_S23
SysDoLoop_E23		
;bench2000.bas:418: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:419: ADDTOTAL COUNTER, 24
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	24
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:420: GREETING = "Hi3"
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
;bench2000.bas:421: SCALED = TOTAL / 4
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
;bench2000.bas:422: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:424: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:425: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:426: IF COUNTER > 26 THEN
	movlw	26
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF47
;bench2000.bas:427: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:428: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:429: END IF
ENDIF47		
;bench2000.bas:430: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop24		
	incf	INDEX,F
;bench2000.bas:431: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:432: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop24
;bench2000.bas:433: DO WHILE COUNTER < 3
SysDoLoop_S24		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E24
;bench2000.bas:434: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:435: LOOP
	goto	SysDoLoop_S24
SysDoLoop_E24		
;bench2000.bas:436: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:437: ADDTOTAL COUNTER, 25
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	25
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:438: GREETING = "Hi4"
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
;bench2000.bas:439: SCALED = TOTAL / 2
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
;bench2000.bas:440: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:442: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:443: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:444: IF COUNTER > 27 THEN
	movlw	27
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF49
;bench2000.bas:445: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:446: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:447: END IF
ENDIF49		
;bench2000.bas:448: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop25		
	incf	INDEX,F
;bench2000.bas:449: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:450: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop25
;bench2000.bas:451: DO WHILE COUNTER < 3
SysDoLoop_S25		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E25
;bench2000.bas:452: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:453: LOOP
	goto	SysDoLoop_S25
SysDoLoop_E25		
;bench2000.bas:454: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:455: ADDTOTAL COUNTER, 26
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	26
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:456: GREETING = "Hi5"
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
;bench2000.bas:457: SCALED = TOTAL / 3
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
;bench2000.bas:458: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:460: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:461: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:462: IF COUNTER > 28 THEN
	movlw	28
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF51
;bench2000.bas:463: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:464: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:465: END IF
ENDIF51		
;bench2000.bas:466: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop26		
	incf	INDEX,F
;bench2000.bas:467: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:468: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop26
;bench2000.bas:469: DO WHILE COUNTER < 3
SysDoLoop_S26		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E26
;bench2000.bas:470: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:471: LOOP
	goto	SysDoLoop_S26
SysDoLoop_E26		
;bench2000.bas:472: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:473: ADDTOTAL COUNTER, 27
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	27
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:474: GREETING = "Hi6"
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
;bench2000.bas:475: SCALED = TOTAL / 4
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
;bench2000.bas:476: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:478: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:479: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:480: IF COUNTER > 29 THEN
	movlw	29
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF53
;bench2000.bas:481: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:482: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:483: END IF
ENDIF53		
;bench2000.bas:484: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop27		
	incf	INDEX,F
;bench2000.bas:485: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:486: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop27
;bench2000.bas:487: DO WHILE COUNTER < 3
SysDoLoop_S27		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E27
;bench2000.bas:488: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:489: LOOP
	goto	SysDoLoop_S27
SysDoLoop_E27		
;bench2000.bas:490: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:491: ADDTOTAL COUNTER, 28
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	28
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:492: GREETING = "Hi7"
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
;bench2000.bas:493: SCALED = TOTAL / 2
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
;bench2000.bas:494: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:496: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:497: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:498: IF COUNTER > 30 THEN
	movlw	30
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF55
;bench2000.bas:499: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:500: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:501: END IF
ENDIF55		
;bench2000.bas:502: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop28		
	incf	INDEX,F
;bench2000.bas:503: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:504: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop28
;bench2000.bas:505: DO WHILE COUNTER < 3
SysDoLoop_S28		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E28
;bench2000.bas:506: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:507: LOOP
	goto	SysDoLoop_S28
SysDoLoop_E28		
;bench2000.bas:508: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:509: ADDTOTAL COUNTER, 29
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	29
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:510: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString28		
	call	StringLookup28
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString28
;bench2000.bas:511: SCALED = TOTAL / 3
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
;bench2000.bas:512: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:514: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:515: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:516: IF COUNTER > 31 THEN
	movlw	31
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF57
;bench2000.bas:517: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:518: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:519: END IF
ENDIF57		
;bench2000.bas:520: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop29		
	incf	INDEX,F
;bench2000.bas:521: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:522: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop29
;bench2000.bas:523: DO WHILE COUNTER < 3
SysDoLoop_S29		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E29
;bench2000.bas:524: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:525: LOOP
	goto	SysDoLoop_S29
SysDoLoop_E29		
;bench2000.bas:526: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:527: ADDTOTAL COUNTER, 30
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	30
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:528: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString29		
	call	StringLookup29
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString29
;bench2000.bas:529: SCALED = TOTAL / 4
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
;bench2000.bas:530: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:532: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:533: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:534: IF COUNTER > 32 THEN
	movlw	32
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF59
;bench2000.bas:535: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:536: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:537: END IF
ENDIF59		
;bench2000.bas:538: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop30		
	incf	INDEX,F
;bench2000.bas:539: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:540: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop30
;bench2000.bas:541: DO WHILE COUNTER < 3
SysDoLoop_S30		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E30
;bench2000.bas:542: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:543: LOOP
	goto	SysDoLoop_S30
SysDoLoop_E30		
;bench2000.bas:544: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:545: ADDTOTAL COUNTER, 31
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	31
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:546: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString30		
	call	StringLookup30
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString30
;bench2000.bas:547: SCALED = TOTAL / 2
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
;bench2000.bas:548: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:550: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:551: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:552: IF COUNTER > 33 THEN
	movlw	33
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF61
;bench2000.bas:553: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:554: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:555: END IF
ENDIF61		
;bench2000.bas:556: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop31		
	incf	INDEX,F
;bench2000.bas:557: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:558: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop31
;bench2000.bas:559: DO WHILE COUNTER < 3
SysDoLoop_S31		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E31
;bench2000.bas:560: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:561: LOOP
	goto	SysDoLoop_S31
SysDoLoop_E31		
;bench2000.bas:562: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:563: ADDTOTAL COUNTER, 32
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	32
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:564: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString31		
	call	StringLookup31
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString31
;bench2000.bas:565: SCALED = TOTAL / 3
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
;bench2000.bas:566: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:568: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:569: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:570: IF COUNTER > 34 THEN
	movlw	34
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF63
;bench2000.bas:571: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:572: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:573: END IF
ENDIF63		
;bench2000.bas:574: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop32		
	incf	INDEX,F
;bench2000.bas:575: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:576: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop32
;bench2000.bas:577: DO WHILE COUNTER < 3
SysDoLoop_S32		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E32
;bench2000.bas:578: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:579: LOOP
	goto	SysDoLoop_S32
SysDoLoop_E32		
;bench2000.bas:580: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:581: ADDTOTAL COUNTER, 33
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	33
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:582: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString32		
	call	StringLookup32
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString32
;bench2000.bas:583: SCALED = TOTAL / 4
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
;bench2000.bas:584: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:586: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:587: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:588: IF COUNTER > 35 THEN
	movlw	35
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF65
;bench2000.bas:589: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:590: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:591: END IF
ENDIF65		
;bench2000.bas:592: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop33		
	incf	INDEX,F
;bench2000.bas:593: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:594: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop33
;bench2000.bas:595: DO WHILE COUNTER < 3
SysDoLoop_S33		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E33
;bench2000.bas:596: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:597: LOOP
	goto	SysDoLoop_S33
SysDoLoop_E33		
;bench2000.bas:598: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:599: ADDTOTAL COUNTER, 34
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	34
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:600: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString33		
	call	StringLookup33
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString33
;bench2000.bas:601: SCALED = TOTAL / 2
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
;bench2000.bas:602: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:604: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:605: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:606: IF COUNTER > 36 THEN
	movlw	36
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF67
;bench2000.bas:607: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:608: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:609: END IF
ENDIF67		
;bench2000.bas:610: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop34		
	incf	INDEX,F
;bench2000.bas:611: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:612: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop34
;bench2000.bas:613: DO WHILE COUNTER < 3
SysDoLoop_S34		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E34
;bench2000.bas:614: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:615: LOOP
	goto	SysDoLoop_S34
SysDoLoop_E34		
;bench2000.bas:616: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:617: ADDTOTAL COUNTER, 35
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	35
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:618: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString34		
	call	StringLookup34
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString34
;bench2000.bas:619: SCALED = TOTAL / 3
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
;bench2000.bas:620: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:622: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:623: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:624: IF COUNTER > 37 THEN
	movlw	37
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF69
;bench2000.bas:625: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:626: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:627: END IF
ENDIF69		
;bench2000.bas:628: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop35		
	incf	INDEX,F
;bench2000.bas:629: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:630: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop35
;bench2000.bas:631: DO WHILE COUNTER < 3
SysDoLoop_S35		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E35
;bench2000.bas:632: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:633: LOOP
	goto	SysDoLoop_S35
SysDoLoop_E35		
;bench2000.bas:634: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:635: ADDTOTAL COUNTER, 36
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	36
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:636: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString35		
	call	StringLookup35
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString35
;bench2000.bas:637: SCALED = TOTAL / 4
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
;bench2000.bas:638: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:640: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:641: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:642: IF COUNTER > 38 THEN
	movlw	38
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF71
;bench2000.bas:643: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:644: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:645: END IF
ENDIF71		
;bench2000.bas:646: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop36		
	incf	INDEX,F
;bench2000.bas:647: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:648: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop36
;bench2000.bas:649: DO WHILE COUNTER < 3
SysDoLoop_S36		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E36
;bench2000.bas:650: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:651: LOOP
	goto	SysDoLoop_S36
SysDoLoop_E36		
;bench2000.bas:652: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:653: ADDTOTAL COUNTER, 37
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	37
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:654: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString36		
	call	StringLookup36
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString36
;bench2000.bas:655: SCALED = TOTAL / 2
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
;bench2000.bas:656: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:658: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:659: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:660: IF COUNTER > 39 THEN
	movlw	39
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF73
;bench2000.bas:661: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:662: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:663: END IF
ENDIF73		
;bench2000.bas:664: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop37		
	incf	INDEX,F
;bench2000.bas:665: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:666: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop37
;bench2000.bas:667: DO WHILE COUNTER < 3
SysDoLoop_S37		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E37
;bench2000.bas:668: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:669: LOOP
	goto	SysDoLoop_S37
SysDoLoop_E37		
;bench2000.bas:670: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:671: ADDTOTAL COUNTER, 38
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	38
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:672: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString37		
	call	StringLookup37
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString37
;bench2000.bas:673: SCALED = TOTAL / 3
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
;bench2000.bas:674: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:676: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:677: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:678: IF COUNTER > 40 THEN
	movlw	40
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF75
;bench2000.bas:679: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:680: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:681: END IF
ENDIF75		
;bench2000.bas:682: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop38		
	incf	INDEX,F
;bench2000.bas:683: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:684: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop38
;bench2000.bas:685: DO WHILE COUNTER < 3
SysDoLoop_S38		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E38
;bench2000.bas:686: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:687: LOOP
	goto	SysDoLoop_S38
SysDoLoop_E38		
;bench2000.bas:688: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:689: ADDTOTAL COUNTER, 39
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	39
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:690: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString38		
	call	StringLookup38
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString38
;bench2000.bas:691: SCALED = TOTAL / 4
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
;bench2000.bas:692: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:694: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:695: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:696: IF COUNTER > 41 THEN
	movlw	41
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF77
;bench2000.bas:697: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:698: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:699: END IF
ENDIF77		
;bench2000.bas:700: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop39		
	incf	INDEX,F
;bench2000.bas:701: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:702: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop39
;bench2000.bas:703: DO WHILE COUNTER < 3
SysDoLoop_S39		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E39
;bench2000.bas:704: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:705: LOOP
	goto	SysDoLoop_S39
SysDoLoop_E39		
;bench2000.bas:706: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:707: ADDTOTAL COUNTER, 40
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	40
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:708: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString39		
	call	StringLookup39
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString39
;bench2000.bas:709: SCALED = TOTAL / 2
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
;bench2000.bas:710: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:712: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:713: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:714: IF COUNTER > 42 THEN
	movlw	42
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF79
;bench2000.bas:715: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:716: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:717: END IF
ENDIF79		
;bench2000.bas:718: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop40		
	incf	INDEX,F
;bench2000.bas:719: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:720: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop40
;bench2000.bas:721: DO WHILE COUNTER < 3
SysDoLoop_S40		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E40
;bench2000.bas:722: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:723: LOOP
	goto	SysDoLoop_S40
SysDoLoop_E40		
;bench2000.bas:724: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:725: ADDTOTAL COUNTER, 41
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	41
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:726: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString40		
	call	StringLookup40
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString40
;bench2000.bas:727: SCALED = TOTAL / 3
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
;bench2000.bas:728: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:730: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:731: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:732: IF COUNTER > 43 THEN
	movlw	43
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF81
;bench2000.bas:733: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:734: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:735: END IF
ENDIF81		
;bench2000.bas:736: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop41		
	incf	INDEX,F
;bench2000.bas:737: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:738: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop41
;bench2000.bas:739: DO WHILE COUNTER < 3
SysDoLoop_S41		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E41
;bench2000.bas:740: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:741: LOOP
	goto	SysDoLoop_S41
SysDoLoop_E41		
;bench2000.bas:742: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:743: ADDTOTAL COUNTER, 42
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	42
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:744: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString41		
	call	StringLookup41
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString41
;bench2000.bas:745: SCALED = TOTAL / 4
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
;bench2000.bas:746: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:748: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:749: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:750: IF COUNTER > 44 THEN
	movlw	44
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF83
;bench2000.bas:751: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:752: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:753: END IF
ENDIF83		
;bench2000.bas:754: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop42		
	incf	INDEX,F
;bench2000.bas:755: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:756: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop42
;bench2000.bas:757: DO WHILE COUNTER < 3
SysDoLoop_S42		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E42
;bench2000.bas:758: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:759: LOOP
	goto	SysDoLoop_S42
SysDoLoop_E42		
;bench2000.bas:760: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:761: ADDTOTAL COUNTER, 43
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	43
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:762: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString42		
	call	StringLookup42
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString42
;bench2000.bas:763: SCALED = TOTAL / 2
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
;bench2000.bas:764: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:766: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:767: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:768: IF COUNTER > 45 THEN
	movlw	45
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF85
;bench2000.bas:769: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:770: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:771: END IF
ENDIF85		
;bench2000.bas:772: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop43		
	incf	INDEX,F
;bench2000.bas:773: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:774: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop43
;bench2000.bas:775: DO WHILE COUNTER < 3
SysDoLoop_S43		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E43
;bench2000.bas:776: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:777: LOOP
	goto	SysDoLoop_S43
SysDoLoop_E43		
;bench2000.bas:778: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:779: ADDTOTAL COUNTER, 44
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	44
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:780: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString43		
	call	StringLookup43
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString43
;bench2000.bas:781: SCALED = TOTAL / 3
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
;bench2000.bas:782: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:784: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:785: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:786: IF COUNTER > 46 THEN
	movlw	46
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF87
;bench2000.bas:787: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:788: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:789: END IF
ENDIF87		
;bench2000.bas:790: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop44		
	incf	INDEX,F
;bench2000.bas:791: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:792: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop44
;bench2000.bas:793: DO WHILE COUNTER < 3
SysDoLoop_S44		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E44
;bench2000.bas:794: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:795: LOOP
	goto	SysDoLoop_S44
SysDoLoop_E44		
;bench2000.bas:796: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:797: ADDTOTAL COUNTER, 45
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	45
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:798: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString44		
	call	StringLookup44
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString44
;bench2000.bas:799: SCALED = TOTAL / 4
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
;bench2000.bas:800: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:802: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:803: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:804: IF COUNTER > 47 THEN
	movlw	47
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF89
;bench2000.bas:805: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:806: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:807: END IF
ENDIF89		
;bench2000.bas:808: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop45		
	incf	INDEX,F
;bench2000.bas:809: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:810: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop45
;bench2000.bas:811: DO WHILE COUNTER < 3
SysDoLoop_S45		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E45
;bench2000.bas:812: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:813: LOOP
	goto	SysDoLoop_S45
SysDoLoop_E45		
;bench2000.bas:814: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:815: ADDTOTAL COUNTER, 46
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	46
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:816: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString45		
	call	StringLookup45
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString45
;bench2000.bas:817: SCALED = TOTAL / 2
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
;bench2000.bas:818: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:820: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:821: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:822: IF COUNTER > 48 THEN
	movlw	48
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF91
;bench2000.bas:823: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:824: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:825: END IF
ENDIF91		
;bench2000.bas:826: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop46		
	incf	INDEX,F
;bench2000.bas:827: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:828: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop46
;bench2000.bas:829: DO WHILE COUNTER < 3
SysDoLoop_S46		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E46
;bench2000.bas:830: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:831: LOOP
	goto	SysDoLoop_S46
SysDoLoop_E46		
;bench2000.bas:832: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:833: ADDTOTAL COUNTER, 47
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	47
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:834: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString46		
	call	StringLookup46
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString46
;bench2000.bas:835: SCALED = TOTAL / 3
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
;bench2000.bas:836: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:838: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:839: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:840: IF COUNTER > 49 THEN
	movlw	49
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF93
;bench2000.bas:841: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:842: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:843: END IF
ENDIF93		
;bench2000.bas:844: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop47		
	incf	INDEX,F
;bench2000.bas:845: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:846: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop47
;bench2000.bas:847: DO WHILE COUNTER < 3
SysDoLoop_S47		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E47
;bench2000.bas:848: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:849: LOOP
	goto	SysDoLoop_S47
SysDoLoop_E47		
;bench2000.bas:850: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:851: ADDTOTAL COUNTER, 48
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	48
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:852: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString47		
	call	StringLookup47
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString47
;bench2000.bas:853: SCALED = TOTAL / 4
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
;bench2000.bas:854: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:856: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:857: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:858: IF COUNTER > 50 THEN
	movlw	50
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF95
;bench2000.bas:859: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:860: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:861: END IF
ENDIF95		
;bench2000.bas:862: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop48		
	incf	INDEX,F
;bench2000.bas:863: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:864: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop48
;bench2000.bas:865: DO WHILE COUNTER < 3
SysDoLoop_S48		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E48
;bench2000.bas:866: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:867: LOOP
	goto	SysDoLoop_S48
SysDoLoop_E48		
;bench2000.bas:868: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:869: ADDTOTAL COUNTER, 49
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	49
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:870: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString48		
	call	StringLookup48
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString48
;bench2000.bas:871: SCALED = TOTAL / 2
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
;bench2000.bas:872: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:874: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:875: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:876: IF COUNTER > 51 THEN
	movlw	51
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF97
;bench2000.bas:877: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:878: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:879: END IF
ENDIF97		
;bench2000.bas:880: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop49		
	incf	INDEX,F
;bench2000.bas:881: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:882: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop49
;bench2000.bas:883: DO WHILE COUNTER < 3
SysDoLoop_S49		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E49
;bench2000.bas:884: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:885: LOOP
	goto	SysDoLoop_S49
SysDoLoop_E49		
;bench2000.bas:886: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:887: ADDTOTAL COUNTER, 50
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	50
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:888: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString49		
	call	StringLookup49
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString49
;bench2000.bas:889: SCALED = TOTAL / 3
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
;bench2000.bas:890: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:892: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:893: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:894: IF COUNTER > 52 THEN
	movlw	52
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF99
;bench2000.bas:895: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:896: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:897: END IF
ENDIF99		
;bench2000.bas:898: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop50		
	incf	INDEX,F
;bench2000.bas:899: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:900: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop50
;bench2000.bas:901: DO WHILE COUNTER < 3
SysDoLoop_S50		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E50
;bench2000.bas:902: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:903: LOOP
	goto	SysDoLoop_S50
SysDoLoop_E50		
;bench2000.bas:904: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:905: ADDTOTAL COUNTER, 51
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	51
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:906: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString50		
	call	StringLookup50
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString50
;bench2000.bas:907: SCALED = TOTAL / 4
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
;bench2000.bas:908: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:910: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:911: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:912: IF COUNTER > 53 THEN
	movlw	53
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF101
;bench2000.bas:913: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:914: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:915: END IF
ENDIF101		
;bench2000.bas:916: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop51		
	incf	INDEX,F
;bench2000.bas:917: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:918: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop51
;bench2000.bas:919: DO WHILE COUNTER < 3
SysDoLoop_S51		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E51
;bench2000.bas:920: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:921: LOOP
	goto	SysDoLoop_S51
SysDoLoop_E51		
;bench2000.bas:922: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:923: ADDTOTAL COUNTER, 52
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	52
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:924: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString51		
	call	StringLookup51
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString51
;bench2000.bas:925: SCALED = TOTAL / 2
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
;bench2000.bas:926: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:928: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:929: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:930: IF COUNTER > 54 THEN
	movlw	54
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF103
;bench2000.bas:931: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:932: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:933: END IF
ENDIF103		
;bench2000.bas:934: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop52		
	incf	INDEX,F
;bench2000.bas:935: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:936: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop52
;bench2000.bas:937: DO WHILE COUNTER < 3
SysDoLoop_S52		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E52
;bench2000.bas:938: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:939: LOOP
	goto	SysDoLoop_S52
SysDoLoop_E52		
;bench2000.bas:940: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:941: ADDTOTAL COUNTER, 53
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	53
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:942: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString52		
	call	StringLookup52
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString52
;bench2000.bas:943: SCALED = TOTAL / 3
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
;bench2000.bas:944: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:946: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:947: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:948: IF COUNTER > 55 THEN
	movlw	55
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF105
;bench2000.bas:949: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:950: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:951: END IF
ENDIF105		
;bench2000.bas:952: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop53		
	incf	INDEX,F
;bench2000.bas:953: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:954: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop53
;bench2000.bas:955: DO WHILE COUNTER < 3
SysDoLoop_S53		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E53
;bench2000.bas:956: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:957: LOOP
	goto	SysDoLoop_S53
SysDoLoop_E53		
;bench2000.bas:958: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:959: ADDTOTAL COUNTER, 54
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	54
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:960: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString53		
	call	StringLookup53
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString53
;bench2000.bas:961: SCALED = TOTAL / 4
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
;bench2000.bas:962: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:964: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:965: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:966: IF COUNTER > 56 THEN
	movlw	56
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF107
;bench2000.bas:967: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:968: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:969: END IF
ENDIF107		
;bench2000.bas:970: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop54		
	incf	INDEX,F
;bench2000.bas:971: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:972: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop54
;bench2000.bas:973: DO WHILE COUNTER < 3
SysDoLoop_S54		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E54
;bench2000.bas:974: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:975: LOOP
	goto	SysDoLoop_S54
SysDoLoop_E54		
;bench2000.bas:976: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:977: ADDTOTAL COUNTER, 55
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	55
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:978: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString54		
	call	StringLookup54
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString54
;bench2000.bas:979: SCALED = TOTAL / 2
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
;bench2000.bas:980: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:982: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:983: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:984: IF COUNTER > 57 THEN
	movlw	57
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF109
;bench2000.bas:985: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:986: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:987: END IF
ENDIF109		
;bench2000.bas:988: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop55		
	incf	INDEX,F
;bench2000.bas:989: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:990: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop55
;bench2000.bas:991: DO WHILE COUNTER < 3
SysDoLoop_S55		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E55
;bench2000.bas:992: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:993: LOOP
	goto	SysDoLoop_S55
SysDoLoop_E55		
;bench2000.bas:994: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:995: ADDTOTAL COUNTER, 56
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	56
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:996: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString55		
	call	StringLookup55
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString55
;bench2000.bas:997: SCALED = TOTAL / 3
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
;bench2000.bas:998: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1000: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1001: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1002: IF COUNTER > 58 THEN
	movlw	58
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF111
;bench2000.bas:1003: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1004: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1005: END IF
ENDIF111		
;bench2000.bas:1006: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop56		
	incf	INDEX,F
;bench2000.bas:1007: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1008: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop56
;bench2000.bas:1009: DO WHILE COUNTER < 3
SysDoLoop_S56		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E56
;bench2000.bas:1010: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1011: LOOP
	goto	SysDoLoop_S56
SysDoLoop_E56		
;bench2000.bas:1012: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1013: ADDTOTAL COUNTER, 57
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	57
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1014: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString56		
	call	StringLookup56
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString56
;bench2000.bas:1015: SCALED = TOTAL / 4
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
;bench2000.bas:1016: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1018: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:1019: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1020: IF COUNTER > 59 THEN
	movlw	59
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF113
;bench2000.bas:1021: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1022: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1023: END IF
ENDIF113		
;bench2000.bas:1024: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop57		
	incf	INDEX,F
;bench2000.bas:1025: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1026: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop57
;bench2000.bas:1027: DO WHILE COUNTER < 3
SysDoLoop_S57		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E57
;bench2000.bas:1028: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1029: LOOP
	goto	SysDoLoop_S57
SysDoLoop_E57		
;bench2000.bas:1030: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1031: ADDTOTAL COUNTER, 58
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	58
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1032: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString57		
	call	StringLookup57
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString57
;bench2000.bas:1033: SCALED = TOTAL / 2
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
;bench2000.bas:1034: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1036: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:1037: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1038: IF COUNTER > 60 THEN
	movlw	60
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF115
;bench2000.bas:1039: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1040: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1041: END IF
ENDIF115		
;bench2000.bas:1042: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop58		
	incf	INDEX,F
;bench2000.bas:1043: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1044: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop58
;bench2000.bas:1045: DO WHILE COUNTER < 3
SysDoLoop_S58		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E58
;bench2000.bas:1046: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1047: LOOP
	goto	SysDoLoop_S58
SysDoLoop_E58		
;bench2000.bas:1048: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1049: ADDTOTAL COUNTER, 59
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	59
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1050: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString58		
	call	StringLookup58
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString58
;bench2000.bas:1051: SCALED = TOTAL / 3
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
;bench2000.bas:1052: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1054: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:1055: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1056: IF COUNTER > 61 THEN
	movlw	61
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF117
;bench2000.bas:1057: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1058: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1059: END IF
ENDIF117		
;bench2000.bas:1060: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop59		
	incf	INDEX,F
;bench2000.bas:1061: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1062: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop59
;bench2000.bas:1063: DO WHILE COUNTER < 3
SysDoLoop_S59		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E59
;bench2000.bas:1064: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1065: LOOP
	goto	SysDoLoop_S59
SysDoLoop_E59		
;bench2000.bas:1066: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1067: ADDTOTAL COUNTER, 60
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	60
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1068: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString59		
	call	StringLookup59
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString59
;bench2000.bas:1069: SCALED = TOTAL / 4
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
;bench2000.bas:1070: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1072: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:1073: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1074: IF COUNTER > 62 THEN
	movlw	62
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF119
;bench2000.bas:1075: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1076: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1077: END IF
ENDIF119		
;bench2000.bas:1078: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop60		
	incf	INDEX,F
;bench2000.bas:1079: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1080: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop60
;bench2000.bas:1081: DO WHILE COUNTER < 3
SysDoLoop_S60		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E60
;bench2000.bas:1082: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1083: LOOP
	goto	SysDoLoop_S60
SysDoLoop_E60		
;bench2000.bas:1084: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1085: ADDTOTAL COUNTER, 61
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	61
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1086: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString60		
	call	StringLookup60
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString60
;bench2000.bas:1087: SCALED = TOTAL / 2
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
;bench2000.bas:1088: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1090: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:1091: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1092: IF COUNTER > 63 THEN
	movlw	63
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF121
;bench2000.bas:1093: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1094: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1095: END IF
ENDIF121		
;bench2000.bas:1096: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop61		
	incf	INDEX,F
;bench2000.bas:1097: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1098: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop61
;bench2000.bas:1099: DO WHILE COUNTER < 3
SysDoLoop_S61		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E61
;bench2000.bas:1100: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1101: LOOP
	goto	SysDoLoop_S61
SysDoLoop_E61		
;bench2000.bas:1102: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1103: ADDTOTAL COUNTER, 62
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	62
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1104: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString61		
	call	StringLookup61
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString61
;bench2000.bas:1105: SCALED = TOTAL / 3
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
;bench2000.bas:1106: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1108: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:1109: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1110: IF COUNTER > 64 THEN
	movlw	64
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF123
;bench2000.bas:1111: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1112: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1113: END IF
ENDIF123		
;bench2000.bas:1114: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop62		
	incf	INDEX,F
;bench2000.bas:1115: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1116: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop62
;bench2000.bas:1117: DO WHILE COUNTER < 3
SysDoLoop_S62		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E62
;bench2000.bas:1118: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1119: LOOP
	goto	SysDoLoop_S62
SysDoLoop_E62		
;bench2000.bas:1120: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1121: ADDTOTAL COUNTER, 63
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	63
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1122: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString62		
	call	StringLookup62
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString62
;bench2000.bas:1123: SCALED = TOTAL / 4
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
;bench2000.bas:1124: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1126: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1127: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1128: IF COUNTER > 65 THEN
	movlw	65
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF125
;bench2000.bas:1129: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1130: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1131: END IF
ENDIF125		
;bench2000.bas:1132: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop63		
	incf	INDEX,F
;bench2000.bas:1133: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1134: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop63
;bench2000.bas:1135: DO WHILE COUNTER < 3
SysDoLoop_S63		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E63
;bench2000.bas:1136: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1137: LOOP
	goto	SysDoLoop_S63
SysDoLoop_E63		
;bench2000.bas:1138: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1139: ADDTOTAL COUNTER, 64
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	64
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1140: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString63		
	call	StringLookup63
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString63
;bench2000.bas:1141: SCALED = TOTAL / 2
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
;bench2000.bas:1142: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1144: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:1145: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1146: IF COUNTER > 66 THEN
	movlw	66
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF127
;bench2000.bas:1147: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1148: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1149: END IF
ENDIF127		
;bench2000.bas:1150: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop64		
	incf	INDEX,F
;bench2000.bas:1151: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1152: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop64
;bench2000.bas:1153: DO WHILE COUNTER < 3
SysDoLoop_S64		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E64
;bench2000.bas:1154: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1155: LOOP
	goto	SysDoLoop_S64
SysDoLoop_E64		
;bench2000.bas:1156: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1157: ADDTOTAL COUNTER, 65
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	65
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1158: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString64		
	call	StringLookup64
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString64
;bench2000.bas:1159: SCALED = TOTAL / 3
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
;bench2000.bas:1160: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1162: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:1163: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1164: IF COUNTER > 67 THEN
	movlw	67
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF129
;bench2000.bas:1165: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1166: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1167: END IF
ENDIF129		
;bench2000.bas:1168: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop65		
	incf	INDEX,F
;bench2000.bas:1169: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1170: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop65
;bench2000.bas:1171: DO WHILE COUNTER < 3
SysDoLoop_S65		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E65
;bench2000.bas:1172: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1173: LOOP
	goto	SysDoLoop_S65
SysDoLoop_E65		
;bench2000.bas:1174: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1175: ADDTOTAL COUNTER, 66
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	66
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1176: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString65		
	call	StringLookup65
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString65
;bench2000.bas:1177: SCALED = TOTAL / 4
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
;bench2000.bas:1178: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1180: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:1181: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1182: IF COUNTER > 68 THEN
	movlw	68
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF131
;bench2000.bas:1183: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1184: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1185: END IF
ENDIF131		
;bench2000.bas:1186: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop66		
	incf	INDEX,F
;bench2000.bas:1187: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1188: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop66
;bench2000.bas:1189: DO WHILE COUNTER < 3
SysDoLoop_S66		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E66
;bench2000.bas:1190: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1191: LOOP
	goto	SysDoLoop_S66
SysDoLoop_E66		
;bench2000.bas:1192: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1193: ADDTOTAL COUNTER, 67
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	67
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1194: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString66		
	call	StringLookup66
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString66
;bench2000.bas:1195: SCALED = TOTAL / 2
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
;bench2000.bas:1196: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1198: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:1199: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1200: IF COUNTER > 69 THEN
	movlw	69
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF133
;bench2000.bas:1201: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1202: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1203: END IF
ENDIF133		
;bench2000.bas:1204: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop67		
	incf	INDEX,F
;bench2000.bas:1205: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1206: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop67
;bench2000.bas:1207: DO WHILE COUNTER < 3
SysDoLoop_S67		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E67
;bench2000.bas:1208: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1209: LOOP
	goto	SysDoLoop_S67
SysDoLoop_E67		
;bench2000.bas:1210: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1211: ADDTOTAL COUNTER, 68
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	68
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1212: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString67		
	call	StringLookup67
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString67
;bench2000.bas:1213: SCALED = TOTAL / 3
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
;bench2000.bas:1214: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1216: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:1217: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1218: IF COUNTER > 70 THEN
	movlw	70
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF135
;bench2000.bas:1219: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1220: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1221: END IF
ENDIF135		
;bench2000.bas:1222: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop68		
	incf	INDEX,F
;bench2000.bas:1223: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1224: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop68
;bench2000.bas:1225: DO WHILE COUNTER < 3
SysDoLoop_S68		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E68
;bench2000.bas:1226: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1227: LOOP
	goto	SysDoLoop_S68
SysDoLoop_E68		
;bench2000.bas:1228: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1229: ADDTOTAL COUNTER, 69
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	69
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1230: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString68		
	call	StringLookup68
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString68
;bench2000.bas:1231: SCALED = TOTAL / 4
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
;bench2000.bas:1232: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1234: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:1235: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1236: IF COUNTER > 71 THEN
	movlw	71
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF137
;bench2000.bas:1237: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1238: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1239: END IF
ENDIF137		
;bench2000.bas:1240: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop69		
	incf	INDEX,F
;bench2000.bas:1241: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1242: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop69
;bench2000.bas:1243: DO WHILE COUNTER < 3
SysDoLoop_S69		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E69
;bench2000.bas:1244: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1245: LOOP
	goto	SysDoLoop_S69
SysDoLoop_E69		
;bench2000.bas:1246: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1247: ADDTOTAL COUNTER, 70
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	70
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1248: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString69		
	call	StringLookup69
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString69
;bench2000.bas:1249: SCALED = TOTAL / 2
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
;bench2000.bas:1250: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1252: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1253: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1254: IF COUNTER > 72 THEN
	movlw	72
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF139
;bench2000.bas:1255: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1256: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1257: END IF
ENDIF139		
;bench2000.bas:1258: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop70		
	incf	INDEX,F
;bench2000.bas:1259: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1260: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop70
;bench2000.bas:1261: DO WHILE COUNTER < 3
SysDoLoop_S70		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E70
;bench2000.bas:1262: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1263: LOOP
	goto	SysDoLoop_S70
SysDoLoop_E70		
;bench2000.bas:1264: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1265: ADDTOTAL COUNTER, 71
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	71
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1266: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString70		
	call	StringLookup70
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString70
;bench2000.bas:1267: SCALED = TOTAL / 3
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
;bench2000.bas:1268: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1270: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:1271: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1272: IF COUNTER > 73 THEN
	movlw	73
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF141
;bench2000.bas:1273: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1274: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1275: END IF
ENDIF141		
;bench2000.bas:1276: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop71		
	incf	INDEX,F
;bench2000.bas:1277: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1278: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop71
;bench2000.bas:1279: DO WHILE COUNTER < 3
SysDoLoop_S71		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E71
;bench2000.bas:1280: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1281: LOOP
	goto	SysDoLoop_S71
SysDoLoop_E71		
;bench2000.bas:1282: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1283: ADDTOTAL COUNTER, 72
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	72
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1284: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString71		
	call	StringLookup71
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString71
;bench2000.bas:1285: SCALED = TOTAL / 4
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
;bench2000.bas:1286: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1288: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:1289: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1290: IF COUNTER > 74 THEN
	movlw	74
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF143
;bench2000.bas:1291: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1292: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1293: END IF
ENDIF143		
;bench2000.bas:1294: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop72		
	incf	INDEX,F
;bench2000.bas:1295: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1296: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop72
;bench2000.bas:1297: DO WHILE COUNTER < 3
SysDoLoop_S72		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E72
;bench2000.bas:1298: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1299: LOOP
	goto	SysDoLoop_S72
SysDoLoop_E72		
;bench2000.bas:1300: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1301: ADDTOTAL COUNTER, 73
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	73
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1302: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString72		
	call	StringLookup72
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString72
;bench2000.bas:1303: SCALED = TOTAL / 2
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
;bench2000.bas:1304: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1306: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:1307: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1308: IF COUNTER > 75 THEN
	movlw	75
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF145
;bench2000.bas:1309: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1310: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1311: END IF
ENDIF145		
;bench2000.bas:1312: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop73		
	incf	INDEX,F
;bench2000.bas:1313: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1314: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop73
;bench2000.bas:1315: DO WHILE COUNTER < 3
SysDoLoop_S73		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E73
;bench2000.bas:1316: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1317: LOOP
	goto	SysDoLoop_S73
SysDoLoop_E73		
;bench2000.bas:1318: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1319: ADDTOTAL COUNTER, 74
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	74
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1320: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString73		
	call	StringLookup73
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString73
;bench2000.bas:1321: SCALED = TOTAL / 3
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
;bench2000.bas:1322: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1324: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:1325: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1326: IF COUNTER > 76 THEN
	movlw	76
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF147
;bench2000.bas:1327: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1328: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1329: END IF
ENDIF147		
;bench2000.bas:1330: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop74		
	incf	INDEX,F
;bench2000.bas:1331: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1332: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop74
;bench2000.bas:1333: DO WHILE COUNTER < 3
SysDoLoop_S74		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E74
;bench2000.bas:1334: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1335: LOOP
	goto	SysDoLoop_S74
SysDoLoop_E74		
;bench2000.bas:1336: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1337: ADDTOTAL COUNTER, 75
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	75
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1338: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString74		
	call	StringLookup74
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString74
;bench2000.bas:1339: SCALED = TOTAL / 4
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
;bench2000.bas:1340: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1342: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:1343: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1344: IF COUNTER > 77 THEN
	movlw	77
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF149
;bench2000.bas:1345: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1346: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1347: END IF
ENDIF149		
;bench2000.bas:1348: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop75		
	incf	INDEX,F
;bench2000.bas:1349: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1350: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop75
;bench2000.bas:1351: DO WHILE COUNTER < 3
SysDoLoop_S75		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E75
;bench2000.bas:1352: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1353: LOOP
	goto	SysDoLoop_S75
SysDoLoop_E75		
;bench2000.bas:1354: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1355: ADDTOTAL COUNTER, 76
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	76
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1356: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString75		
	call	StringLookup75
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString75
;bench2000.bas:1357: SCALED = TOTAL / 2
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
;bench2000.bas:1358: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1360: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:1361: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1362: IF COUNTER > 78 THEN
	movlw	78
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF151
;bench2000.bas:1363: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1364: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1365: END IF
ENDIF151		
;bench2000.bas:1366: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop76		
	incf	INDEX,F
;bench2000.bas:1367: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1368: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop76
;bench2000.bas:1369: DO WHILE COUNTER < 3
SysDoLoop_S76		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E76
;bench2000.bas:1370: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1371: LOOP
	goto	SysDoLoop_S76
SysDoLoop_E76		
;bench2000.bas:1372: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1373: ADDTOTAL COUNTER, 77
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	77
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1374: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString76		
	call	StringLookup76
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString76
;bench2000.bas:1375: SCALED = TOTAL / 3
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
;bench2000.bas:1376: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1378: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1379: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1380: IF COUNTER > 79 THEN
	movlw	79
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF153
;bench2000.bas:1381: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1382: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1383: END IF
ENDIF153		
;bench2000.bas:1384: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop77		
	incf	INDEX,F
;bench2000.bas:1385: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1386: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop77
;bench2000.bas:1387: DO WHILE COUNTER < 3
SysDoLoop_S77		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E77
;bench2000.bas:1388: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1389: LOOP
	goto	SysDoLoop_S77
SysDoLoop_E77		
;bench2000.bas:1390: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1391: ADDTOTAL COUNTER, 78
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	78
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1392: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString77		
	call	StringLookup77
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString77
;bench2000.bas:1393: SCALED = TOTAL / 4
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
;bench2000.bas:1394: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1396: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:1397: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1398: IF COUNTER > 80 THEN
	movlw	80
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF155
;bench2000.bas:1399: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1400: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1401: END IF
ENDIF155		
;bench2000.bas:1402: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop78		
	incf	INDEX,F
;bench2000.bas:1403: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1404: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop78
;bench2000.bas:1405: DO WHILE COUNTER < 3
SysDoLoop_S78		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E78
;bench2000.bas:1406: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1407: LOOP
	goto	SysDoLoop_S78
SysDoLoop_E78		
;bench2000.bas:1408: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1409: ADDTOTAL COUNTER, 79
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	79
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1410: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString78		
	call	StringLookup78
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString78
;bench2000.bas:1411: SCALED = TOTAL / 2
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
;bench2000.bas:1412: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1414: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:1415: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1416: IF COUNTER > 81 THEN
	movlw	81
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF157
;bench2000.bas:1417: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1418: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1419: END IF
ENDIF157		
;bench2000.bas:1420: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop79		
	incf	INDEX,F
;bench2000.bas:1421: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1422: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop79
;bench2000.bas:1423: DO WHILE COUNTER < 3
SysDoLoop_S79		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E79
;bench2000.bas:1424: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1425: LOOP
	goto	SysDoLoop_S79
SysDoLoop_E79		
;bench2000.bas:1426: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1427: ADDTOTAL COUNTER, 80
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	80
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1428: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString79		
	call	StringLookup79
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString79
;bench2000.bas:1429: SCALED = TOTAL / 3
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
;bench2000.bas:1430: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1432: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:1433: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1434: IF COUNTER > 82 THEN
	movlw	82
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF159
;bench2000.bas:1435: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1436: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1437: END IF
ENDIF159		
;bench2000.bas:1438: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop80		
	incf	INDEX,F
;bench2000.bas:1439: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1440: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop80
;bench2000.bas:1441: DO WHILE COUNTER < 3
SysDoLoop_S80		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E80
;bench2000.bas:1442: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1443: LOOP
	goto	SysDoLoop_S80
SysDoLoop_E80		
;bench2000.bas:1444: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1445: ADDTOTAL COUNTER, 81
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	81
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1446: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString80		
	call	StringLookup80
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString80
;bench2000.bas:1447: SCALED = TOTAL / 4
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
;bench2000.bas:1448: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1450: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:1451: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1452: IF COUNTER > 83 THEN
	movlw	83
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF161
;bench2000.bas:1453: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1454: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1455: END IF
ENDIF161		
;bench2000.bas:1456: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop81		
	incf	INDEX,F
;bench2000.bas:1457: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1458: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop81
;bench2000.bas:1459: DO WHILE COUNTER < 3
SysDoLoop_S81		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E81
;bench2000.bas:1460: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1461: LOOP
	goto	SysDoLoop_S81
SysDoLoop_E81		
;bench2000.bas:1462: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1463: ADDTOTAL COUNTER, 82
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	82
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1464: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString81		
	call	StringLookup81
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString81
;bench2000.bas:1465: SCALED = TOTAL / 2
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
;bench2000.bas:1466: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1468: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:1469: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1470: IF COUNTER > 84 THEN
	movlw	84
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF163
;bench2000.bas:1471: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1472: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1473: END IF
ENDIF163		
;bench2000.bas:1474: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop82		
	incf	INDEX,F
;bench2000.bas:1475: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1476: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop82
;bench2000.bas:1477: DO WHILE COUNTER < 3
SysDoLoop_S82		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E82
;bench2000.bas:1478: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1479: LOOP
	goto	SysDoLoop_S82
SysDoLoop_E82		
;bench2000.bas:1480: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1481: ADDTOTAL COUNTER, 83
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	83
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1482: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString82		
	call	StringLookup82
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString82
;bench2000.bas:1483: SCALED = TOTAL / 3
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
;bench2000.bas:1484: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1486: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:1487: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1488: IF COUNTER > 85 THEN
	movlw	85
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF165
;bench2000.bas:1489: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1490: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1491: END IF
ENDIF165		
;bench2000.bas:1492: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop83		
	incf	INDEX,F
;bench2000.bas:1493: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1494: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop83
;bench2000.bas:1495: DO WHILE COUNTER < 3
SysDoLoop_S83		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E83
;bench2000.bas:1496: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1497: LOOP
	goto	SysDoLoop_S83
SysDoLoop_E83		
;bench2000.bas:1498: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1499: ADDTOTAL COUNTER, 84
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	84
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1500: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString83		
	call	StringLookup83
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString83
;bench2000.bas:1501: SCALED = TOTAL / 4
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
;bench2000.bas:1502: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1504: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1505: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1506: IF COUNTER > 86 THEN
	movlw	86
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF167
;bench2000.bas:1507: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1508: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1509: END IF
ENDIF167		
;bench2000.bas:1510: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop84		
	incf	INDEX,F
;bench2000.bas:1511: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1512: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop84
;bench2000.bas:1513: DO WHILE COUNTER < 3
SysDoLoop_S84		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E84
;bench2000.bas:1514: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1515: LOOP
	goto	SysDoLoop_S84
SysDoLoop_E84		
;bench2000.bas:1516: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1517: ADDTOTAL COUNTER, 85
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	85
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1518: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString84		
	call	StringLookup84
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString84
;bench2000.bas:1519: SCALED = TOTAL / 2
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
;bench2000.bas:1520: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1522: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:1523: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1524: IF COUNTER > 87 THEN
	movlw	87
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF169
;bench2000.bas:1525: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1526: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1527: END IF
ENDIF169		
;bench2000.bas:1528: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop85		
	incf	INDEX,F
;bench2000.bas:1529: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1530: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop85
;bench2000.bas:1531: DO WHILE COUNTER < 3
SysDoLoop_S85		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E85
;bench2000.bas:1532: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1533: LOOP
	goto	SysDoLoop_S85
SysDoLoop_E85		
;bench2000.bas:1534: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1535: ADDTOTAL COUNTER, 86
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	86
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1536: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString85		
	call	StringLookup85
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString85
;bench2000.bas:1537: SCALED = TOTAL / 3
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
;bench2000.bas:1538: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1540: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:1541: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1542: IF COUNTER > 88 THEN
	movlw	88
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF171
;bench2000.bas:1543: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1544: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1545: END IF
ENDIF171		
;bench2000.bas:1546: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop86		
	incf	INDEX,F
;bench2000.bas:1547: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1548: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop86
;bench2000.bas:1549: DO WHILE COUNTER < 3
SysDoLoop_S86		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E86
;bench2000.bas:1550: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1551: LOOP
	goto	SysDoLoop_S86
SysDoLoop_E86		
;bench2000.bas:1552: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1553: ADDTOTAL COUNTER, 87
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	87
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1554: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString86		
	call	StringLookup86
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString86
;bench2000.bas:1555: SCALED = TOTAL / 4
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
;bench2000.bas:1556: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1558: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:1559: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1560: IF COUNTER > 89 THEN
	movlw	89
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF173
;bench2000.bas:1561: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1562: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1563: END IF
ENDIF173		
;bench2000.bas:1564: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop87		
	incf	INDEX,F
;bench2000.bas:1565: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1566: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop87
;bench2000.bas:1567: DO WHILE COUNTER < 3
SysDoLoop_S87		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E87
;bench2000.bas:1568: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1569: LOOP
	goto	SysDoLoop_S87
SysDoLoop_E87		
;bench2000.bas:1570: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1571: ADDTOTAL COUNTER, 88
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	88
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1572: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString87		
	call	StringLookup87
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString87
;bench2000.bas:1573: SCALED = TOTAL / 2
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
;bench2000.bas:1574: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1576: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:1577: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1578: IF COUNTER > 90 THEN
	movlw	90
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF175
;bench2000.bas:1579: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1580: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1581: END IF
ENDIF175		
;bench2000.bas:1582: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop88		
	incf	INDEX,F
;bench2000.bas:1583: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1584: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop88
;bench2000.bas:1585: DO WHILE COUNTER < 3
SysDoLoop_S88		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E88
;bench2000.bas:1586: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1587: LOOP
	goto	SysDoLoop_S88
SysDoLoop_E88		
;bench2000.bas:1588: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1589: ADDTOTAL COUNTER, 89
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	89
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1590: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString88		
	call	StringLookup88
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString88
;bench2000.bas:1591: SCALED = TOTAL / 3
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
;bench2000.bas:1592: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1594: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:1595: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1596: IF COUNTER > 91 THEN
	movlw	91
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF177
;bench2000.bas:1597: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1598: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1599: END IF
ENDIF177		
;bench2000.bas:1600: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop89		
	incf	INDEX,F
;bench2000.bas:1601: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1602: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop89
;bench2000.bas:1603: DO WHILE COUNTER < 3
SysDoLoop_S89		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E89
;bench2000.bas:1604: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1605: LOOP
	goto	SysDoLoop_S89
SysDoLoop_E89		
;bench2000.bas:1606: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1607: ADDTOTAL COUNTER, 90
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	90
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1608: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString89		
	call	StringLookup89
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString89
;bench2000.bas:1609: SCALED = TOTAL / 4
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
;bench2000.bas:1610: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1612: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:1613: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1614: IF COUNTER > 92 THEN
	movlw	92
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF179
;bench2000.bas:1615: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1616: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1617: END IF
ENDIF179		
;bench2000.bas:1618: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop90		
	incf	INDEX,F
;bench2000.bas:1619: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1620: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop90
;bench2000.bas:1621: DO WHILE COUNTER < 3
SysDoLoop_S90		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E90
;bench2000.bas:1622: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1623: LOOP
	goto	SysDoLoop_S90
SysDoLoop_E90		
;bench2000.bas:1624: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1625: ADDTOTAL COUNTER, 91
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	91
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1626: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString90		
	call	StringLookup90
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString90
;bench2000.bas:1627: SCALED = TOTAL / 2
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
;bench2000.bas:1628: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1630: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1631: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1632: IF COUNTER > 93 THEN
	movlw	93
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF181
;bench2000.bas:1633: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1634: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1635: END IF
ENDIF181		
;bench2000.bas:1636: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop91		
	incf	INDEX,F
;bench2000.bas:1637: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1638: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop91
;bench2000.bas:1639: DO WHILE COUNTER < 3
SysDoLoop_S91		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E91
;bench2000.bas:1640: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1641: LOOP
	goto	SysDoLoop_S91
SysDoLoop_E91		
;bench2000.bas:1642: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1643: ADDTOTAL COUNTER, 92
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	92
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1644: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString91		
	call	StringLookup91
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString91
;bench2000.bas:1645: SCALED = TOTAL / 3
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
;bench2000.bas:1646: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1648: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:1649: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1650: IF COUNTER > 94 THEN
	movlw	94
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF183
;bench2000.bas:1651: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1652: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1653: END IF
ENDIF183		
;bench2000.bas:1654: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop92		
	incf	INDEX,F
;bench2000.bas:1655: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1656: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop92
;bench2000.bas:1657: DO WHILE COUNTER < 3
SysDoLoop_S92		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E92
;bench2000.bas:1658: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1659: LOOP
	goto	SysDoLoop_S92
SysDoLoop_E92		
;bench2000.bas:1660: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1661: ADDTOTAL COUNTER, 93
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	93
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1662: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString92		
	call	StringLookup92
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString92
;bench2000.bas:1663: SCALED = TOTAL / 4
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
;bench2000.bas:1664: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1666: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:1667: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1668: IF COUNTER > 95 THEN
	movlw	95
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF185
;bench2000.bas:1669: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1670: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1671: END IF
ENDIF185		
;bench2000.bas:1672: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop93		
	incf	INDEX,F
;bench2000.bas:1673: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1674: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop93
;bench2000.bas:1675: DO WHILE COUNTER < 3
SysDoLoop_S93		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E93
;bench2000.bas:1676: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1677: LOOP
	goto	SysDoLoop_S93
SysDoLoop_E93		
;bench2000.bas:1678: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1679: ADDTOTAL COUNTER, 94
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	94
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1680: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString93		
	call	StringLookup93
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString93
;bench2000.bas:1681: SCALED = TOTAL / 2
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
;bench2000.bas:1682: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1684: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:1685: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1686: IF COUNTER > 96 THEN
	movlw	96
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF187
;bench2000.bas:1687: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1688: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1689: END IF
ENDIF187		
;bench2000.bas:1690: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop94		
	incf	INDEX,F
;bench2000.bas:1691: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1692: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop94
;bench2000.bas:1693: DO WHILE COUNTER < 3
SysDoLoop_S94		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E94
;bench2000.bas:1694: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1695: LOOP
	goto	SysDoLoop_S94
SysDoLoop_E94		
;bench2000.bas:1696: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1697: ADDTOTAL COUNTER, 95
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	95
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1698: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString94		
	call	StringLookup94
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString94
;bench2000.bas:1699: SCALED = TOTAL / 3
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
;bench2000.bas:1700: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1702: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:1703: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1704: IF COUNTER > 97 THEN
	movlw	97
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF189
;bench2000.bas:1705: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1706: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1707: END IF
ENDIF189		
;bench2000.bas:1708: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop95		
	incf	INDEX,F
;bench2000.bas:1709: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1710: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop95
;bench2000.bas:1711: DO WHILE COUNTER < 3
SysDoLoop_S95		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E95
;bench2000.bas:1712: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1713: LOOP
	goto	SysDoLoop_S95
SysDoLoop_E95		
;bench2000.bas:1714: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1715: ADDTOTAL COUNTER, 96
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	96
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1716: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString95		
	call	StringLookup95
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString95
;bench2000.bas:1717: SCALED = TOTAL / 4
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
;bench2000.bas:1718: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1720: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:1721: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1722: IF COUNTER > 98 THEN
	movlw	98
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF191
;bench2000.bas:1723: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1724: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1725: END IF
ENDIF191		
;bench2000.bas:1726: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop96		
	incf	INDEX,F
;bench2000.bas:1727: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1728: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop96
;bench2000.bas:1729: DO WHILE COUNTER < 3
SysDoLoop_S96		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E96
;bench2000.bas:1730: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1731: LOOP
	goto	SysDoLoop_S96
SysDoLoop_E96		
;bench2000.bas:1732: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1733: ADDTOTAL COUNTER, 97
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	97
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1734: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString96		
	call	StringLookup96
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString96
;bench2000.bas:1735: SCALED = TOTAL / 2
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
;bench2000.bas:1736: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1738: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:1739: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1740: IF COUNTER > 99 THEN
	movlw	99
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF193
;bench2000.bas:1741: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1742: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1743: END IF
ENDIF193		
;bench2000.bas:1744: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop97		
	incf	INDEX,F
;bench2000.bas:1745: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1746: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop97
;bench2000.bas:1747: DO WHILE COUNTER < 3
SysDoLoop_S97		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E97
;bench2000.bas:1748: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1749: LOOP
	goto	SysDoLoop_S97
SysDoLoop_E97		
;bench2000.bas:1750: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1751: ADDTOTAL COUNTER, 98
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	98
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1752: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString97		
	call	StringLookup97
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString97
;bench2000.bas:1753: SCALED = TOTAL / 3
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
;bench2000.bas:1754: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1756: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1757: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1758: IF COUNTER > 100 THEN
	movlw	100
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF195
;bench2000.bas:1759: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1760: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1761: END IF
ENDIF195		
;bench2000.bas:1762: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop98		
	incf	INDEX,F
;bench2000.bas:1763: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1764: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop98
;bench2000.bas:1765: DO WHILE COUNTER < 3
SysDoLoop_S98		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E98
;bench2000.bas:1766: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1767: LOOP
	goto	SysDoLoop_S98
SysDoLoop_E98		
;bench2000.bas:1768: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1769: ADDTOTAL COUNTER, 99
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	99
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1770: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString98		
	call	StringLookup98
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString98
;bench2000.bas:1771: SCALED = TOTAL / 4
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
;bench2000.bas:1772: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1774: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:1775: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1776: IF COUNTER > 101 THEN
	movlw	101
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF197
;bench2000.bas:1777: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1778: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1779: END IF
ENDIF197		
;bench2000.bas:1780: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop99		
	incf	INDEX,F
;bench2000.bas:1781: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1782: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop99
;bench2000.bas:1783: DO WHILE COUNTER < 3
SysDoLoop_S99		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E99
;bench2000.bas:1784: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1785: LOOP
	goto	SysDoLoop_S99
SysDoLoop_E99		
;bench2000.bas:1786: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1787: ADDTOTAL COUNTER, 100
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	100
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1788: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString99		
	call	StringLookup99
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString99
;bench2000.bas:1789: SCALED = TOTAL / 2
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
;bench2000.bas:1790: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1792: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:1793: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1794: IF COUNTER > 102 THEN
	movlw	102
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF199
;bench2000.bas:1795: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1796: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1797: END IF
ENDIF199		
;bench2000.bas:1798: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop100		
	incf	INDEX,F
;bench2000.bas:1799: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1800: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop100
;bench2000.bas:1801: DO WHILE COUNTER < 3
SysDoLoop_S100		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E100
;bench2000.bas:1802: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1803: LOOP
	goto	SysDoLoop_S100
SysDoLoop_E100		
;bench2000.bas:1804: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1805: ADDTOTAL COUNTER, 101
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	101
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1806: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString100		
	call	StringLookup100
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString100
;bench2000.bas:1807: SCALED = TOTAL / 3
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
;bench2000.bas:1808: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1810: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:1811: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1812: IF COUNTER > 103 THEN
	movlw	103
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF201
;bench2000.bas:1813: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1814: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1815: END IF
ENDIF201		
;bench2000.bas:1816: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop101		
	incf	INDEX,F
;bench2000.bas:1817: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1818: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop101
;bench2000.bas:1819: DO WHILE COUNTER < 3
SysDoLoop_S101		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E101
;bench2000.bas:1820: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1821: LOOP
	goto	SysDoLoop_S101
SysDoLoop_E101		
;bench2000.bas:1822: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1823: ADDTOTAL COUNTER, 102
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	102
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1824: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString101		
	call	StringLookup101
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString101
;bench2000.bas:1825: SCALED = TOTAL / 4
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
;bench2000.bas:1826: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1828: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:1829: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1830: IF COUNTER > 104 THEN
	movlw	104
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF203
;bench2000.bas:1831: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1832: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1833: END IF
ENDIF203		
;bench2000.bas:1834: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop102		
	incf	INDEX,F
;bench2000.bas:1835: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1836: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop102
;bench2000.bas:1837: DO WHILE COUNTER < 3
SysDoLoop_S102		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E102
;bench2000.bas:1838: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1839: LOOP
	goto	SysDoLoop_S102
SysDoLoop_E102		
;bench2000.bas:1840: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1841: ADDTOTAL COUNTER, 103
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	103
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1842: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString102		
	call	StringLookup102
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString102
;bench2000.bas:1843: SCALED = TOTAL / 2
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
;bench2000.bas:1844: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1846: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:1847: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1848: IF COUNTER > 105 THEN
	movlw	105
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF205
;bench2000.bas:1849: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1850: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1851: END IF
ENDIF205		
;bench2000.bas:1852: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop103		
	incf	INDEX,F
;bench2000.bas:1853: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1854: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop103
;bench2000.bas:1855: DO WHILE COUNTER < 3
SysDoLoop_S103		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E103
;bench2000.bas:1856: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1857: LOOP
	goto	SysDoLoop_S103
SysDoLoop_E103		
;bench2000.bas:1858: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1859: ADDTOTAL COUNTER, 104
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	104
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1860: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString103		
	call	StringLookup103
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString103
;bench2000.bas:1861: SCALED = TOTAL / 3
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
;bench2000.bas:1862: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1864: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:1865: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1866: IF COUNTER > 106 THEN
	movlw	106
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF207
;bench2000.bas:1867: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1868: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1869: END IF
ENDIF207		
;bench2000.bas:1870: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop104		
	incf	INDEX,F
;bench2000.bas:1871: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1872: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop104
;bench2000.bas:1873: DO WHILE COUNTER < 3
SysDoLoop_S104		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E104
;bench2000.bas:1874: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1875: LOOP
	goto	SysDoLoop_S104
SysDoLoop_E104		
;bench2000.bas:1876: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1877: ADDTOTAL COUNTER, 105
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	105
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1878: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString104		
	call	StringLookup104
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString104
;bench2000.bas:1879: SCALED = TOTAL / 4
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
;bench2000.bas:1880: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1882: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1883: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1884: IF COUNTER > 107 THEN
	movlw	107
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF209
;bench2000.bas:1885: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1886: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1887: END IF
ENDIF209		
;bench2000.bas:1888: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop105		
	incf	INDEX,F
;bench2000.bas:1889: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1890: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop105
;bench2000.bas:1891: DO WHILE COUNTER < 3
SysDoLoop_S105		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E105
;bench2000.bas:1892: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1893: LOOP
	goto	SysDoLoop_S105
SysDoLoop_E105		
;bench2000.bas:1894: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1895: ADDTOTAL COUNTER, 106
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	106
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1896: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString105		
	call	StringLookup105
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString105
;bench2000.bas:1897: SCALED = TOTAL / 2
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
;bench2000.bas:1898: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1900: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench2000.bas:1901: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1902: IF COUNTER > 108 THEN
	movlw	108
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF211
;bench2000.bas:1903: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1904: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1905: END IF
ENDIF211		
;bench2000.bas:1906: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop106		
	incf	INDEX,F
;bench2000.bas:1907: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1908: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop106
;bench2000.bas:1909: DO WHILE COUNTER < 3
SysDoLoop_S106		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E106
;bench2000.bas:1910: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1911: LOOP
	goto	SysDoLoop_S106
SysDoLoop_E106		
;bench2000.bas:1912: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1913: ADDTOTAL COUNTER, 107
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	107
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1914: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString106		
	call	StringLookup106
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString106
;bench2000.bas:1915: SCALED = TOTAL / 3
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
;bench2000.bas:1916: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1918: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench2000.bas:1919: TOTAL = TOTAL + COUNTER * 4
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
;bench2000.bas:1920: IF COUNTER > 109 THEN
	movlw	109
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF213
;bench2000.bas:1921: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1922: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1923: END IF
ENDIF213		
;bench2000.bas:1924: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop107		
	incf	INDEX,F
;bench2000.bas:1925: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1926: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop107
;bench2000.bas:1927: DO WHILE COUNTER < 3
SysDoLoop_S107		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E107
;bench2000.bas:1928: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1929: LOOP
	goto	SysDoLoop_S107
SysDoLoop_E107		
;bench2000.bas:1930: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1931: ADDTOTAL COUNTER, 108
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	108
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1932: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString107		
	call	StringLookup107
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString107
;bench2000.bas:1933: SCALED = TOTAL / 4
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
;bench2000.bas:1934: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1936: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench2000.bas:1937: TOTAL = TOTAL + COUNTER * 5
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
;bench2000.bas:1938: IF COUNTER > 110 THEN
	movlw	110
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF215
;bench2000.bas:1939: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1940: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1941: END IF
ENDIF215		
;bench2000.bas:1942: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop108		
	incf	INDEX,F
;bench2000.bas:1943: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1944: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop108
;bench2000.bas:1945: DO WHILE COUNTER < 3
SysDoLoop_S108		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E108
;bench2000.bas:1946: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1947: LOOP
	goto	SysDoLoop_S108
SysDoLoop_E108		
;bench2000.bas:1948: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1949: ADDTOTAL COUNTER, 109
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	109
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1950: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString108		
	call	StringLookup108
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString108
;bench2000.bas:1951: SCALED = TOTAL / 2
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
;bench2000.bas:1952: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1954: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench2000.bas:1955: TOTAL = TOTAL + COUNTER * 6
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
;bench2000.bas:1956: IF COUNTER > 111 THEN
	movlw	111
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF217
;bench2000.bas:1957: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1958: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1959: END IF
ENDIF217		
;bench2000.bas:1960: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop109		
	incf	INDEX,F
;bench2000.bas:1961: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1962: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop109
;bench2000.bas:1963: DO WHILE COUNTER < 3
SysDoLoop_S109		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E109
;bench2000.bas:1964: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1965: LOOP
	goto	SysDoLoop_S109
SysDoLoop_E109		
;bench2000.bas:1966: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1967: ADDTOTAL COUNTER, 110
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	110
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1968: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString109		
	call	StringLookup109
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString109
;bench2000.bas:1969: SCALED = TOTAL / 3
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
;bench2000.bas:1970: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1972: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench2000.bas:1973: TOTAL = TOTAL + COUNTER * 2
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
;bench2000.bas:1974: IF COUNTER > 112 THEN
	movlw	112
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF219
;bench2000.bas:1975: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1976: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1977: END IF
ENDIF219		
;bench2000.bas:1978: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop110		
	incf	INDEX,F
;bench2000.bas:1979: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1980: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop110
;bench2000.bas:1981: DO WHILE COUNTER < 3
SysDoLoop_S110		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E110
;bench2000.bas:1982: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:1983: LOOP
	goto	SysDoLoop_S110
SysDoLoop_E110		
;bench2000.bas:1984: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:1985: ADDTOTAL COUNTER, 111
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	111
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:1986: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString110		
	call	StringLookup110
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString110
;bench2000.bas:1987: SCALED = TOTAL / 4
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
;bench2000.bas:1988: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:1990: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench2000.bas:1991: TOTAL = TOTAL + COUNTER * 3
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
;bench2000.bas:1992: IF COUNTER > 113 THEN
	movlw	113
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF221
;bench2000.bas:1993: COUNTER = 0
	clrf	COUNTER
;bench2000.bas:1994: SET PORTB.0 ON
	bsf	PORTB,0
;bench2000.bas:1995: END IF
ENDIF221		
;bench2000.bas:1996: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop111		
	incf	INDEX,F
;bench2000.bas:1997: VALUES(INDEX) = INDEX + COUNTER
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
;bench2000.bas:1998: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop111
;bench2000.bas:1999: DO WHILE COUNTER < 3
SysDoLoop_S111		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E111
;bench2000.bas:2000: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench2000.bas:2001: LOOP
	goto	SysDoLoop_S111
SysDoLoop_E111		
;bench2000.bas:2002: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench2000.bas:2003: ADDTOTAL COUNTER, 112
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	112
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench2000.bas:2004: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString111		
	call	StringLookup111
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString111
;bench2000.bas:2005: SCALED = TOTAL / 2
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
;bench2000.bas:2006: SET PORTB.1 OFF
	bcf	PORTB,1
;bench2000.bas:2007: END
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
		
StringLookup28		
	movlw	high SysStringTable28
	movwf	PCLATH
	movlw	low SysStringTable28
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable28		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup29		
	movlw	high SysStringTable29
	movwf	PCLATH
	movlw	low SysStringTable29
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable29		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup30		
	movlw	high SysStringTable30
	movwf	PCLATH
	movlw	low SysStringTable30
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable30		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup31		
	movlw	high SysStringTable31
	movwf	PCLATH
	movlw	low SysStringTable31
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable31		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup32		
	movlw	high SysStringTable32
	movwf	PCLATH
	movlw	low SysStringTable32
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable32		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup33		
	movlw	high SysStringTable33
	movwf	PCLATH
	movlw	low SysStringTable33
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable33		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup34		
	movlw	high SysStringTable34
	movwf	PCLATH
	movlw	low SysStringTable34
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable34		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup35		
	movlw	high SysStringTable35
	movwf	PCLATH
	movlw	low SysStringTable35
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable35		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup36		
	movlw	high SysStringTable36
	movwf	PCLATH
	movlw	low SysStringTable36
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable36		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup37		
	movlw	high SysStringTable37
	movwf	PCLATH
	movlw	low SysStringTable37
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable37		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup38		
	movlw	high SysStringTable38
	movwf	PCLATH
	movlw	low SysStringTable38
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable38		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup39		
	movlw	high SysStringTable39
	movwf	PCLATH
	movlw	low SysStringTable39
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable39		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup40		
	movlw	high SysStringTable40
	movwf	PCLATH
	movlw	low SysStringTable40
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable40		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup41		
	movlw	high SysStringTable41
	movwf	PCLATH
	movlw	low SysStringTable41
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable41		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup42		
	movlw	high SysStringTable42
	movwf	PCLATH
	movlw	low SysStringTable42
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable42		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup43		
	movlw	high SysStringTable43
	movwf	PCLATH
	movlw	low SysStringTable43
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable43		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup44		
	movlw	high SysStringTable44
	movwf	PCLATH
	movlw	low SysStringTable44
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable44		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup45		
	movlw	high SysStringTable45
	movwf	PCLATH
	movlw	low SysStringTable45
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable45		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup46		
	movlw	high SysStringTable46
	movwf	PCLATH
	movlw	low SysStringTable46
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable46		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup47		
	movlw	high SysStringTable47
	movwf	PCLATH
	movlw	low SysStringTable47
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable47		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup48		
	movlw	high SysStringTable48
	movwf	PCLATH
	movlw	low SysStringTable48
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable48		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup49		
	movlw	high SysStringTable49
	movwf	PCLATH
	movlw	low SysStringTable49
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable49		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup50		
	movlw	high SysStringTable50
	movwf	PCLATH
	movlw	low SysStringTable50
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable50		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup51		
	movlw	high SysStringTable51
	movwf	PCLATH
	movlw	low SysStringTable51
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable51		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup52		
	movlw	high SysStringTable52
	movwf	PCLATH
	movlw	low SysStringTable52
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable52		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup53		
	movlw	high SysStringTable53
	movwf	PCLATH
	movlw	low SysStringTable53
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable53		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup54		
	movlw	high SysStringTable54
	movwf	PCLATH
	movlw	low SysStringTable54
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable54		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup55		
	movlw	high SysStringTable55
	movwf	PCLATH
	movlw	low SysStringTable55
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable55		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup56		
	movlw	high SysStringTable56
	movwf	PCLATH
	movlw	low SysStringTable56
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable56		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup57		
	movlw	high SysStringTable57
	movwf	PCLATH
	movlw	low SysStringTable57
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable57		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup58		
	movlw	high SysStringTable58
	movwf	PCLATH
	movlw	low SysStringTable58
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable58		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup59		
	movlw	high SysStringTable59
	movwf	PCLATH
	movlw	low SysStringTable59
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable59		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup60		
	movlw	high SysStringTable60
	movwf	PCLATH
	movlw	low SysStringTable60
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable60		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup61		
	movlw	high SysStringTable61
	movwf	PCLATH
	movlw	low SysStringTable61
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable61		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup62		
	movlw	high SysStringTable62
	movwf	PCLATH
	movlw	low SysStringTable62
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable62		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup63		
	movlw	high SysStringTable63
	movwf	PCLATH
	movlw	low SysStringTable63
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable63		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup64		
	movlw	high SysStringTable64
	movwf	PCLATH
	movlw	low SysStringTable64
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable64		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup65		
	movlw	high SysStringTable65
	movwf	PCLATH
	movlw	low SysStringTable65
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable65		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup66		
	movlw	high SysStringTable66
	movwf	PCLATH
	movlw	low SysStringTable66
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable66		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup67		
	movlw	high SysStringTable67
	movwf	PCLATH
	movlw	low SysStringTable67
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable67		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup68		
	movlw	high SysStringTable68
	movwf	PCLATH
	movlw	low SysStringTable68
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable68		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup69		
	movlw	high SysStringTable69
	movwf	PCLATH
	movlw	low SysStringTable69
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable69		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup70		
	movlw	high SysStringTable70
	movwf	PCLATH
	movlw	low SysStringTable70
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable70		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup71		
	movlw	high SysStringTable71
	movwf	PCLATH
	movlw	low SysStringTable71
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable71		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup72		
	movlw	high SysStringTable72
	movwf	PCLATH
	movlw	low SysStringTable72
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable72		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup73		
	movlw	high SysStringTable73
	movwf	PCLATH
	movlw	low SysStringTable73
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable73		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup74		
	movlw	high SysStringTable74
	movwf	PCLATH
	movlw	low SysStringTable74
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable74		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup75		
	movlw	high SysStringTable75
	movwf	PCLATH
	movlw	low SysStringTable75
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable75		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup76		
	movlw	high SysStringTable76
	movwf	PCLATH
	movlw	low SysStringTable76
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable76		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup77		
	movlw	high SysStringTable77
	movwf	PCLATH
	movlw	low SysStringTable77
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable77		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup78		
	movlw	high SysStringTable78
	movwf	PCLATH
	movlw	low SysStringTable78
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable78		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup79		
	movlw	high SysStringTable79
	movwf	PCLATH
	movlw	low SysStringTable79
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable79		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup80		
	movlw	high SysStringTable80
	movwf	PCLATH
	movlw	low SysStringTable80
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable80		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup81		
	movlw	high SysStringTable81
	movwf	PCLATH
	movlw	low SysStringTable81
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable81		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup82		
	movlw	high SysStringTable82
	movwf	PCLATH
	movlw	low SysStringTable82
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable82		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup83		
	movlw	high SysStringTable83
	movwf	PCLATH
	movlw	low SysStringTable83
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable83		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup84		
	movlw	high SysStringTable84
	movwf	PCLATH
	movlw	low SysStringTable84
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable84		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup85		
	movlw	high SysStringTable85
	movwf	PCLATH
	movlw	low SysStringTable85
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable85		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup86		
	movlw	high SysStringTable86
	movwf	PCLATH
	movlw	low SysStringTable86
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable86		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup87		
	movlw	high SysStringTable87
	movwf	PCLATH
	movlw	low SysStringTable87
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable87		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup88		
	movlw	high SysStringTable88
	movwf	PCLATH
	movlw	low SysStringTable88
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable88		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup89		
	movlw	high SysStringTable89
	movwf	PCLATH
	movlw	low SysStringTable89
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable89		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup90		
	movlw	high SysStringTable90
	movwf	PCLATH
	movlw	low SysStringTable90
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable90		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup91		
	movlw	high SysStringTable91
	movwf	PCLATH
	movlw	low SysStringTable91
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable91		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup92		
	movlw	high SysStringTable92
	movwf	PCLATH
	movlw	low SysStringTable92
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable92		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup93		
	movlw	high SysStringTable93
	movwf	PCLATH
	movlw	low SysStringTable93
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable93		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup94		
	movlw	high SysStringTable94
	movwf	PCLATH
	movlw	low SysStringTable94
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable94		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup95		
	movlw	high SysStringTable95
	movwf	PCLATH
	movlw	low SysStringTable95
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable95		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup96		
	movlw	high SysStringTable96
	movwf	PCLATH
	movlw	low SysStringTable96
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable96		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup97		
	movlw	high SysStringTable97
	movwf	PCLATH
	movlw	low SysStringTable97
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable97		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup98		
	movlw	high SysStringTable98
	movwf	PCLATH
	movlw	low SysStringTable98
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable98		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup99		
	movlw	high SysStringTable99
	movwf	PCLATH
	movlw	low SysStringTable99
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable99		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup100		
	movlw	high SysStringTable100
	movwf	PCLATH
	movlw	low SysStringTable100
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable100		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup101		
	movlw	high SysStringTable101
	movwf	PCLATH
	movlw	low SysStringTable101
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable101		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup102		
	movlw	high SysStringTable102
	movwf	PCLATH
	movlw	low SysStringTable102
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable102		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup103		
	movlw	high SysStringTable103
	movwf	PCLATH
	movlw	low SysStringTable103
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable103		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup104		
	movlw	high SysStringTable104
	movwf	PCLATH
	movlw	low SysStringTable104
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable104		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup105		
	movlw	high SysStringTable105
	movwf	PCLATH
	movlw	low SysStringTable105
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable105		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup106		
	movlw	high SysStringTable106
	movwf	PCLATH
	movlw	low SysStringTable106
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable106		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup107		
	movlw	high SysStringTable107
	movwf	PCLATH
	movlw	low SysStringTable107
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable107		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup108		
	movlw	high SysStringTable108
	movwf	PCLATH
	movlw	low SysStringTable108
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable108		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup109		
	movlw	high SysStringTable109
	movwf	PCLATH
	movlw	low SysStringTable109
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable109		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup110		
	movlw	high SysStringTable110
	movwf	PCLATH
	movlw	low SysStringTable110
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable110		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup111		
	movlw	high SysStringTable111
	movwf	PCLATH
	movlw	low SysStringTable111
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable111		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;bench2000.bas:2009: SUB ADDTOTAL(AMOUNT, EXTRA)
ADDTOTAL		
;bench2000.bas:2010: TOTAL = TOTAL + AMOUNT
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
;bench2000.bas:2011: TOTAL = TOTAL + EXTRA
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
