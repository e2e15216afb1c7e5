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
;bench4000.bas:7: DIR PORTB.0 OUT
	banksel	TRISB
	bcf	TRISB,0
;bench4000.bas:8: DIR PORTB.1 OUT
	bcf	TRISB,1
;bench4000.bas:10: COUNTER = COUNTER + 2
	movlw	2
	banksel	COUNTER
	addwf	COUNTER,F
;bench4000.bas:11: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:12: IF COUNTER > 3 THEN
	movlw	3
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF1
;bench4000.bas:13: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:14: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:15: END IF
ENDIF1		
;bench4000.bas:16: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop1		
	incf	INDEX,F
;bench4000.bas:17: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:18: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop1
;bench4000.bas:19: DO WHILE COUNTER < 3
SysDoLoop_S1		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;bench4000.bas:20: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:21: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;bench4000.bas:22: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:23: ADDTOTAL COUNTER, 2
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	2
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:24: GREETING = "Hi1"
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
;bench4000.bas:25: SCALED = TOTAL / 3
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
;bench4000.bas:26: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:28: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:29: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:30: IF COUNTER > 4 THEN
	movlw	4
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF3
;bench4000.bas:31: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:32: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:33: END IF
ENDIF3		
;bench4000.bas:34: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop2		
	incf	INDEX,F
;bench4000.bas:35: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:36: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop2
;bench4000.bas:37: DO WHILE COUNTER < 3
SysDoLoop_S2		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
;bench4000.bas:38: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:39: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
;bench4000.bas:40: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:41: ADDTOTAL COUNTER, 3
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	3
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:42: GREETING = "Hi2"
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
;bench4000.bas:43: SCALED = TOTAL / 4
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
;bench4000.bas:44: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:46: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:47: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:48: IF COUNTER > 5 THEN
	movlw	5
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF5
;bench4000.bas:49: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:50: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:51: END IF
ENDIF5		
;bench4000.bas:52: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop3		
	incf	INDEX,F
;bench4000.bas:53: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:54: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop3
;bench4000.bas:55: DO WHILE COUNTER < 3
SysDoLoop_S3		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E3
;bench4000.bas:56: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:57: LOOP
	goto	SysDoLoop_S3
SysDoLoop_E3		
;bench4000.bas:58: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:59: ADDTOTAL COUNTER, 4
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	4
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:60: GREETING = "Hi3"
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
;bench4000.bas:61: SCALED = TOTAL / 2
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
;bench4000.bas:62: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:64: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:65: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:66: IF COUNTER > 6 THEN
	movlw	6
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF7
;bench4000.bas:67: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:68: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:69: END IF
ENDIF7		
;bench4000.bas:70: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop4		
	incf	INDEX,F
;bench4000.bas:71: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:72: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop4
;bench4000.bas:73: DO WHILE COUNTER < 3
SysDoLoop_S4		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E4
;bench4000.bas:74: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:75: LOOP
	goto	SysDoLoop_S4
SysDoLoop_E4		
;bench4000.bas:76: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:77: ADDTOTAL COUNTER, 5
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	5
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:78: GREETING = "Hi4"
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
;bench4000.bas:79: SCALED = TOTAL / 3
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
;bench4000.bas:80: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:82: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:83: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:84: IF COUNTER > 7 THEN
	movlw	7
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF9
;bench4000.bas:85: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:86: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:87: END IF
ENDIF9		
;bench4000.bas:88: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop5		
	incf	INDEX,F
;bench4000.bas:89: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:90: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop5
;bench4000.bas:91: DO WHILE COUNTER < 3
SysDoLoop_S5		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E5
;bench4000.bas:92: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:93: LOOP
	goto	SysDoLoop_S5
SysDoLoop_E5		
;bench4000.bas:94: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:95: ADDTOTAL COUNTER, 6
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	6
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:96: GREETING = "Hi5"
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
;bench4000.bas:97: SCALED = TOTAL / 4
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
;bench4000.bas:98: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:100: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:101: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:102: IF COUNTER > 8 THEN
	movlw	8
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF11
;bench4000.bas:103: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:104: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:105: END IF
ENDIF11		
;bench4000.bas:106: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop6		
	incf	INDEX,F
;bench4000.bas:107: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:108: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop6
;bench4000.bas:109: DO WHILE COUNTER < 3
SysDoLoop_S6		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E6
;bench4000.bas:110: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:111: LOOP
	goto	SysDoLoop_S6
SysDoLoop_E6		
;bench4000.bas:112: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:113: ADDTOTAL COUNTER, 7
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	7
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:114: GREETING = "Hi6"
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
;bench4000.bas:115: SCALED = TOTAL / 2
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
;bench4000.bas:116: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:118: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:119: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:120: IF COUNTER > 9 THEN
	movlw	9
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF13
;bench4000.bas:121: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:122: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:123: END IF
ENDIF13		
;bench4000.bas:124: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop7		
	incf	INDEX,F
;bench4000.bas:125: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:126: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop7
;bench4000.bas:127: DO WHILE COUNTER < 3
SysDoLoop_S7		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E7
;bench4000.bas:128: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:129: LOOP
	goto	SysDoLoop_S7
SysDoLoop_E7		
;bench4000.bas:130: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:131: ADDTOTAL COUNTER, 8
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	8
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:132: GREETING = "Hi7"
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
;bench4000.bas:133: SCALED = TOTAL / 3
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
;bench4000.bas:134: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:136: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:137: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:138: IF COUNTER > 10 THEN
	movlw	10
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF15
;bench4000.bas:139: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:140: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:141: END IF
ENDIF15		
;bench4000.bas:142: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop8		
	incf	INDEX,F
;bench4000.bas:143: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:144: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop8
;bench4000.bas:145: DO WHILE COUNTER < 3
SysDoLoop_S8		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E8
;bench4000.bas:146: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:147: LOOP
	goto	SysDoLoop_S8
SysDoLoop_E8		
;bench4000.bas:148: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:149: ADDTOTAL COUNTER, 9
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	9
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:150: GREETING = "Hi8"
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
;bench4000.bas:151: SCALED = TOTAL / 4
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
;bench4000.bas:152: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:154: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:155: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:156: IF COUNTER > 11 THEN
	movlw	11
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF17
;bench4000.bas:157: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:158: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:159: END IF
ENDIF17		
;bench4000.bas:160: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop9		
	incf	INDEX,F
;bench4000.bas:161: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:162: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop9
;bench4000.bas:163: DO WHILE COUNTER < 3
SysDoLoop_S9		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E9
;bench4000.bas:164: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:165: LOOP
	goto	SysDoLoop_S9
SysDoLoop_E9		
;bench4000.bas:166: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:167: ADDTOTAL COUNTER, 10
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	10
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:168: GREETING = "Hi9"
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
;bench4000.bas:169: SCALED = TOTAL / 2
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
;bench4000.bas:170: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:172: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:173: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:174: IF COUNTER > 12 THEN
	movlw	12
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF19
;bench4000.bas:175: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:176: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:177: END IF
ENDIF19		
;bench4000.bas:178: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop10		
	incf	INDEX,F
;bench4000.bas:179: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:180: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop10
;bench4000.bas:181: DO WHILE COUNTER < 3
SysDoLoop_S10		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E10
;bench4000.bas:182: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:183: LOOP
	goto	SysDoLoop_S10
SysDoLoop_E10		
;bench4000.bas:184: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:185: ADDTOTAL COUNTER, 11
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	11
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:186: GREETING = "Hi0"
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
;bench4000.bas:187: SCALED = TOTAL / 3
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
;bench4000.bas:188: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:190: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:191: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:192: IF COUNTER > 13 THEN
	movlw	13
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF21
;bench4000.bas:193: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:194: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:195: END IF
ENDIF21		
;bench4000.bas:196: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop11		
	incf	INDEX,F
;bench4000.bas:197: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:198: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop11
;bench4000.bas:199: DO WHILE COUNTER < 3
SysDoLoop_S11		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E11
;bench4000.bas:200: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:201: LOOP
	goto	SysDoLoop_S11
SysDoLoop_E11		
;bench4000.bas:202: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:203: ADDTOTAL COUNTER, 12
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	12
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:204: GREETING = "Hi1"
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
;bench4000.bas:205: SCALED = TOTAL / 4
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
;bench4000.bas:206: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:208: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:209: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:210: IF COUNTER > 14 THEN
	movlw	14
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF23
;bench4000.bas:211: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:212: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:213: END IF
ENDIF23		
;bench4000.bas:214: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop12		
	incf	INDEX,F
;bench4000.bas:215: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:216: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop12
;bench4000.bas:217: DO WHILE COUNTER < 3
SysDoLoop_S12		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E12
;bench4000.bas:218: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:219: LOOP
	goto	SysDoLoop_S12
SysDoLoop_E12		
;bench4000.bas:220: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:221: ADDTOTAL COUNTER, 13
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	13
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:222: GREETING = "Hi2"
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
;bench4000.bas:223: SCALED = TOTAL / 2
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
;bench4000.bas:224: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:226: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:227: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:228: IF COUNTER > 15 THEN
	movlw	15
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF25
;bench4000.bas:229: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:230: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:231: END IF
ENDIF25		
;bench4000.bas:232: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop13		
	incf	INDEX,F
;bench4000.bas:233: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:234: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop13
;bench4000.bas:235: DO WHILE COUNTER < 3
SysDoLoop_S13		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E13
;bench4000.bas:236: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:237: LOOP
	goto	SysDoLoop_S13
SysDoLoop_E13		
;bench4000.bas:238: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:239: ADDTOTAL COUNTER, 14
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	14
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:240: GREETING = "Hi3"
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
;bench4000.bas:241: SCALED = TOTAL / 3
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
;bench4000.bas:242: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:244: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:245: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:246: IF COUNTER > 16 THEN
	movlw	16
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF27
;bench4000.bas:247: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:248: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:249: END IF
ENDIF27		
;bench4000.bas:250: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop14		
	incf	INDEX,F
;bench4000.bas:251: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:252: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop14
;bench4000.bas:253: DO WHILE COUNTER < 3
SysDoLoop_S14		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E14
;bench4000.bas:254: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:255: LOOP
	goto	SysDoLoop_S14
SysDoLoop_E14		
;bench4000.bas:256: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:257: ADDTOTAL COUNTER, 15
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	15
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:258: GREETING = "Hi4"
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
;bench4000.bas:259: SCALED = TOTAL / 4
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
;bench4000.bas:260: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:262: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:263: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:264: IF COUNTER > 17 THEN
	movlw	17
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF29
;bench4000.bas:265: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:266: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:267: END IF
ENDIF29		
;bench4000.bas:268: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop15		
	incf	INDEX,F
;bench4000.bas:269: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:270: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop15
;bench4000.bas:271: DO WHILE COUNTER < 3
SysDoLoop_S15		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E15
;bench4000.bas:272: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:273: LOOP
	goto	SysDoLoop_S15
SysDoLoop_E15		
;bench4000.bas:274: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:275: ADDTOTAL COUNTER, 16
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	16
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:276: GREETING = "Hi5"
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
;bench4000.bas:277: SCALED = TOTAL / 2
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
;bench4000.bas:278: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:280: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:281: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:282: IF COUNTER > 18 THEN
	movlw	18
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF31
;bench4000.bas:283: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:284: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:285: END IF
ENDIF31		
;bench4000.bas:286: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop16		
	incf	INDEX,F
;bench4000.bas:287: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:288: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop16
;bench4000.bas:289: DO WHILE COUNTER < 3
SysDoLoop_S16		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E16
;bench4000.bas:290: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:291: LOOP
	goto	SysDoLoop_S16
SysDoLoop_E16		
;bench4000.bas:292: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:293: ADDTOTAL COUNTER, 17
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	17
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:294: GREETING = "Hi6"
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
;bench4000.bas:295: SCALED = TOTAL / 3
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
;bench4000.bas:296: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:298: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:299: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:300: IF COUNTER > 19 THEN
	movlw	19
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF33
;bench4000.bas:301: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:302: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:303: END IF
ENDIF33		
;bench4000.bas:304: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop17		
	incf	INDEX,F
;bench4000.bas:305: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:306: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop17
;bench4000.bas:307: DO WHILE COUNTER < 3
SysDoLoop_S17		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E17
;bench4000.bas:308: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:309: LOOP
	goto	SysDoLoop_S17
SysDoLoop_E17		
;bench4000.bas:310: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:311: ADDTOTAL COUNTER, 18
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	18
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:312: GREETING = "Hi7"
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
;bench4000.bas:313: SCALED = TOTAL / 4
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
;bench4000.bas:314: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:316: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:317: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:318: IF COUNTER > 20 THEN
	movlw	20
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF35
;bench4000.bas:319: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:320: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:321: END IF
ENDIF35		
;bench4000.bas:322: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop18		
	incf	INDEX,F
;bench4000.bas:323: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:324: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop18
;bench4000.bas:325: DO WHILE COUNTER < 3
SysDoLoop_S18		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E18
;bench4000.bas:326: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:327: LOOP
	goto	SysDoLoop_S18
SysDoLoop_E18		
;bench4000.bas:328: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:329: ADDTOTAL COUNTER, 19
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	19
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:330: GREETING = "Hi8"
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
;bench4000.bas:331: SCALED = TOTAL / 2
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
;bench4000.bas:332: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:334: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:335: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:336: IF COUNTER > 21 THEN
	movlw	21
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF37
;bench4000.bas:337: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:338: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:339: END IF
ENDIF37		
;bench4000.bas:340: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop19		
	incf	INDEX,F
;bench4000.bas:341: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:342: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop19
;bench4000.bas:343: DO WHILE COUNTER < 3
SysDoLoop_S19		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E19
;bench4000.bas:344: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:345: LOOP
	goto	SysDoLoop_S19
SysDoLoop_E19		
;bench4000.bas:346: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:347: ADDTOTAL COUNTER, 20
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	20
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:348: GREETING = "Hi9"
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
;bench4000.bas:349: SCALED = TOTAL / 3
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
;bench4000.bas:350: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:352: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:353: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:354: IF COUNTER > 22 THEN
	movlw	22
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF39
;bench4000.bas:355: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:356: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:357: END IF
ENDIF39		
;bench4000.bas:358: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop20		
	incf	INDEX,F
;bench4000.bas:359: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:360: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop20
;bench4000.bas:361: DO WHILE COUNTER < 3
SysDoLoop_S20		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E20
;bench4000.bas:362: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:363: LOOP
	goto	SysDoLoop_S20
SysDoLoop_E20		
;bench4000.bas:364: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:365: ADDTOTAL COUNTER, 21
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	21
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:366: GREETING = "Hi0"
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
;bench4000.bas:367: SCALED = TOTAL / 4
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
;bench4000.bas:368: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:370: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:371: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:372: IF COUNTER > 23 THEN
	movlw	23
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF41
;bench4000.bas:373: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:374: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:375: END IF
ENDIF41		
;bench4000.bas:376: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop21		
	incf	INDEX,F
;bench4000.bas:377: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:378: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop21
;bench4000.bas:379: DO WHILE COUNTER < 3
SysDoLoop_S21		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E21
;bench4000.bas:380: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:381: LOOP
	goto	SysDoLoop_S21
SysDoLoop_E21		
;bench4000.bas:382: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:383: ADDTOTAL COUNTER, 22
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	22
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:384: GREETING = "Hi1"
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
;bench4000.bas:385: SCALED = TOTAL / 2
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
;bench4000.bas:386: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:388: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:389: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:390: IF COUNTER > 24 THEN
	movlw	24
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF43
;bench4000.bas:391: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:392: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:393: END IF
ENDIF43		
;bench4000.bas:394: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop22		
	incf	INDEX,F
;bench4000.bas:395: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:396: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop22
;bench4000.bas:397: DO WHILE COUNTER < 3
SysDoLoop_S22		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E22
;bench4000.bas:398: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:399: LOOP
	goto	SysDoLoop_S22
SysDoLoop_E22		
;bench4000.bas:400: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:401: ADDTOTAL COUNTER, 23
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	23
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:402: GREETING = "Hi2"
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
;bench4000.bas:403: SCALED = TOTAL / 3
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
;bench4000.bas:404: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:406: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:407: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:408: IF COUNTER > 25 THEN
	movlw	25
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF45
;bench4000.bas:409: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:410: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:411: END IF
ENDIF45		
;bench4000.bas:412: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop23		
	incf	INDEX,F
;bench4000.bas:413: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:414: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop23
;bench4000.bas:415: DO WHILE COUNTER < 3
SysDoLoop_S23		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E23
;bench4000.bas:416: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:417: LOOP
	goto	SysDoLoop_S23
SysDoLoop_E23		
;bench4000.bas:418: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:419: ADDTOTAL COUNTER, 24
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	24
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:420: GREETING = "Hi3"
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
;bench4000.bas:421: SCALED = TOTAL / 4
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
;bench4000.bas:422: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:424: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:425: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:426: IF COUNTER > 26 THEN
	movlw	26
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF47
;bench4000.bas:427: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:428: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:429: END IF
ENDIF47		
;bench4000.bas:430: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop24		
	incf	INDEX,F
;bench4000.bas:431: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:432: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop24
;bench4000.bas:433: DO WHILE COUNTER < 3
SysDoLoop_S24		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E24
;bench4000.bas:434: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:435: LOOP
	goto	SysDoLoop_S24
SysDoLoop_E24		
;bench4000.bas:436: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:437: ADDTOTAL COUNTER, 25
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	25
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:438: GREETING = "Hi4"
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
;bench4000.bas:439: SCALED = TOTAL / 2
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
;bench4000.bas:440: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:442: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:443: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:444: IF COUNTER > 27 THEN
	movlw	27
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF49
;bench4000.bas:445: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:446: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:447: END IF
ENDIF49		
;bench4000.bas:448: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop25		
	incf	INDEX,F
;bench4000.bas:449: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:450: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop25
;bench4000.bas:451: DO WHILE COUNTER < 3
SysDoLoop_S25		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E25
;bench4000.bas:452: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:453: LOOP
	goto	SysDoLoop_S25
SysDoLoop_E25		
;bench4000.bas:454: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:455: ADDTOTAL COUNTER, 26
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	26
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:456: GREETING = "Hi5"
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
;bench4000.bas:457: SCALED = TOTAL / 3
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
;bench4000.bas:458: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:460: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:461: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:462: IF COUNTER > 28 THEN
	movlw	28
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF51
;bench4000.bas:463: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:464: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:465: END IF
ENDIF51		
;bench4000.bas:466: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop26		
	incf	INDEX,F
;bench4000.bas:467: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:468: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop26
;bench4000.bas:469: DO WHILE COUNTER < 3
SysDoLoop_S26		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E26
;bench4000.bas:470: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:471: LOOP
	goto	SysDoLoop_S26
SysDoLoop_E26		
;bench4000.bas:472: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:473: ADDTOTAL COUNTER, 27
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	27
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:474: GREETING = "Hi6"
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
;bench4000.bas:475: SCALED = TOTAL / 4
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
;bench4000.bas:476: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:478: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:479: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:480: IF COUNTER > 29 THEN
	movlw	29
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF53
;bench4000.bas:481: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:482: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:483: END IF
ENDIF53		
;bench4000.bas:484: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop27		
	incf	INDEX,F
;bench4000.bas:485: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:486: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop27
;bench4000.bas:487: DO WHILE COUNTER < 3
SysDoLoop_S27		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E27
;bench4000.bas:488: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:489: LOOP
	goto	SysDoLoop_S27
SysDoLoop_E27		
;bench4000.bas:490: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:491: ADDTOTAL COUNTER, 28
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	28
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:492: GREETING = "Hi7"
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
;bench4000.bas:493: SCALED = TOTAL / 2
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
;bench4000.bas:494: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:496: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:497: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:498: IF COUNTER > 30 THEN
	movlw	30
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF55
;bench4000.bas:499: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:500: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:501: END IF
ENDIF55		
;bench4000.bas:502: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop28		
	incf	INDEX,F
;bench4000.bas:503: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:504: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop28
;bench4000.bas:505: DO WHILE COUNTER < 3
SysDoLoop_S28		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E28
;bench4000.bas:506: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:507: LOOP
	goto	SysDoLoop_S28
SysDoLoop_E28		
;bench4000.bas:508: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:509: ADDTOTAL COUNTER, 29
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	29
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:510: GREETING = "Hi8"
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
;bench4000.bas:511: SCALED = TOTAL / 3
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
;bench4000.bas:512: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:514: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:515: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:516: IF COUNTER > 31 THEN
	movlw	31
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF57
;bench4000.bas:517: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:518: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:519: END IF
ENDIF57		
;bench4000.bas:520: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop29		
	incf	INDEX,F
;bench4000.bas:521: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:522: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop29
;bench4000.bas:523: DO WHILE COUNTER < 3
SysDoLoop_S29		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E29
;bench4000.bas:524: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:525: LOOP
	goto	SysDoLoop_S29
SysDoLoop_E29		
;bench4000.bas:526: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:527: ADDTOTAL COUNTER, 30
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	30
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:528: GREETING = "Hi9"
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
;bench4000.bas:529: SCALED = TOTAL / 4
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
;bench4000.bas:530: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:532: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:533: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:534: IF COUNTER > 32 THEN
	movlw	32
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF59
;bench4000.bas:535: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:536: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:537: END IF
ENDIF59		
;bench4000.bas:538: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop30		
	incf	INDEX,F
;bench4000.bas:539: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:540: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop30
;bench4000.bas:541: DO WHILE COUNTER < 3
SysDoLoop_S30		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E30
;bench4000.bas:542: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:543: LOOP
	goto	SysDoLoop_S30
SysDoLoop_E30		
;bench4000.bas:544: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:545: ADDTOTAL COUNTER, 31
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	31
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:546: GREETING = "Hi0"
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
;bench4000.bas:547: SCALED = TOTAL / 2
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
;bench4000.bas:548: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:550: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:551: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:552: IF COUNTER > 33 THEN
	movlw	33
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF61
;bench4000.bas:553: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:554: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:555: END IF
ENDIF61		
;bench4000.bas:556: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop31		
	incf	INDEX,F
;bench4000.bas:557: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:558: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop31
;bench4000.bas:559: DO WHILE COUNTER < 3
SysDoLoop_S31		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E31
;bench4000.bas:560: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:561: LOOP
	goto	SysDoLoop_S31
SysDoLoop_E31		
;bench4000.bas:562: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:563: ADDTOTAL COUNTER, 32
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	32
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:564: GREETING = "Hi1"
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
;bench4000.bas:565: SCALED = TOTAL / 3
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
;bench4000.bas:566: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:568: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:569: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:570: IF COUNTER > 34 THEN
	movlw	34
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF63
;bench4000.bas:571: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:572: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:573: END IF
ENDIF63		
;bench4000.bas:574: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop32		
	incf	INDEX,F
;bench4000.bas:575: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:576: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop32
;bench4000.bas:577: DO WHILE COUNTER < 3
SysDoLoop_S32		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E32
;bench4000.bas:578: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:579: LOOP
	goto	SysDoLoop_S32
SysDoLoop_E32		
;bench4000.bas:580: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:581: ADDTOTAL COUNTER, 33
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	33
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:582: GREETING = "Hi2"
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
;bench4000.bas:583: SCALED = TOTAL / 4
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
;bench4000.bas:584: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:586: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:587: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:588: IF COUNTER > 35 THEN
	movlw	35
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF65
;bench4000.bas:589: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:590: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:591: END IF
ENDIF65		
;bench4000.bas:592: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop33		
	incf	INDEX,F
;bench4000.bas:593: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:594: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop33
;bench4000.bas:595: DO WHILE COUNTER < 3
SysDoLoop_S33		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E33
;bench4000.bas:596: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:597: LOOP
	goto	SysDoLoop_S33
SysDoLoop_E33		
;bench4000.bas:598: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:599: ADDTOTAL COUNTER, 34
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	34
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:600: GREETING = "Hi3"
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
;bench4000.bas:601: SCALED = TOTAL / 2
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
;bench4000.bas:602: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:604: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:605: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:606: IF COUNTER > 36 THEN
	movlw	36
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF67
;bench4000.bas:607: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:608: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:609: END IF
ENDIF67		
;bench4000.bas:610: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop34		
	incf	INDEX,F
;bench4000.bas:611: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:612: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop34
;bench4000.bas:613: DO WHILE COUNTER < 3
SysDoLoop_S34		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E34
;bench4000.bas:614: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:615: LOOP
	goto	SysDoLoop_S34
SysDoLoop_E34		
;bench4000.bas:616: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:617: ADDTOTAL COUNTER, 35
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	35
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:618: GREETING = "Hi4"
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
;bench4000.bas:619: SCALED = TOTAL / 3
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
;bench4000.bas:620: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:622: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:623: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:624: IF COUNTER > 37 THEN
	movlw	37
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF69
;bench4000.bas:625: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:626: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:627: END IF
ENDIF69		
;bench4000.bas:628: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop35		
	incf	INDEX,F
;bench4000.bas:629: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:630: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop35
;bench4000.bas:631: DO WHILE COUNTER < 3
SysDoLoop_S35		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E35
;bench4000.bas:632: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:633: LOOP
	goto	SysDoLoop_S35
SysDoLoop_E35		
;bench4000.bas:634: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:635: ADDTOTAL COUNTER, 36
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	36
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:636: GREETING = "Hi5"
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
;bench4000.bas:637: SCALED = TOTAL / 4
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
;bench4000.bas:638: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:640: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:641: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:642: IF COUNTER > 38 THEN
	movlw	38
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF71
;bench4000.bas:643: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:644: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:645: END IF
ENDIF71		
;bench4000.bas:646: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop36		
	incf	INDEX,F
;bench4000.bas:647: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:648: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop36
;bench4000.bas:649: DO WHILE COUNTER < 3
SysDoLoop_S36		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E36
;bench4000.bas:650: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:651: LOOP
	goto	SysDoLoop_S36
SysDoLoop_E36		
;bench4000.bas:652: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:653: ADDTOTAL COUNTER, 37
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	37
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:654: GREETING = "Hi6"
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
;bench4000.bas:655: SCALED = TOTAL / 2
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
;bench4000.bas:656: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:658: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:659: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:660: IF COUNTER > 39 THEN
	movlw	39
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF73
;bench4000.bas:661: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:662: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:663: END IF
ENDIF73		
;bench4000.bas:664: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop37		
	incf	INDEX,F
;bench4000.bas:665: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:666: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop37
;bench4000.bas:667: DO WHILE COUNTER < 3
SysDoLoop_S37		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E37
;bench4000.bas:668: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:669: LOOP
	goto	SysDoLoop_S37
SysDoLoop_E37		
;bench4000.bas:670: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:671: ADDTOTAL COUNTER, 38
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	38
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:672: GREETING = "Hi7"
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
;bench4000.bas:673: SCALED = TOTAL / 3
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
;bench4000.bas:674: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:676: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:677: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:678: IF COUNTER > 40 THEN
	movlw	40
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF75
;bench4000.bas:679: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:680: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:681: END IF
ENDIF75		
;bench4000.bas:682: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop38		
	incf	INDEX,F
;bench4000.bas:683: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:684: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop38
;bench4000.bas:685: DO WHILE COUNTER < 3
SysDoLoop_S38		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E38
;bench4000.bas:686: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:687: LOOP
	goto	SysDoLoop_S38
SysDoLoop_E38		
;bench4000.bas:688: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:689: ADDTOTAL COUNTER, 39
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	39
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:690: GREETING = "Hi8"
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
;bench4000.bas:691: SCALED = TOTAL / 4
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
;bench4000.bas:692: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:694: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:695: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:696: IF COUNTER > 41 THEN
	movlw	41
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF77
;bench4000.bas:697: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:698: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:699: END IF
ENDIF77		
;bench4000.bas:700: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop39		
	incf	INDEX,F
;bench4000.bas:701: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:702: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop39
;bench4000.bas:703: DO WHILE COUNTER < 3
SysDoLoop_S39		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E39
;bench4000.bas:704: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:705: LOOP
	goto	SysDoLoop_S39
SysDoLoop_E39		
;bench4000.bas:706: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:707: ADDTOTAL COUNTER, 40
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	40
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:708: GREETING = "Hi9"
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
;bench4000.bas:709: SCALED = TOTAL / 2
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
;bench4000.bas:710: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:712: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:713: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:714: IF COUNTER > 42 THEN
	movlw	42
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF79
;bench4000.bas:715: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:716: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:717: END IF
ENDIF79		
;bench4000.bas:718: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop40		
	incf	INDEX,F
;bench4000.bas:719: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:720: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop40
;bench4000.bas:721: DO WHILE COUNTER < 3
SysDoLoop_S40		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E40
;bench4000.bas:722: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:723: LOOP
	goto	SysDoLoop_S40
SysDoLoop_E40		
;bench4000.bas:724: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:725: ADDTOTAL COUNTER, 41
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	41
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:726: GREETING = "Hi0"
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
;bench4000.bas:727: SCALED = TOTAL / 3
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
;bench4000.bas:728: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:730: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:731: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:732: IF COUNTER > 43 THEN
	movlw	43
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF81
;bench4000.bas:733: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:734: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:735: END IF
ENDIF81		
;bench4000.bas:736: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop41		
	incf	INDEX,F
;bench4000.bas:737: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:738: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop41
;bench4000.bas:739: DO WHILE COUNTER < 3
SysDoLoop_S41		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E41
;bench4000.bas:740: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:741: LOOP
	goto	SysDoLoop_S41
SysDoLoop_E41		
;bench4000.bas:742: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:743: ADDTOTAL COUNTER, 42
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	42
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:744: GREETING = "Hi1"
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
;bench4000.bas:745: SCALED = TOTAL / 4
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
;bench4000.bas:746: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:748: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:749: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:750: IF COUNTER > 44 THEN
	movlw	44
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF83
;bench4000.bas:751: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:752: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:753: END IF
ENDIF83		
;bench4000.bas:754: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop42		
	incf	INDEX,F
;bench4000.bas:755: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:756: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop42
;bench4000.bas:757: DO WHILE COUNTER < 3
SysDoLoop_S42		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E42
;bench4000.bas:758: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:759: LOOP
	goto	SysDoLoop_S42
SysDoLoop_E42		
;bench4000.bas:760: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:761: ADDTOTAL COUNTER, 43
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	43
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:762: GREETING = "Hi2"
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
;bench4000.bas:763: SCALED = TOTAL / 2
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
;bench4000.bas:764: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:766: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:767: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:768: IF COUNTER > 45 THEN
	movlw	45
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF85
;bench4000.bas:769: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:770: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:771: END IF
ENDIF85		
;bench4000.bas:772: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop43		
	incf	INDEX,F
;bench4000.bas:773: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:774: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop43
;bench4000.bas:775: DO WHILE COUNTER < 3
SysDoLoop_S43		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E43
;bench4000.bas:776: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:777: LOOP
	goto	SysDoLoop_S43
SysDoLoop_E43		
;bench4000.bas:778: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:779: ADDTOTAL COUNTER, 44
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	44
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:780: GREETING = "Hi3"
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
;bench4000.bas:781: SCALED = TOTAL / 3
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
;bench4000.bas:782: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:784: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:785: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:786: IF COUNTER > 46 THEN
	movlw	46
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF87
;bench4000.bas:787: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:788: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:789: END IF
ENDIF87		
;bench4000.bas:790: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop44		
	incf	INDEX,F
;bench4000.bas:791: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:792: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop44
;bench4000.bas:793: DO WHILE COUNTER < 3
SysDoLoop_S44		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E44
;bench4000.bas:794: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:795: LOOP
	goto	SysDoLoop_S44
SysDoLoop_E44		
;bench4000.bas:796: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:797: ADDTOTAL COUNTER, 45
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	45
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:798: GREETING = "Hi4"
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
;bench4000.bas:799: SCALED = TOTAL / 4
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
;bench4000.bas:800: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:802: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:803: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:804: IF COUNTER > 47 THEN
	movlw	47
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF89
;bench4000.bas:805: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:806: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:807: END IF
ENDIF89		
;bench4000.bas:808: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop45		
	incf	INDEX,F
;bench4000.bas:809: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:810: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop45
;bench4000.bas:811: DO WHILE COUNTER < 3
SysDoLoop_S45		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E45
;bench4000.bas:812: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:813: LOOP
	goto	SysDoLoop_S45
SysDoLoop_E45		
;bench4000.bas:814: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:815: ADDTOTAL COUNTER, 46
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	46
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:816: GREETING = "Hi5"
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
;bench4000.bas:817: SCALED = TOTAL / 2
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
;bench4000.bas:818: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:820: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:821: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:822: IF COUNTER > 48 THEN
	movlw	48
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF91
;bench4000.bas:823: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:824: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:825: END IF
ENDIF91		
;bench4000.bas:826: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop46		
	incf	INDEX,F
;bench4000.bas:827: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:828: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop46
;bench4000.bas:829: DO WHILE COUNTER < 3
SysDoLoop_S46		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E46
;bench4000.bas:830: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:831: LOOP
	goto	SysDoLoop_S46
SysDoLoop_E46		
;bench4000.bas:832: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:833: ADDTOTAL COUNTER, 47
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	47
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:834: GREETING = "Hi6"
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
;bench4000.bas:835: SCALED = TOTAL / 3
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
;bench4000.bas:836: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:838: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:839: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:840: IF COUNTER > 49 THEN
	movlw	49
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF93
;bench4000.bas:841: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:842: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:843: END IF
ENDIF93		
;bench4000.bas:844: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop47		
	incf	INDEX,F
;bench4000.bas:845: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:846: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop47
;bench4000.bas:847: DO WHILE COUNTER < 3
SysDoLoop_S47		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E47
;bench4000.bas:848: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:849: LOOP
	goto	SysDoLoop_S47
SysDoLoop_E47		
;bench4000.bas:850: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:851: ADDTOTAL COUNTER, 48
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	48
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:852: GREETING = "Hi7"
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
;bench4000.bas:853: SCALED = TOTAL / 4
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
;bench4000.bas:854: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:856: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:857: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:858: IF COUNTER > 50 THEN
	movlw	50
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF95
;bench4000.bas:859: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:860: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:861: END IF
ENDIF95		
;bench4000.bas:862: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop48		
	incf	INDEX,F
;bench4000.bas:863: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:864: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop48
;bench4000.bas:865: DO WHILE COUNTER < 3
SysDoLoop_S48		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E48
;bench4000.bas:866: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:867: LOOP
	goto	SysDoLoop_S48
SysDoLoop_E48		
;bench4000.bas:868: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:869: ADDTOTAL COUNTER, 49
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	49
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:870: GREETING = "Hi8"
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
;bench4000.bas:871: SCALED = TOTAL / 2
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
;bench4000.bas:872: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:874: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:875: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:876: IF COUNTER > 51 THEN
	movlw	51
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF97
;bench4000.bas:877: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:878: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:879: END IF
ENDIF97		
;bench4000.bas:880: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop49		
	incf	INDEX,F
;bench4000.bas:881: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:882: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop49
;bench4000.bas:883: DO WHILE COUNTER < 3
SysDoLoop_S49		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E49
;bench4000.bas:884: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:885: LOOP
	goto	SysDoLoop_S49
SysDoLoop_E49		
;bench4000.bas:886: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:887: ADDTOTAL COUNTER, 50
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	50
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:888: GREETING = "Hi9"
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
;bench4000.bas:889: SCALED = TOTAL / 3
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
;bench4000.bas:890: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:892: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:893: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:894: IF COUNTER > 52 THEN
	movlw	52
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF99
;bench4000.bas:895: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:896: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:897: END IF
ENDIF99		
;bench4000.bas:898: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop50		
	incf	INDEX,F
;bench4000.bas:899: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:900: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop50
;bench4000.bas:901: DO WHILE COUNTER < 3
SysDoLoop_S50		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E50
;bench4000.bas:902: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:903: LOOP
	goto	SysDoLoop_S50
SysDoLoop_E50		
;bench4000.bas:904: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:905: ADDTOTAL COUNTER, 51
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	51
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:906: GREETING = "Hi0"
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
;bench4000.bas:907: SCALED = TOTAL / 4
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
;bench4000.bas:908: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:910: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:911: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:912: IF COUNTER > 53 THEN
	movlw	53
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF101
;bench4000.bas:913: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:914: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:915: END IF
ENDIF101		
;bench4000.bas:916: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop51		
	incf	INDEX,F
;bench4000.bas:917: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:918: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop51
;bench4000.bas:919: DO WHILE COUNTER < 3
SysDoLoop_S51		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E51
;bench4000.bas:920: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:921: LOOP
	goto	SysDoLoop_S51
SysDoLoop_E51		
;bench4000.bas:922: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:923: ADDTOTAL COUNTER, 52
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	52
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:924: GREETING = "Hi1"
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
;bench4000.bas:925: SCALED = TOTAL / 2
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
;bench4000.bas:926: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:928: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:929: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:930: IF COUNTER > 54 THEN
	movlw	54
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF103
;bench4000.bas:931: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:932: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:933: END IF
ENDIF103		
;bench4000.bas:934: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop52		
	incf	INDEX,F
;bench4000.bas:935: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:936: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop52
;bench4000.bas:937: DO WHILE COUNTER < 3
SysDoLoop_S52		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E52
;bench4000.bas:938: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:939: LOOP
	goto	SysDoLoop_S52
SysDoLoop_E52		
;bench4000.bas:940: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:941: ADDTOTAL COUNTER, 53
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	53
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:942: GREETING = "Hi2"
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
;bench4000.bas:943: SCALED = TOTAL / 3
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
;bench4000.bas:944: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:946: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:947: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:948: IF COUNTER > 55 THEN
	movlw	55
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF105
;bench4000.bas:949: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:950: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:951: END IF
ENDIF105		
;bench4000.bas:952: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop53		
	incf	INDEX,F
;bench4000.bas:953: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:954: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop53
;bench4000.bas:955: DO WHILE COUNTER < 3
SysDoLoop_S53		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E53
;bench4000.bas:956: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:957: LOOP
	goto	SysDoLoop_S53
SysDoLoop_E53		
;bench4000.bas:958: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:959: ADDTOTAL COUNTER, 54
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	54
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:960: GREETING = "Hi3"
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
;bench4000.bas:961: SCALED = TOTAL / 4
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
;bench4000.bas:962: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:964: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:965: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:966: IF COUNTER > 56 THEN
	movlw	56
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF107
;bench4000.bas:967: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:968: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:969: END IF
ENDIF107		
;bench4000.bas:970: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop54		
	incf	INDEX,F
;bench4000.bas:971: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:972: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop54
;bench4000.bas:973: DO WHILE COUNTER < 3
SysDoLoop_S54		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E54
;bench4000.bas:974: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:975: LOOP
	goto	SysDoLoop_S54
SysDoLoop_E54		
;bench4000.bas:976: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:977: ADDTOTAL COUNTER, 55
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	55
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:978: GREETING = "Hi4"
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
;bench4000.bas:979: SCALED = TOTAL / 2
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
;bench4000.bas:980: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:982: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:983: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:984: IF COUNTER > 57 THEN
	movlw	57
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF109
;bench4000.bas:985: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:986: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:987: END IF
ENDIF109		
;bench4000.bas:988: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop55		
	incf	INDEX,F
;bench4000.bas:989: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:990: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop55
;bench4000.bas:991: DO WHILE COUNTER < 3
SysDoLoop_S55		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E55
;bench4000.bas:992: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:993: LOOP
	goto	SysDoLoop_S55
SysDoLoop_E55		
;bench4000.bas:994: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:995: ADDTOTAL COUNTER, 56
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	56
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:996: GREETING = "Hi5"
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
;bench4000.bas:997: SCALED = TOTAL / 3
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
;bench4000.bas:998: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1000: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1001: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1002: IF COUNTER > 58 THEN
	movlw	58
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF111
;bench4000.bas:1003: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1004: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1005: END IF
ENDIF111		
;bench4000.bas:1006: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop56		
	incf	INDEX,F
;bench4000.bas:1007: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1008: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop56
;bench4000.bas:1009: DO WHILE COUNTER < 3
SysDoLoop_S56		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E56
;bench4000.bas:1010: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1011: LOOP
	goto	SysDoLoop_S56
SysDoLoop_E56		
;bench4000.bas:1012: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1013: ADDTOTAL COUNTER, 57
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	57
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1014: GREETING = "Hi6"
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
;bench4000.bas:1015: SCALED = TOTAL / 4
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
;bench4000.bas:1016: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1018: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:1019: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1020: IF COUNTER > 59 THEN
	movlw	59
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF113
;bench4000.bas:1021: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1022: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1023: END IF
ENDIF113		
;bench4000.bas:1024: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop57		
	incf	INDEX,F
;bench4000.bas:1025: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1026: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop57
;bench4000.bas:1027: DO WHILE COUNTER < 3
SysDoLoop_S57		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E57
;bench4000.bas:1028: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1029: LOOP
	goto	SysDoLoop_S57
SysDoLoop_E57		
;bench4000.bas:1030: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1031: ADDTOTAL COUNTER, 58
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	58
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1032: GREETING = "Hi7"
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
;bench4000.bas:1033: SCALED = TOTAL / 2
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
;bench4000.bas:1034: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1036: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:1037: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1038: IF COUNTER > 60 THEN
	movlw	60
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF115
;bench4000.bas:1039: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1040: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1041: END IF
ENDIF115		
;bench4000.bas:1042: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop58		
	incf	INDEX,F
;bench4000.bas:1043: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1044: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop58
;bench4000.bas:1045: DO WHILE COUNTER < 3
SysDoLoop_S58		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E58
;bench4000.bas:1046: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1047: LOOP
	goto	SysDoLoop_S58
SysDoLoop_E58		
;bench4000.bas:1048: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1049: ADDTOTAL COUNTER, 59
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	59
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1050: GREETING = "Hi8"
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
;bench4000.bas:1051: SCALED = TOTAL / 3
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
;bench4000.bas:1052: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1054: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:1055: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1056: IF COUNTER > 61 THEN
	movlw	61
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF117
;bench4000.bas:1057: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1058: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1059: END IF
ENDIF117		
;bench4000.bas:1060: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop59		
	incf	INDEX,F
;bench4000.bas:1061: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1062: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop59
;bench4000.bas:1063: DO WHILE COUNTER < 3
SysDoLoop_S59		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E59
;bench4000.bas:1064: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1065: LOOP
	goto	SysDoLoop_S59
SysDoLoop_E59		
;bench4000.bas:1066: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1067: ADDTOTAL COUNTER, 60
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	60
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1068: GREETING = "Hi9"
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
;bench4000.bas:1069: SCALED = TOTAL / 4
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
;bench4000.bas:1070: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1072: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:1073: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1074: IF COUNTER > 62 THEN
	movlw	62
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF119
;bench4000.bas:1075: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1076: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1077: END IF
ENDIF119		
;bench4000.bas:1078: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop60		
	incf	INDEX,F
;bench4000.bas:1079: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1080: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop60
;bench4000.bas:1081: DO WHILE COUNTER < 3
SysDoLoop_S60		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E60
;bench4000.bas:1082: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1083: LOOP
	goto	SysDoLoop_S60
SysDoLoop_E60		
;bench4000.bas:1084: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1085: ADDTOTAL COUNTER, 61
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	61
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1086: GREETING = "Hi0"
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
;bench4000.bas:1087: SCALED = TOTAL / 2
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
;bench4000.bas:1088: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1090: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:1091: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1092: IF COUNTER > 63 THEN
	movlw	63
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF121
;bench4000.bas:1093: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1094: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1095: END IF
ENDIF121		
;bench4000.bas:1096: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop61		
	incf	INDEX,F
;bench4000.bas:1097: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1098: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop61
;bench4000.bas:1099: DO WHILE COUNTER < 3
SysDoLoop_S61		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E61
;bench4000.bas:1100: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1101: LOOP
	goto	SysDoLoop_S61
SysDoLoop_E61		
;bench4000.bas:1102: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1103: ADDTOTAL COUNTER, 62
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	62
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1104: GREETING = "Hi1"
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
;bench4000.bas:1105: SCALED = TOTAL / 3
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
;bench4000.bas:1106: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1108: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:1109: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1110: IF COUNTER > 64 THEN
	movlw	64
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF123
;bench4000.bas:1111: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1112: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1113: END IF
ENDIF123		
;bench4000.bas:1114: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop62		
	incf	INDEX,F
;bench4000.bas:1115: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1116: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop62
;bench4000.bas:1117: DO WHILE COUNTER < 3
SysDoLoop_S62		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E62
;bench4000.bas:1118: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1119: LOOP
	goto	SysDoLoop_S62
SysDoLoop_E62		
;bench4000.bas:1120: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1121: ADDTOTAL COUNTER, 63
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	63
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1122: GREETING = "Hi2"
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
;bench4000.bas:1123: SCALED = TOTAL / 4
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
;bench4000.bas:1124: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1126: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1127: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1128: IF COUNTER > 65 THEN
	movlw	65
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF125
;bench4000.bas:1129: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1130: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1131: END IF
ENDIF125		
;bench4000.bas:1132: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop63		
	incf	INDEX,F
;bench4000.bas:1133: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1134: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop63
;bench4000.bas:1135: DO WHILE COUNTER < 3
SysDoLoop_S63		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E63
;bench4000.bas:1136: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1137: LOOP
	goto	SysDoLoop_S63
SysDoLoop_E63		
;bench4000.bas:1138: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1139: ADDTOTAL COUNTER, 64
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	64
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1140: GREETING = "Hi3"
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
;bench4000.bas:1141: SCALED = TOTAL / 2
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
;bench4000.bas:1142: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1144: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:1145: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1146: IF COUNTER > 66 THEN
	movlw	66
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF127
;bench4000.bas:1147: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1148: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1149: END IF
ENDIF127		
;bench4000.bas:1150: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop64		
	incf	INDEX,F
;bench4000.bas:1151: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1152: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop64
;bench4000.bas:1153: DO WHILE COUNTER < 3
SysDoLoop_S64		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E64
;bench4000.bas:1154: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1155: LOOP
	goto	SysDoLoop_S64
SysDoLoop_E64		
;bench4000.bas:1156: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1157: ADDTOTAL COUNTER, 65
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	65
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1158: GREETING = "Hi4"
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
;bench4000.bas:1159: SCALED = TOTAL / 3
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
;bench4000.bas:1160: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1162: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:1163: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1164: IF COUNTER > 67 THEN
	movlw	67
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF129
;bench4000.bas:1165: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1166: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1167: END IF
ENDIF129		
;bench4000.bas:1168: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop65		
	incf	INDEX,F
;bench4000.bas:1169: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1170: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop65
;bench4000.bas:1171: DO WHILE COUNTER < 3
SysDoLoop_S65		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E65
;bench4000.bas:1172: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1173: LOOP
	goto	SysDoLoop_S65
SysDoLoop_E65		
;bench4000.bas:1174: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1175: ADDTOTAL COUNTER, 66
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	66
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1176: GREETING = "Hi5"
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
;bench4000.bas:1177: SCALED = TOTAL / 4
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
;bench4000.bas:1178: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1180: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:1181: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1182: IF COUNTER > 68 THEN
	movlw	68
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF131
;bench4000.bas:1183: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1184: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1185: END IF
ENDIF131		
;bench4000.bas:1186: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop66		
	incf	INDEX,F
;bench4000.bas:1187: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1188: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop66
;bench4000.bas:1189: DO WHILE COUNTER < 3
SysDoLoop_S66		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E66
;bench4000.bas:1190: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1191: LOOP
	goto	SysDoLoop_S66
SysDoLoop_E66		
;bench4000.bas:1192: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1193: ADDTOTAL COUNTER, 67
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	67
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1194: GREETING = "Hi6"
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
;bench4000.bas:1195: SCALED = TOTAL / 2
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
;bench4000.bas:1196: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1198: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:1199: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1200: IF COUNTER > 69 THEN
	movlw	69
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF133
;bench4000.bas:1201: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1202: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1203: END IF
ENDIF133		
;bench4000.bas:1204: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop67		
	incf	INDEX,F
;bench4000.bas:1205: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1206: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop67
;bench4000.bas:1207: DO WHILE COUNTER < 3
SysDoLoop_S67		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E67
;bench4000.bas:1208: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1209: LOOP
	goto	SysDoLoop_S67
SysDoLoop_E67		
;bench4000.bas:1210: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1211: ADDTOTAL COUNTER, 68
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	68
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1212: GREETING = "Hi7"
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
;bench4000.bas:1213: SCALED = TOTAL / 3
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
;bench4000.bas:1214: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1216: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:1217: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1218: IF COUNTER > 70 THEN
	movlw	70
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF135
;bench4000.bas:1219: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1220: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1221: END IF
ENDIF135		
;bench4000.bas:1222: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop68		
	incf	INDEX,F
;bench4000.bas:1223: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1224: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop68
;bench4000.bas:1225: DO WHILE COUNTER < 3
SysDoLoop_S68		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E68
;bench4000.bas:1226: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1227: LOOP
	goto	SysDoLoop_S68
SysDoLoop_E68		
;bench4000.bas:1228: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1229: ADDTOTAL COUNTER, 69
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	69
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1230: GREETING = "Hi8"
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
;bench4000.bas:1231: SCALED = TOTAL / 4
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
;bench4000.bas:1232: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1234: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:1235: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1236: IF COUNTER > 71 THEN
	movlw	71
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF137
;bench4000.bas:1237: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1238: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1239: END IF
ENDIF137		
;bench4000.bas:1240: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop69		
	incf	INDEX,F
;bench4000.bas:1241: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1242: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop69
;bench4000.bas:1243: DO WHILE COUNTER < 3
SysDoLoop_S69		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E69
;bench4000.bas:1244: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1245: LOOP
	goto	SysDoLoop_S69
SysDoLoop_E69		
;bench4000.bas:1246: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1247: ADDTOTAL COUNTER, 70
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	70
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1248: GREETING = "Hi9"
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
;bench4000.bas:1249: SCALED = TOTAL / 2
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
;bench4000.bas:1250: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1252: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1253: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1254: IF COUNTER > 72 THEN
	movlw	72
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF139
;bench4000.bas:1255: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1256: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1257: END IF
ENDIF139		
;bench4000.bas:1258: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop70		
	incf	INDEX,F
;bench4000.bas:1259: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1260: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop70
;bench4000.bas:1261: DO WHILE COUNTER < 3
SysDoLoop_S70		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E70
;bench4000.bas:1262: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1263: LOOP
	goto	SysDoLoop_S70
SysDoLoop_E70		
;bench4000.bas:1264: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1265: ADDTOTAL COUNTER, 71
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	71
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1266: GREETING = "Hi0"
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
;bench4000.bas:1267: SCALED = TOTAL / 3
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
;bench4000.bas:1268: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1270: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:1271: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1272: IF COUNTER > 73 THEN
	movlw	73
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF141
;bench4000.bas:1273: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1274: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1275: END IF
ENDIF141		
;bench4000.bas:1276: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop71		
	incf	INDEX,F
;bench4000.bas:1277: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1278: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop71
;bench4000.bas:1279: DO WHILE COUNTER < 3
SysDoLoop_S71		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E71
;bench4000.bas:1280: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1281: LOOP
	goto	SysDoLoop_S71
SysDoLoop_E71		
;bench4000.bas:1282: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1283: ADDTOTAL COUNTER, 72
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	72
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1284: GREETING = "Hi1"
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
;bench4000.bas:1285: SCALED = TOTAL / 4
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
;bench4000.bas:1286: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1288: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:1289: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1290: IF COUNTER > 74 THEN
	movlw	74
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF143
;bench4000.bas:1291: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1292: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1293: END IF
ENDIF143		
;bench4000.bas:1294: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop72		
	incf	INDEX,F
;bench4000.bas:1295: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1296: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop72
;bench4000.bas:1297: DO WHILE COUNTER < 3
SysDoLoop_S72		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E72
;bench4000.bas:1298: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1299: LOOP
	goto	SysDoLoop_S72
SysDoLoop_E72		
;bench4000.bas:1300: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1301: ADDTOTAL COUNTER, 73
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	73
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1302: GREETING = "Hi2"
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
;bench4000.bas:1303: SCALED = TOTAL / 2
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
;bench4000.bas:1304: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1306: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:1307: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1308: IF COUNTER > 75 THEN
	movlw	75
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF145
;bench4000.bas:1309: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1310: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1311: END IF
ENDIF145		
;bench4000.bas:1312: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop73		
	incf	INDEX,F
;bench4000.bas:1313: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1314: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop73
;bench4000.bas:1315: DO WHILE COUNTER < 3
SysDoLoop_S73		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E73
;bench4000.bas:1316: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1317: LOOP
	goto	SysDoLoop_S73
SysDoLoop_E73		
;bench4000.bas:1318: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1319: ADDTOTAL COUNTER, 74
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	74
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1320: GREETING = "Hi3"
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
;bench4000.bas:1321: SCALED = TOTAL / 3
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
;bench4000.bas:1322: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1324: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:1325: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1326: IF COUNTER > 76 THEN
	movlw	76
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF147
;bench4000.bas:1327: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1328: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1329: END IF
ENDIF147		
;bench4000.bas:1330: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop74		
	incf	INDEX,F
;bench4000.bas:1331: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1332: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop74
;bench4000.bas:1333: DO WHILE COUNTER < 3
SysDoLoop_S74		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E74
;bench4000.bas:1334: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1335: LOOP
	goto	SysDoLoop_S74
SysDoLoop_E74		
;bench4000.bas:1336: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1337: ADDTOTAL COUNTER, 75
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	75
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1338: GREETING = "Hi4"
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
;bench4000.bas:1339: SCALED = TOTAL / 4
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
;bench4000.bas:1340: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1342: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:1343: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1344: IF COUNTER > 77 THEN
	movlw	77
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF149
;bench4000.bas:1345: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1346: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1347: END IF
ENDIF149		
;bench4000.bas:1348: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop75		
	incf	INDEX,F
;bench4000.bas:1349: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1350: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop75
;bench4000.bas:1351: DO WHILE COUNTER < 3
SysDoLoop_S75		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E75
;bench4000.bas:1352: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1353: LOOP
	goto	SysDoLoop_S75
SysDoLoop_E75		
;bench4000.bas:1354: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1355: ADDTOTAL COUNTER, 76
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	76
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1356: GREETING = "Hi5"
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
;bench4000.bas:1357: SCALED = TOTAL / 2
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
;bench4000.bas:1358: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1360: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:1361: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1362: IF COUNTER > 78 THEN
	movlw	78
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF151
;bench4000.bas:1363: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1364: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1365: END IF
ENDIF151		
;bench4000.bas:1366: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop76		
	incf	INDEX,F
;bench4000.bas:1367: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1368: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop76
;bench4000.bas:1369: DO WHILE COUNTER < 3
SysDoLoop_S76		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E76
;bench4000.bas:1370: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1371: LOOP
	goto	SysDoLoop_S76
SysDoLoop_E76		
;bench4000.bas:1372: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1373: ADDTOTAL COUNTER, 77
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	77
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1374: GREETING = "Hi6"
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
;bench4000.bas:1375: SCALED = TOTAL / 3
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
;bench4000.bas:1376: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1378: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1379: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1380: IF COUNTER > 79 THEN
	movlw	79
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF153
;bench4000.bas:1381: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1382: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1383: END IF
ENDIF153		
;bench4000.bas:1384: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop77		
	incf	INDEX,F
;bench4000.bas:1385: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1386: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop77
;bench4000.bas:1387: DO WHILE COUNTER < 3
SysDoLoop_S77		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E77
;bench4000.bas:1388: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1389: LOOP
	goto	SysDoLoop_S77
SysDoLoop_E77		
;bench4000.bas:1390: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1391: ADDTOTAL COUNTER, 78
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	78
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1392: GREETING = "Hi7"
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
;bench4000.bas:1393: SCALED = TOTAL / 4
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
;bench4000.bas:1394: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1396: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:1397: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1398: IF COUNTER > 80 THEN
	movlw	80
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF155
;bench4000.bas:1399: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1400: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1401: END IF
ENDIF155		
;bench4000.bas:1402: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop78		
	incf	INDEX,F
;bench4000.bas:1403: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1404: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop78
;bench4000.bas:1405: DO WHILE COUNTER < 3
SysDoLoop_S78		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E78
;bench4000.bas:1406: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1407: LOOP
	goto	SysDoLoop_S78
SysDoLoop_E78		
;bench4000.bas:1408: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1409: ADDTOTAL COUNTER, 79
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	79
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1410: GREETING = "Hi8"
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
;bench4000.bas:1411: SCALED = TOTAL / 2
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
;bench4000.bas:1412: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1414: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:1415: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1416: IF COUNTER > 81 THEN
	movlw	81
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF157
;bench4000.bas:1417: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1418: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1419: END IF
ENDIF157		
;bench4000.bas:1420: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop79		
	incf	INDEX,F
;bench4000.bas:1421: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1422: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop79
;bench4000.bas:1423: DO WHILE COUNTER < 3
SysDoLoop_S79		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E79
;bench4000.bas:1424: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1425: LOOP
	goto	SysDoLoop_S79
SysDoLoop_E79		
;bench4000.bas:1426: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1427: ADDTOTAL COUNTER, 80
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	80
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1428: GREETING = "Hi9"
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
;bench4000.bas:1429: SCALED = TOTAL / 3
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
;bench4000.bas:1430: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1432: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:1433: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1434: IF COUNTER > 82 THEN
	movlw	82
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF159
;bench4000.bas:1435: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1436: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1437: END IF
ENDIF159		
;bench4000.bas:1438: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop80		
	incf	INDEX,F
;bench4000.bas:1439: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1440: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop80
;bench4000.bas:1441: DO WHILE COUNTER < 3
SysDoLoop_S80		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E80
;bench4000.bas:1442: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1443: LOOP
	goto	SysDoLoop_S80
SysDoLoop_E80		
;bench4000.bas:1444: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1445: ADDTOTAL COUNTER, 81
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	81
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1446: GREETING = "Hi0"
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
;bench4000.bas:1447: SCALED = TOTAL / 4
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
;bench4000.bas:1448: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1450: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:1451: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1452: IF COUNTER > 83 THEN
	movlw	83
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF161
;bench4000.bas:1453: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1454: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1455: END IF
ENDIF161		
;bench4000.bas:1456: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop81		
	incf	INDEX,F
;bench4000.bas:1457: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1458: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop81
;bench4000.bas:1459: DO WHILE COUNTER < 3
SysDoLoop_S81		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E81
;bench4000.bas:1460: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1461: LOOP
	goto	SysDoLoop_S81
SysDoLoop_E81		
;bench4000.bas:1462: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1463: ADDTOTAL COUNTER, 82
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	82
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1464: GREETING = "Hi1"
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
;bench4000.bas:1465: SCALED = TOTAL / 2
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
;bench4000.bas:1466: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1468: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:1469: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1470: IF COUNTER > 84 THEN
	movlw	84
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF163
;bench4000.bas:1471: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1472: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1473: END IF
ENDIF163		
;bench4000.bas:1474: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop82		
	incf	INDEX,F
;bench4000.bas:1475: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1476: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop82
;bench4000.bas:1477: DO WHILE COUNTER < 3
SysDoLoop_S82		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E82
;bench4000.bas:1478: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1479: LOOP
	goto	SysDoLoop_S82
SysDoLoop_E82		
;bench4000.bas:1480: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1481: ADDTOTAL COUNTER, 83
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	83
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1482: GREETING = "Hi2"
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
;bench4000.bas:1483: SCALED = TOTAL / 3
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
;bench4000.bas:1484: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1486: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:1487: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1488: IF COUNTER > 85 THEN
	movlw	85
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF165
;bench4000.bas:1489: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1490: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1491: END IF
ENDIF165		
;bench4000.bas:1492: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop83		
	incf	INDEX,F
;bench4000.bas:1493: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1494: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop83
;bench4000.bas:1495: DO WHILE COUNTER < 3
SysDoLoop_S83		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E83
;bench4000.bas:1496: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1497: LOOP
	goto	SysDoLoop_S83
SysDoLoop_E83		
;bench4000.bas:1498: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1499: ADDTOTAL COUNTER, 84
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	84
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1500: GREETING = "Hi3"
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
;bench4000.bas:1501: SCALED = TOTAL / 4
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
;bench4000.bas:1502: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1504: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1505: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1506: IF COUNTER > 86 THEN
	movlw	86
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF167
;bench4000.bas:1507: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1508: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1509: END IF
ENDIF167		
;bench4000.bas:1510: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop84		
	incf	INDEX,F
;bench4000.bas:1511: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1512: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop84
;bench4000.bas:1513: DO WHILE COUNTER < 3
SysDoLoop_S84		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E84
;bench4000.bas:1514: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1515: LOOP
	goto	SysDoLoop_S84
SysDoLoop_E84		
;bench4000.bas:1516: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1517: ADDTOTAL COUNTER, 85
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	85
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1518: GREETING = "Hi4"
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
;bench4000.bas:1519: SCALED = TOTAL / 2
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
;bench4000.bas:1520: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1522: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:1523: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1524: IF COUNTER > 87 THEN
	movlw	87
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF169
;bench4000.bas:1525: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1526: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1527: END IF
ENDIF169		
;bench4000.bas:1528: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop85		
	incf	INDEX,F
;bench4000.bas:1529: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1530: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop85
;bench4000.bas:1531: DO WHILE COUNTER < 3
SysDoLoop_S85		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E85
;bench4000.bas:1532: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1533: LOOP
	goto	SysDoLoop_S85
SysDoLoop_E85		
;bench4000.bas:1534: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1535: ADDTOTAL COUNTER, 86
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	86
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1536: GREETING = "Hi5"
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
;bench4000.bas:1537: SCALED = TOTAL / 3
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
;bench4000.bas:1538: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1540: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:1541: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1542: IF COUNTER > 88 THEN
	movlw	88
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF171
;bench4000.bas:1543: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1544: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1545: END IF
ENDIF171		
;bench4000.bas:1546: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop86		
	incf	INDEX,F
;bench4000.bas:1547: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1548: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop86
;bench4000.bas:1549: DO WHILE COUNTER < 3
SysDoLoop_S86		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E86
;bench4000.bas:1550: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1551: LOOP
	goto	SysDoLoop_S86
SysDoLoop_E86		
;bench4000.bas:1552: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1553: ADDTOTAL COUNTER, 87
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	87
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1554: GREETING = "Hi6"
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
;bench4000.bas:1555: SCALED = TOTAL / 4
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
;bench4000.bas:1556: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1558: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:1559: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1560: IF COUNTER > 89 THEN
	movlw	89
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF173
;bench4000.bas:1561: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1562: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1563: END IF
ENDIF173		
;bench4000.bas:1564: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop87		
	incf	INDEX,F
;bench4000.bas:1565: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1566: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop87
;bench4000.bas:1567: DO WHILE COUNTER < 3
SysDoLoop_S87		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E87
;bench4000.bas:1568: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1569: LOOP
	goto	SysDoLoop_S87
SysDoLoop_E87		
;bench4000.bas:1570: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1571: ADDTOTAL COUNTER, 88
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	88
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1572: GREETING = "Hi7"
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
;bench4000.bas:1573: SCALED = TOTAL / 2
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
;bench4000.bas:1574: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1576: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:1577: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1578: IF COUNTER > 90 THEN
	movlw	90
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF175
;bench4000.bas:1579: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1580: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1581: END IF
ENDIF175		
;bench4000.bas:1582: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop88		
	incf	INDEX,F
;bench4000.bas:1583: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1584: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop88
;bench4000.bas:1585: DO WHILE COUNTER < 3
SysDoLoop_S88		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E88
;bench4000.bas:1586: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1587: LOOP
	goto	SysDoLoop_S88
SysDoLoop_E88		
;bench4000.bas:1588: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1589: ADDTOTAL COUNTER, 89
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	89
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1590: GREETING = "Hi8"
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
;bench4000.bas:1591: SCALED = TOTAL / 3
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
;bench4000.bas:1592: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1594: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:1595: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1596: IF COUNTER > 91 THEN
	movlw	91
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF177
;bench4000.bas:1597: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1598: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1599: END IF
ENDIF177		
;bench4000.bas:1600: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop89		
	incf	INDEX,F
;bench4000.bas:1601: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1602: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop89
;bench4000.bas:1603: DO WHILE COUNTER < 3
SysDoLoop_S89		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E89
;bench4000.bas:1604: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1605: LOOP
	goto	SysDoLoop_S89
SysDoLoop_E89		
;bench4000.bas:1606: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1607: ADDTOTAL COUNTER, 90
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	90
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1608: GREETING = "Hi9"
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
;bench4000.bas:1609: SCALED = TOTAL / 4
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
;bench4000.bas:1610: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1612: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:1613: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1614: IF COUNTER > 92 THEN
	movlw	92
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF179
;bench4000.bas:1615: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1616: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1617: END IF
ENDIF179		
;bench4000.bas:1618: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop90		
	incf	INDEX,F
;bench4000.bas:1619: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1620: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop90
;bench4000.bas:1621: DO WHILE COUNTER < 3
SysDoLoop_S90		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E90
;bench4000.bas:1622: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1623: LOOP
	goto	SysDoLoop_S90
SysDoLoop_E90		
;bench4000.bas:1624: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1625: ADDTOTAL COUNTER, 91
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	91
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1626: GREETING = "Hi0"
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
;bench4000.bas:1627: SCALED = TOTAL / 2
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
;bench4000.bas:1628: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1630: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1631: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1632: IF COUNTER > 93 THEN
	movlw	93
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF181
;bench4000.bas:1633: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1634: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1635: END IF
ENDIF181		
;bench4000.bas:1636: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop91		
	incf	INDEX,F
;bench4000.bas:1637: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1638: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop91
;bench4000.bas:1639: DO WHILE COUNTER < 3
SysDoLoop_S91		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E91
;bench4000.bas:1640: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1641: LOOP
	goto	SysDoLoop_S91
SysDoLoop_E91		
;bench4000.bas:1642: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1643: ADDTOTAL COUNTER, 92
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	92
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1644: GREETING = "Hi1"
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
;bench4000.bas:1645: SCALED = TOTAL / 3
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
;bench4000.bas:1646: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1648: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:1649: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1650: IF COUNTER > 94 THEN
	movlw	94
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF183
;bench4000.bas:1651: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1652: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1653: END IF
ENDIF183		
;bench4000.bas:1654: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop92		
	incf	INDEX,F
;bench4000.bas:1655: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1656: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop92
;bench4000.bas:1657: DO WHILE COUNTER < 3
SysDoLoop_S92		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E92
;bench4000.bas:1658: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1659: LOOP
	goto	SysDoLoop_S92
SysDoLoop_E92		
;bench4000.bas:1660: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1661: ADDTOTAL COUNTER, 93
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	93
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1662: GREETING = "Hi2"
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
;bench4000.bas:1663: SCALED = TOTAL / 4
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
;bench4000.bas:1664: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1666: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:1667: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1668: IF COUNTER > 95 THEN
	movlw	95
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF185
;bench4000.bas:1669: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1670: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1671: END IF
ENDIF185		
;bench4000.bas:1672: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop93		
	incf	INDEX,F
;bench4000.bas:1673: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1674: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop93
;bench4000.bas:1675: DO WHILE COUNTER < 3
SysDoLoop_S93		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E93
;bench4000.bas:1676: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1677: LOOP
	goto	SysDoLoop_S93
SysDoLoop_E93		
;bench4000.bas:1678: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1679: ADDTOTAL COUNTER, 94
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	94
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1680: GREETING = "Hi3"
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
;bench4000.bas:1681: SCALED = TOTAL / 2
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
;bench4000.bas:1682: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1684: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:1685: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1686: IF COUNTER > 96 THEN
	movlw	96
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF187
;bench4000.bas:1687: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1688: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1689: END IF
ENDIF187		
;bench4000.bas:1690: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop94		
	incf	INDEX,F
;bench4000.bas:1691: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1692: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop94
;bench4000.bas:1693: DO WHILE COUNTER < 3
SysDoLoop_S94		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E94
;bench4000.bas:1694: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1695: LOOP
	goto	SysDoLoop_S94
SysDoLoop_E94		
;bench4000.bas:1696: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1697: ADDTOTAL COUNTER, 95
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	95
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1698: GREETING = "Hi4"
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
;bench4000.bas:1699: SCALED = TOTAL / 3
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
;bench4000.bas:1700: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1702: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:1703: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1704: IF COUNTER > 97 THEN
	movlw	97
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF189
;bench4000.bas:1705: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1706: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1707: END IF
ENDIF189		
;bench4000.bas:1708: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop95		
	incf	INDEX,F
;bench4000.bas:1709: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1710: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop95
;bench4000.bas:1711: DO WHILE COUNTER < 3
SysDoLoop_S95		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E95
;bench4000.bas:1712: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1713: LOOP
	goto	SysDoLoop_S95
SysDoLoop_E95		
;bench4000.bas:1714: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1715: ADDTOTAL COUNTER, 96
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	96
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1716: GREETING = "Hi5"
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
;bench4000.bas:1717: SCALED = TOTAL / 4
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
;bench4000.bas:1718: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1720: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:1721: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1722: IF COUNTER > 98 THEN
	movlw	98
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF191
;bench4000.bas:1723: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1724: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1725: END IF
ENDIF191		
;bench4000.bas:1726: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop96		
	incf	INDEX,F
;bench4000.bas:1727: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1728: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop96
;bench4000.bas:1729: DO WHILE COUNTER < 3
SysDoLoop_S96		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E96
;bench4000.bas:1730: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1731: LOOP
	goto	SysDoLoop_S96
SysDoLoop_E96		
;bench4000.bas:1732: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1733: ADDTOTAL COUNTER, 97
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	97
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1734: GREETING = "Hi6"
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
;bench4000.bas:1735: SCALED = TOTAL / 2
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
;bench4000.bas:1736: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1738: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:1739: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1740: IF COUNTER > 99 THEN
	movlw	99
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF193
;bench4000.bas:1741: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1742: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1743: END IF
ENDIF193		
;bench4000.bas:1744: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop97		
	incf	INDEX,F
;bench4000.bas:1745: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1746: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop97
;bench4000.bas:1747: DO WHILE COUNTER < 3
SysDoLoop_S97		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E97
;bench4000.bas:1748: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1749: LOOP
	goto	SysDoLoop_S97
SysDoLoop_E97		
;bench4000.bas:1750: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1751: ADDTOTAL COUNTER, 98
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	98
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1752: GREETING = "Hi7"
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
;bench4000.bas:1753: SCALED = TOTAL / 3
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
;bench4000.bas:1754: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1756: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1757: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1758: IF COUNTER > 100 THEN
	movlw	100
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF195
;bench4000.bas:1759: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1760: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1761: END IF
ENDIF195		
;bench4000.bas:1762: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop98		
	incf	INDEX,F
;bench4000.bas:1763: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1764: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop98
;bench4000.bas:1765: DO WHILE COUNTER < 3
SysDoLoop_S98		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E98
;bench4000.bas:1766: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1767: LOOP
	goto	SysDoLoop_S98
SysDoLoop_E98		
;bench4000.bas:1768: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1769: ADDTOTAL COUNTER, 99
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	99
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1770: GREETING = "Hi8"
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
;bench4000.bas:1771: SCALED = TOTAL / 4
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
;bench4000.bas:1772: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1774: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:1775: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1776: IF COUNTER > 101 THEN
	movlw	101
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF197
;bench4000.bas:1777: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1778: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1779: END IF
ENDIF197		
;bench4000.bas:1780: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop99		
	incf	INDEX,F
;bench4000.bas:1781: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1782: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop99
;bench4000.bas:1783: DO WHILE COUNTER < 3
SysDoLoop_S99		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E99
;bench4000.bas:1784: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1785: LOOP
	goto	SysDoLoop_S99
SysDoLoop_E99		
;bench4000.bas:1786: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1787: ADDTOTAL COUNTER, 100
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	100
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1788: GREETING = "Hi9"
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
;bench4000.bas:1789: SCALED = TOTAL / 2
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
;bench4000.bas:1790: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1792: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:1793: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1794: IF COUNTER > 102 THEN
	movlw	102
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF199
;bench4000.bas:1795: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1796: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1797: END IF
ENDIF199		
;bench4000.bas:1798: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop100		
	incf	INDEX,F
;bench4000.bas:1799: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1800: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop100
;bench4000.bas:1801: DO WHILE COUNTER < 3
SysDoLoop_S100		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E100
;bench4000.bas:1802: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1803: LOOP
	goto	SysDoLoop_S100
SysDoLoop_E100		
;bench4000.bas:1804: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1805: ADDTOTAL COUNTER, 101
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	101
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1806: GREETING = "Hi0"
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
;bench4000.bas:1807: SCALED = TOTAL / 3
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
;bench4000.bas:1808: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1810: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:1811: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1812: IF COUNTER > 103 THEN
	movlw	103
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF201
;bench4000.bas:1813: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1814: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1815: END IF
ENDIF201		
;bench4000.bas:1816: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop101		
	incf	INDEX,F
;bench4000.bas:1817: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1818: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop101
;bench4000.bas:1819: DO WHILE COUNTER < 3
SysDoLoop_S101		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E101
;bench4000.bas:1820: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1821: LOOP
	goto	SysDoLoop_S101
SysDoLoop_E101		
;bench4000.bas:1822: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1823: ADDTOTAL COUNTER, 102
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	102
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1824: GREETING = "Hi1"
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
;bench4000.bas:1825: SCALED = TOTAL / 4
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
;bench4000.bas:1826: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1828: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:1829: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1830: IF COUNTER > 104 THEN
	movlw	104
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF203
;bench4000.bas:1831: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1832: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1833: END IF
ENDIF203		
;bench4000.bas:1834: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop102		
	incf	INDEX,F
;bench4000.bas:1835: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1836: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop102
;bench4000.bas:1837: DO WHILE COUNTER < 3
SysDoLoop_S102		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E102
;bench4000.bas:1838: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1839: LOOP
	goto	SysDoLoop_S102
SysDoLoop_E102		
;bench4000.bas:1840: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1841: ADDTOTAL COUNTER, 103
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	103
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1842: GREETING = "Hi2"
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
;bench4000.bas:1843: SCALED = TOTAL / 2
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
;bench4000.bas:1844: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1846: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:1847: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1848: IF COUNTER > 105 THEN
	movlw	105
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF205
;bench4000.bas:1849: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1850: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1851: END IF
ENDIF205		
;bench4000.bas:1852: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop103		
	incf	INDEX,F
;bench4000.bas:1853: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1854: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop103
;bench4000.bas:1855: DO WHILE COUNTER < 3
SysDoLoop_S103		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E103
;bench4000.bas:1856: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1857: LOOP
	goto	SysDoLoop_S103
SysDoLoop_E103		
;bench4000.bas:1858: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1859: ADDTOTAL COUNTER, 104
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	104
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1860: GREETING = "Hi3"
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
;bench4000.bas:1861: SCALED = TOTAL / 3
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
;bench4000.bas:1862: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1864: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:1865: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1866: IF COUNTER > 106 THEN
	movlw	106
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF207
;bench4000.bas:1867: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1868: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1869: END IF
ENDIF207		
;bench4000.bas:1870: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop104		
	incf	INDEX,F
;bench4000.bas:1871: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1872: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop104
;bench4000.bas:1873: DO WHILE COUNTER < 3
SysDoLoop_S104		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E104
;bench4000.bas:1874: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1875: LOOP
	goto	SysDoLoop_S104
SysDoLoop_E104		
;bench4000.bas:1876: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1877: ADDTOTAL COUNTER, 105
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	105
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1878: GREETING = "Hi4"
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
;bench4000.bas:1879: SCALED = TOTAL / 4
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
;bench4000.bas:1880: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1882: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1883: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1884: IF COUNTER > 107 THEN
	movlw	107
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF209
;bench4000.bas:1885: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1886: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1887: END IF
ENDIF209		
;bench4000.bas:1888: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop105		
	incf	INDEX,F
;bench4000.bas:1889: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1890: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop105
;bench4000.bas:1891: DO WHILE COUNTER < 3
SysDoLoop_S105		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E105
;bench4000.bas:1892: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1893: LOOP
	goto	SysDoLoop_S105
SysDoLoop_E105		
;bench4000.bas:1894: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1895: ADDTOTAL COUNTER, 106
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	106
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1896: GREETING = "Hi5"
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
;bench4000.bas:1897: SCALED = TOTAL / 2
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
;bench4000.bas:1898: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1900: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:1901: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1902: IF COUNTER > 108 THEN
	movlw	108
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF211
;bench4000.bas:1903: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1904: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1905: END IF
ENDIF211		
;bench4000.bas:1906: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop106		
	incf	INDEX,F
;bench4000.bas:1907: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1908: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop106
;bench4000.bas:1909: DO WHILE COUNTER < 3
SysDoLoop_S106		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E106
;bench4000.bas:1910: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1911: LOOP
	goto	SysDoLoop_S106
SysDoLoop_E106		
;bench4000.bas:1912: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1913: ADDTOTAL COUNTER, 107
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	107
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1914: GREETING = "Hi6"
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
;bench4000.bas:1915: SCALED = TOTAL / 3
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
;bench4000.bas:1916: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1918: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:1919: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:1920: IF COUNTER > 109 THEN
	movlw	109
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF213
;bench4000.bas:1921: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1922: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1923: END IF
ENDIF213		
;bench4000.bas:1924: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop107		
	incf	INDEX,F
;bench4000.bas:1925: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1926: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop107
;bench4000.bas:1927: DO WHILE COUNTER < 3
SysDoLoop_S107		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E107
;bench4000.bas:1928: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1929: LOOP
	goto	SysDoLoop_S107
SysDoLoop_E107		
;bench4000.bas:1930: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1931: ADDTOTAL COUNTER, 108
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	108
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1932: GREETING = "Hi7"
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
;bench4000.bas:1933: SCALED = TOTAL / 4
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
;bench4000.bas:1934: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1936: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:1937: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:1938: IF COUNTER > 110 THEN
	movlw	110
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF215
;bench4000.bas:1939: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1940: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1941: END IF
ENDIF215		
;bench4000.bas:1942: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop108		
	incf	INDEX,F
;bench4000.bas:1943: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1944: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop108
;bench4000.bas:1945: DO WHILE COUNTER < 3
SysDoLoop_S108		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E108
;bench4000.bas:1946: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1947: LOOP
	goto	SysDoLoop_S108
SysDoLoop_E108		
;bench4000.bas:1948: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1949: ADDTOTAL COUNTER, 109
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	109
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1950: GREETING = "Hi8"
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
;bench4000.bas:1951: SCALED = TOTAL / 2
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
;bench4000.bas:1952: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1954: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:1955: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:1956: IF COUNTER > 111 THEN
	movlw	111
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF217
;bench4000.bas:1957: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1958: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1959: END IF
ENDIF217		
;bench4000.bas:1960: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop109		
	incf	INDEX,F
;bench4000.bas:1961: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1962: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop109
;bench4000.bas:1963: DO WHILE COUNTER < 3
SysDoLoop_S109		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E109
;bench4000.bas:1964: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1965: LOOP
	goto	SysDoLoop_S109
SysDoLoop_E109		
;bench4000.bas:1966: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1967: ADDTOTAL COUNTER, 110
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	110
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1968: GREETING = "Hi9"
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
;bench4000.bas:1969: SCALED = TOTAL / 3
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
;bench4000.bas:1970: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1972: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:1973: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:1974: IF COUNTER > 112 THEN
	movlw	112
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF219
;bench4000.bas:1975: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1976: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1977: END IF
ENDIF219		
;bench4000.bas:1978: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop110		
	incf	INDEX,F
;bench4000.bas:1979: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1980: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop110
;bench4000.bas:1981: DO WHILE COUNTER < 3
SysDoLoop_S110		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E110
;bench4000.bas:1982: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:1983: LOOP
	goto	SysDoLoop_S110
SysDoLoop_E110		
;bench4000.bas:1984: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:1985: ADDTOTAL COUNTER, 111
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	111
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:1986: GREETING = "Hi0"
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
;bench4000.bas:1987: SCALED = TOTAL / 4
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
;bench4000.bas:1988: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:1990: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:1991: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:1992: IF COUNTER > 113 THEN
	movlw	113
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF221
;bench4000.bas:1993: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:1994: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:1995: END IF
ENDIF221		
;bench4000.bas:1996: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop111		
	incf	INDEX,F
;bench4000.bas:1997: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:1998: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop111
;bench4000.bas:1999: DO WHILE COUNTER < 3
SysDoLoop_S111		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E111
;bench4000.bas:2000: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2001: LOOP
	goto	SysDoLoop_S111
SysDoLoop_E111		
;bench4000.bas:2002: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2003: ADDTOTAL COUNTER, 112
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	112
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2004: GREETING = "Hi1"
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
;bench4000.bas:2005: SCALED = TOTAL / 2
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
;bench4000.bas:2006: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2008: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2009: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2010: IF COUNTER > 114 THEN
	movlw	114
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF223
;bench4000.bas:2011: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2012: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2013: END IF
ENDIF223		
;bench4000.bas:2014: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop112		
	incf	INDEX,F
;bench4000.bas:2015: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2016: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop112
;bench4000.bas:2017: DO WHILE COUNTER < 3
SysDoLoop_S112		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E112
;bench4000.bas:2018: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2019: LOOP
	goto	SysDoLoop_S112
SysDoLoop_E112		
;bench4000.bas:2020: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2021: ADDTOTAL COUNTER, 113
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	113
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2022: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString112		
	call	StringLookup112
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString112
;bench4000.bas:2023: SCALED = TOTAL / 3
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
;bench4000.bas:2024: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2026: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:2027: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2028: IF COUNTER > 115 THEN
	movlw	115
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF225
;bench4000.bas:2029: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2030: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2031: END IF
ENDIF225		
;bench4000.bas:2032: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop113		
	incf	INDEX,F
;bench4000.bas:2033: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2034: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop113
;bench4000.bas:2035: DO WHILE COUNTER < 3
SysDoLoop_S113		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E113
;bench4000.bas:2036: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2037: LOOP
	goto	SysDoLoop_S113
SysDoLoop_E113		
;bench4000.bas:2038: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2039: ADDTOTAL COUNTER, 114
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	114
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2040: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString113		
	call	StringLookup113
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString113
;bench4000.bas:2041: SCALED = TOTAL / 4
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
;bench4000.bas:2042: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2044: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:2045: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2046: IF COUNTER > 116 THEN
	movlw	116
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF227
;bench4000.bas:2047: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2048: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2049: END IF
ENDIF227		
;bench4000.bas:2050: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop114		
	incf	INDEX,F
;bench4000.bas:2051: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2052: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop114
;bench4000.bas:2053: DO WHILE COUNTER < 3
SysDoLoop_S114		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E114
;bench4000.bas:2054: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2055: LOOP
	goto	SysDoLoop_S114
SysDoLoop_E114		
;bench4000.bas:2056: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2057: ADDTOTAL COUNTER, 115
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	115
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2058: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString114		
	call	StringLookup114
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString114
;bench4000.bas:2059: SCALED = TOTAL / 2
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
;bench4000.bas:2060: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2062: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:2063: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2064: IF COUNTER > 117 THEN
	movlw	117
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF229
;bench4000.bas:2065: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2066: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2067: END IF
ENDIF229		
;bench4000.bas:2068: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop115		
	incf	INDEX,F
;bench4000.bas:2069: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2070: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop115
;bench4000.bas:2071: DO WHILE COUNTER < 3
SysDoLoop_S115		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E115
;bench4000.bas:2072: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2073: LOOP
	goto	SysDoLoop_S115
SysDoLoop_E115		
;bench4000.bas:2074: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2075: ADDTOTAL COUNTER, 116
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	116
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2076: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString115		
	call	StringLookup115
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString115
;bench4000.bas:2077: SCALED = TOTAL / 3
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
;bench4000.bas:2078: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2080: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:2081: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2082: IF COUNTER > 118 THEN
	movlw	118
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF231
;bench4000.bas:2083: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2084: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2085: END IF
ENDIF231		
;bench4000.bas:2086: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop116		
	incf	INDEX,F
;bench4000.bas:2087: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2088: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop116
;bench4000.bas:2089: DO WHILE COUNTER < 3
SysDoLoop_S116		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E116
;bench4000.bas:2090: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2091: LOOP
	goto	SysDoLoop_S116
SysDoLoop_E116		
;bench4000.bas:2092: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2093: ADDTOTAL COUNTER, 117
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	117
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2094: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString116		
	call	StringLookup116
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString116
;bench4000.bas:2095: SCALED = TOTAL / 4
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
;bench4000.bas:2096: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2098: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:2099: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2100: IF COUNTER > 119 THEN
	movlw	119
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF233
;bench4000.bas:2101: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2102: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2103: END IF
ENDIF233		
;bench4000.bas:2104: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop117		
	incf	INDEX,F
;bench4000.bas:2105: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2106: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop117
;bench4000.bas:2107: DO WHILE COUNTER < 3
SysDoLoop_S117		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E117
;bench4000.bas:2108: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2109: LOOP
	goto	SysDoLoop_S117
SysDoLoop_E117		
;bench4000.bas:2110: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2111: ADDTOTAL COUNTER, 118
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	118
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2112: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString117		
	call	StringLookup117
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString117
;bench4000.bas:2113: SCALED = TOTAL / 2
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
;bench4000.bas:2114: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2116: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:2117: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2118: IF COUNTER > 120 THEN
	movlw	120
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF235
;bench4000.bas:2119: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2120: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2121: END IF
ENDIF235		
;bench4000.bas:2122: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop118		
	incf	INDEX,F
;bench4000.bas:2123: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2124: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop118
;bench4000.bas:2125: DO WHILE COUNTER < 3
SysDoLoop_S118		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E118
;bench4000.bas:2126: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2127: LOOP
	goto	SysDoLoop_S118
SysDoLoop_E118		
;bench4000.bas:2128: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2129: ADDTOTAL COUNTER, 119
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	119
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2130: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString118		
	call	StringLookup118
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString118
;bench4000.bas:2131: SCALED = TOTAL / 3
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
;bench4000.bas:2132: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2134: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2135: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2136: IF COUNTER > 121 THEN
	movlw	121
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF237
;bench4000.bas:2137: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2138: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2139: END IF
ENDIF237		
;bench4000.bas:2140: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop119		
	incf	INDEX,F
;bench4000.bas:2141: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2142: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop119
;bench4000.bas:2143: DO WHILE COUNTER < 3
SysDoLoop_S119		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E119
;bench4000.bas:2144: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2145: LOOP
	goto	SysDoLoop_S119
SysDoLoop_E119		
;bench4000.bas:2146: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2147: ADDTOTAL COUNTER, 120
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	120
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2148: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString119		
	call	StringLookup119
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString119
;bench4000.bas:2149: SCALED = TOTAL / 4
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
;bench4000.bas:2150: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2152: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:2153: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2154: IF COUNTER > 122 THEN
	movlw	122
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF239
;bench4000.bas:2155: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2156: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2157: END IF
ENDIF239		
;bench4000.bas:2158: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop120		
	incf	INDEX,F
;bench4000.bas:2159: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2160: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop120
;bench4000.bas:2161: DO WHILE COUNTER < 3
SysDoLoop_S120		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E120
;bench4000.bas:2162: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2163: LOOP
	goto	SysDoLoop_S120
SysDoLoop_E120		
;bench4000.bas:2164: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2165: ADDTOTAL COUNTER, 121
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	121
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2166: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString120		
	call	StringLookup120
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString120
;bench4000.bas:2167: SCALED = TOTAL / 2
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
;bench4000.bas:2168: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2170: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:2171: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2172: IF COUNTER > 123 THEN
	movlw	123
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF241
;bench4000.bas:2173: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2174: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2175: END IF
ENDIF241		
;bench4000.bas:2176: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop121		
	incf	INDEX,F
;bench4000.bas:2177: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2178: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop121
;bench4000.bas:2179: DO WHILE COUNTER < 3
SysDoLoop_S121		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E121
;bench4000.bas:2180: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2181: LOOP
	goto	SysDoLoop_S121
SysDoLoop_E121		
;bench4000.bas:2182: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2183: ADDTOTAL COUNTER, 122
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	122
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2184: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString121		
	call	StringLookup121
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString121
;bench4000.bas:2185: SCALED = TOTAL / 3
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
;bench4000.bas:2186: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2188: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:2189: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2190: IF COUNTER > 124 THEN
	movlw	124
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF243
;bench4000.bas:2191: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2192: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2193: END IF
ENDIF243		
;bench4000.bas:2194: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop122		
	incf	INDEX,F
;bench4000.bas:2195: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2196: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop122
;bench4000.bas:2197: DO WHILE COUNTER < 3
SysDoLoop_S122		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E122
;bench4000.bas:2198: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2199: LOOP
	goto	SysDoLoop_S122
SysDoLoop_E122		
;bench4000.bas:2200: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2201: ADDTOTAL COUNTER, 123
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	123
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2202: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString122		
	call	StringLookup122
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString122
;bench4000.bas:2203: SCALED = TOTAL / 4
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
;bench4000.bas:2204: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2206: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:2207: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2208: IF COUNTER > 125 THEN
	movlw	125
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF245
;bench4000.bas:2209: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2210: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2211: END IF
ENDIF245		
;bench4000.bas:2212: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop123		
	incf	INDEX,F
;bench4000.bas:2213: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2214: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop123
;bench4000.bas:2215: DO WHILE COUNTER < 3
SysDoLoop_S123		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E123
;bench4000.bas:2216: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2217: LOOP
	goto	SysDoLoop_S123
SysDoLoop_E123		
;bench4000.bas:2218: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2219: ADDTOTAL COUNTER, 124
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	124
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2220: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString123		
	call	StringLookup123
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString123
;bench4000.bas:2221: SCALED = TOTAL / 2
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
;bench4000.bas:2222: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2224: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:2225: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2226: IF COUNTER > 126 THEN
	movlw	126
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF247
;bench4000.bas:2227: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2228: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2229: END IF
ENDIF247		
;bench4000.bas:2230: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop124		
	incf	INDEX,F
;bench4000.bas:2231: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2232: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop124
;bench4000.bas:2233: DO WHILE COUNTER < 3
SysDoLoop_S124		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E124
;bench4000.bas:2234: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2235: LOOP
	goto	SysDoLoop_S124
SysDoLoop_E124		
;bench4000.bas:2236: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2237: ADDTOTAL COUNTER, 125
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	125
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2238: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString124		
	call	StringLookup124
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString124
;bench4000.bas:2239: SCALED = TOTAL / 3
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
;bench4000.bas:2240: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2242: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:2243: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2244: IF COUNTER > 127 THEN
	movlw	127
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF249
;bench4000.bas:2245: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2246: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2247: END IF
ENDIF249		
;bench4000.bas:2248: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop125		
	incf	INDEX,F
;bench4000.bas:2249: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2250: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop125
;bench4000.bas:2251: DO WHILE COUNTER < 3
SysDoLoop_S125		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E125
;bench4000.bas:2252: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2253: LOOP
	goto	SysDoLoop_S125
SysDoLoop_E125		
;bench4000.bas:2254: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2255: ADDTOTAL COUNTER, 126
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	126
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2256: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString125		
	call	StringLookup125
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString125
;bench4000.bas:2257: SCALED = TOTAL / 4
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
;bench4000.bas:2258: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2260: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2261: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2262: IF COUNTER > 128 THEN
	movlw	128
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF251
;bench4000.bas:2263: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2264: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2265: END IF
ENDIF251		
;bench4000.bas:2266: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop126		
	incf	INDEX,F
;bench4000.bas:2267: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2268: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop126
;bench4000.bas:2269: DO WHILE COUNTER < 3
SysDoLoop_S126		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E126
;bench4000.bas:2270: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2271: LOOP
	goto	SysDoLoop_S126
SysDoLoop_E126		
;bench4000.bas:2272: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2273: ADDTOTAL COUNTER, 127
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	127
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2274: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString126		
	call	StringLookup126
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString126
;bench4000.bas:2275: SCALED = TOTAL / 2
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
;bench4000.bas:2276: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2278: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:2279: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2280: IF COUNTER > 129 THEN
	movlw	129
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF253
;bench4000.bas:2281: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2282: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2283: END IF
ENDIF253		
;bench4000.bas:2284: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop127		
	incf	INDEX,F
;bench4000.bas:2285: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2286: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop127
;bench4000.bas:2287: DO WHILE COUNTER < 3
SysDoLoop_S127		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E127
;bench4000.bas:2288: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2289: LOOP
	goto	SysDoLoop_S127
SysDoLoop_E127		
;bench4000.bas:2290: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2291: ADDTOTAL COUNTER, 128
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	128
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2292: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString127		
	call	StringLookup127
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString127
;bench4000.bas:2293: SCALED = TOTAL / 3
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
;bench4000.bas:2294: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2296: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:2297: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2298: IF COUNTER > 130 THEN
	movlw	130
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF255
;bench4000.bas:2299: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2300: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2301: END IF
ENDIF255		
;bench4000.bas:2302: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop128		
	incf	INDEX,F
;bench4000.bas:2303: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2304: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop128
;bench4000.bas:2305: DO WHILE COUNTER < 3
SysDoLoop_S128		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E128
;bench4000.bas:2306: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2307: LOOP
	goto	SysDoLoop_S128
SysDoLoop_E128		
;bench4000.bas:2308: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2309: ADDTOTAL COUNTER, 129
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	129
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2310: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString128		
	call	StringLookup128
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString128
;bench4000.bas:2311: SCALED = TOTAL / 4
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
;bench4000.bas:2312: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2314: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:2315: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2316: IF COUNTER > 131 THEN
	movlw	131
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF257
;bench4000.bas:2317: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2318: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2319: END IF
ENDIF257		
;bench4000.bas:2320: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop129		
	incf	INDEX,F
;bench4000.bas:2321: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2322: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop129
;bench4000.bas:2323: DO WHILE COUNTER < 3
SysDoLoop_S129		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E129
;bench4000.bas:2324: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2325: LOOP
	goto	SysDoLoop_S129
SysDoLoop_E129		
;bench4000.bas:2326: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2327: ADDTOTAL COUNTER, 130
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	130
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2328: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString129		
	call	StringLookup129
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString129
;bench4000.bas:2329: SCALED = TOTAL / 2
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
;bench4000.bas:2330: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2332: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:2333: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2334: IF COUNTER > 132 THEN
	movlw	132
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF259
;bench4000.bas:2335: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2336: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2337: END IF
ENDIF259		
;bench4000.bas:2338: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop130		
	incf	INDEX,F
;bench4000.bas:2339: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2340: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop130
;bench4000.bas:2341: DO WHILE COUNTER < 3
SysDoLoop_S130		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E130
;bench4000.bas:2342: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2343: LOOP
	goto	SysDoLoop_S130
SysDoLoop_E130		
;bench4000.bas:2344: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2345: ADDTOTAL COUNTER, 131
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	131
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2346: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString130		
	call	StringLookup130
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString130
;bench4000.bas:2347: SCALED = TOTAL / 3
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
;bench4000.bas:2348: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2350: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:2351: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2352: IF COUNTER > 133 THEN
	movlw	133
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF261
;bench4000.bas:2353: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2354: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2355: END IF
ENDIF261		
;bench4000.bas:2356: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop131		
	incf	INDEX,F
;bench4000.bas:2357: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2358: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop131
;bench4000.bas:2359: DO WHILE COUNTER < 3
SysDoLoop_S131		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E131
;bench4000.bas:2360: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2361: LOOP
	goto	SysDoLoop_S131
SysDoLoop_E131		
;bench4000.bas:2362: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2363: ADDTOTAL COUNTER, 132
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	132
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2364: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString131		
	call	StringLookup131
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString131
;bench4000.bas:2365: SCALED = TOTAL / 4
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
;bench4000.bas:2366: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2368: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:2369: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2370: IF COUNTER > 134 THEN
	movlw	134
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF263
;bench4000.bas:2371: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2372: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2373: END IF
ENDIF263		
;bench4000.bas:2374: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop132		
	incf	INDEX,F
;bench4000.bas:2375: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2376: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop132
;bench4000.bas:2377: DO WHILE COUNTER < 3
SysDoLoop_S132		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E132
;bench4000.bas:2378: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2379: LOOP
	goto	SysDoLoop_S132
SysDoLoop_E132		
;bench4000.bas:2380: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2381: ADDTOTAL COUNTER, 133
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	133
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2382: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString132		
	call	StringLookup132
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString132
;bench4000.bas:2383: SCALED = TOTAL / 2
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
;bench4000.bas:2384: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2386: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2387: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2388: IF COUNTER > 135 THEN
	movlw	135
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF265
;bench4000.bas:2389: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2390: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2391: END IF
ENDIF265		
;bench4000.bas:2392: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop133		
	incf	INDEX,F
;bench4000.bas:2393: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2394: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop133
;bench4000.bas:2395: DO WHILE COUNTER < 3
SysDoLoop_S133		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E133
;bench4000.bas:2396: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2397: LOOP
	goto	SysDoLoop_S133
SysDoLoop_E133		
;bench4000.bas:2398: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2399: ADDTOTAL COUNTER, 134
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	134
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2400: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString133		
	call	StringLookup133
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString133
;bench4000.bas:2401: SCALED = TOTAL / 3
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
;bench4000.bas:2402: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2404: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:2405: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2406: IF COUNTER > 136 THEN
	movlw	136
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF267
;bench4000.bas:2407: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2408: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2409: END IF
ENDIF267		
;bench4000.bas:2410: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop134		
	incf	INDEX,F
;bench4000.bas:2411: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2412: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop134
;bench4000.bas:2413: DO WHILE COUNTER < 3
SysDoLoop_S134		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E134
;bench4000.bas:2414: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2415: LOOP
	goto	SysDoLoop_S134
SysDoLoop_E134		
;bench4000.bas:2416: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2417: ADDTOTAL COUNTER, 135
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	135
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2418: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString134		
	call	StringLookup134
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString134
;bench4000.bas:2419: SCALED = TOTAL / 4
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
;bench4000.bas:2420: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2422: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:2423: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2424: IF COUNTER > 137 THEN
	movlw	137
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF269
;bench4000.bas:2425: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2426: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2427: END IF
ENDIF269		
;bench4000.bas:2428: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop135		
	incf	INDEX,F
;bench4000.bas:2429: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2430: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop135
;bench4000.bas:2431: DO WHILE COUNTER < 3
SysDoLoop_S135		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E135
;bench4000.bas:2432: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2433: LOOP
	goto	SysDoLoop_S135
SysDoLoop_E135		
;bench4000.bas:2434: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2435: ADDTOTAL COUNTER, 136
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	136
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2436: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString135		
	call	StringLookup135
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString135
;bench4000.bas:2437: SCALED = TOTAL / 2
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
;bench4000.bas:2438: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2440: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:2441: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2442: IF COUNTER > 138 THEN
	movlw	138
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF271
;bench4000.bas:2443: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2444: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2445: END IF
ENDIF271		
;bench4000.bas:2446: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop136		
	incf	INDEX,F
;bench4000.bas:2447: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2448: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop136
;bench4000.bas:2449: DO WHILE COUNTER < 3
SysDoLoop_S136		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E136
;bench4000.bas:2450: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2451: LOOP
	goto	SysDoLoop_S136
SysDoLoop_E136		
;bench4000.bas:2452: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2453: ADDTOTAL COUNTER, 137
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	137
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2454: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString136		
	call	StringLookup136
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString136
;bench4000.bas:2455: SCALED = TOTAL / 3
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
;bench4000.bas:2456: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2458: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:2459: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2460: IF COUNTER > 139 THEN
	movlw	139
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF273
;bench4000.bas:2461: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2462: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2463: END IF
ENDIF273		
;bench4000.bas:2464: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop137		
	incf	INDEX,F
;bench4000.bas:2465: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2466: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop137
;bench4000.bas:2467: DO WHILE COUNTER < 3
SysDoLoop_S137		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E137
;bench4000.bas:2468: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2469: LOOP
	goto	SysDoLoop_S137
SysDoLoop_E137		
;bench4000.bas:2470: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2471: ADDTOTAL COUNTER, 138
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	138
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2472: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString137		
	call	StringLookup137
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString137
;bench4000.bas:2473: SCALED = TOTAL / 4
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
;bench4000.bas:2474: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2476: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:2477: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2478: IF COUNTER > 140 THEN
	movlw	140
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF275
;bench4000.bas:2479: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2480: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2481: END IF
ENDIF275		
;bench4000.bas:2482: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop138		
	incf	INDEX,F
;bench4000.bas:2483: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2484: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop138
;bench4000.bas:2485: DO WHILE COUNTER < 3
SysDoLoop_S138		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E138
;bench4000.bas:2486: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2487: LOOP
	goto	SysDoLoop_S138
SysDoLoop_E138		
;bench4000.bas:2488: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2489: ADDTOTAL COUNTER, 139
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	139
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2490: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString138		
	call	StringLookup138
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString138
;bench4000.bas:2491: SCALED = TOTAL / 2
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
;bench4000.bas:2492: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2494: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:2495: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2496: IF COUNTER > 141 THEN
	movlw	141
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF277
;bench4000.bas:2497: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2498: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2499: END IF
ENDIF277		
;bench4000.bas:2500: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop139		
	incf	INDEX,F
;bench4000.bas:2501: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2502: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop139
;bench4000.bas:2503: DO WHILE COUNTER < 3
SysDoLoop_S139		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E139
;bench4000.bas:2504: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2505: LOOP
	goto	SysDoLoop_S139
SysDoLoop_E139		
;bench4000.bas:2506: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2507: ADDTOTAL COUNTER, 140
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	140
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2508: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString139		
	call	StringLookup139
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString139
;bench4000.bas:2509: SCALED = TOTAL / 3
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
;bench4000.bas:2510: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2512: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2513: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2514: IF COUNTER > 142 THEN
	movlw	142
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF279
;bench4000.bas:2515: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2516: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2517: END IF
ENDIF279		
;bench4000.bas:2518: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop140		
	incf	INDEX,F
;bench4000.bas:2519: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2520: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop140
;bench4000.bas:2521: DO WHILE COUNTER < 3
SysDoLoop_S140		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E140
;bench4000.bas:2522: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2523: LOOP
	goto	SysDoLoop_S140
SysDoLoop_E140		
;bench4000.bas:2524: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2525: ADDTOTAL COUNTER, 141
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	141
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2526: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString140		
	call	StringLookup140
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString140
;bench4000.bas:2527: SCALED = TOTAL / 4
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
;bench4000.bas:2528: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2530: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:2531: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2532: IF COUNTER > 143 THEN
	movlw	143
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF281
;bench4000.bas:2533: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2534: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2535: END IF
ENDIF281		
;bench4000.bas:2536: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop141		
	incf	INDEX,F
;bench4000.bas:2537: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2538: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop141
;bench4000.bas:2539: DO WHILE COUNTER < 3
SysDoLoop_S141		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E141
;bench4000.bas:2540: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2541: LOOP
	goto	SysDoLoop_S141
SysDoLoop_E141		
;bench4000.bas:2542: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2543: ADDTOTAL COUNTER, 142
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	142
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2544: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString141		
	call	StringLookup141
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString141
;bench4000.bas:2545: SCALED = TOTAL / 2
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
;bench4000.bas:2546: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2548: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:2549: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2550: IF COUNTER > 144 THEN
	movlw	144
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF283
;bench4000.bas:2551: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2552: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2553: END IF
ENDIF283		
;bench4000.bas:2554: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop142		
	incf	INDEX,F
;bench4000.bas:2555: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2556: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop142
;bench4000.bas:2557: DO WHILE COUNTER < 3
SysDoLoop_S142		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E142
;bench4000.bas:2558: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2559: LOOP
	goto	SysDoLoop_S142
SysDoLoop_E142		
;bench4000.bas:2560: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2561: ADDTOTAL COUNTER, 143
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	143
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2562: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString142		
	call	StringLookup142
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString142
;bench4000.bas:2563: SCALED = TOTAL / 3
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
;bench4000.bas:2564: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2566: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:2567: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2568: IF COUNTER > 145 THEN
	movlw	145
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF285
;bench4000.bas:2569: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2570: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2571: END IF
ENDIF285		
;bench4000.bas:2572: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop143		
	incf	INDEX,F
;bench4000.bas:2573: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2574: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop143
;bench4000.bas:2575: DO WHILE COUNTER < 3
SysDoLoop_S143		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E143
;bench4000.bas:2576: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2577: LOOP
	goto	SysDoLoop_S143
SysDoLoop_E143		
;bench4000.bas:2578: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2579: ADDTOTAL COUNTER, 144
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	144
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2580: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString143		
	call	StringLookup143
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString143
;bench4000.bas:2581: SCALED = TOTAL / 4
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
;bench4000.bas:2582: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2584: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:2585: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2586: IF COUNTER > 146 THEN
	movlw	146
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF287
;bench4000.bas:2587: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2588: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2589: END IF
ENDIF287		
;bench4000.bas:2590: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop144		
	incf	INDEX,F
;bench4000.bas:2591: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2592: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop144
;bench4000.bas:2593: DO WHILE COUNTER < 3
SysDoLoop_S144		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E144
;bench4000.bas:2594: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2595: LOOP
	goto	SysDoLoop_S144
SysDoLoop_E144		
;bench4000.bas:2596: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2597: ADDTOTAL COUNTER, 145
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	145
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2598: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString144		
	call	StringLookup144
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString144
;bench4000.bas:2599: SCALED = TOTAL / 2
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
;bench4000.bas:2600: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2602: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:2603: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2604: IF COUNTER > 147 THEN
	movlw	147
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF289
;bench4000.bas:2605: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2606: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2607: END IF
ENDIF289		
;bench4000.bas:2608: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop145		
	incf	INDEX,F
;bench4000.bas:2609: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2610: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop145
;bench4000.bas:2611: DO WHILE COUNTER < 3
SysDoLoop_S145		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E145
;bench4000.bas:2612: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2613: LOOP
	goto	SysDoLoop_S145
SysDoLoop_E145		
;bench4000.bas:2614: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2615: ADDTOTAL COUNTER, 146
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	146
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2616: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString145		
	call	StringLookup145
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString145
;bench4000.bas:2617: SCALED = TOTAL / 3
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
;bench4000.bas:2618: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2620: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:2621: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2622: IF COUNTER > 148 THEN
	movlw	148
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF291
;bench4000.bas:2623: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2624: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2625: END IF
ENDIF291		
;bench4000.bas:2626: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop146		
	incf	INDEX,F
;bench4000.bas:2627: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2628: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop146
;bench4000.bas:2629: DO WHILE COUNTER < 3
SysDoLoop_S146		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E146
;bench4000.bas:2630: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2631: LOOP
	goto	SysDoLoop_S146
SysDoLoop_E146		
;bench4000.bas:2632: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2633: ADDTOTAL COUNTER, 147
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	147
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2634: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString146		
	call	StringLookup146
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString146
;bench4000.bas:2635: SCALED = TOTAL / 4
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
;bench4000.bas:2636: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2638: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2639: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2640: IF COUNTER > 149 THEN
	movlw	149
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF293
;bench4000.bas:2641: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2642: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2643: END IF
ENDIF293		
;bench4000.bas:2644: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop147		
	incf	INDEX,F
;bench4000.bas:2645: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2646: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop147
;bench4000.bas:2647: DO WHILE COUNTER < 3
SysDoLoop_S147		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E147
;bench4000.bas:2648: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2649: LOOP
	goto	SysDoLoop_S147
SysDoLoop_E147		
;bench4000.bas:2650: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2651: ADDTOTAL COUNTER, 148
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	148
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2652: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString147		
	call	StringLookup147
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString147
;bench4000.bas:2653: SCALED = TOTAL / 2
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
;bench4000.bas:2654: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2656: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:2657: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2658: IF COUNTER > 150 THEN
	movlw	150
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF295
;bench4000.bas:2659: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2660: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2661: END IF
ENDIF295		
;bench4000.bas:2662: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop148		
	incf	INDEX,F
;bench4000.bas:2663: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2664: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop148
;bench4000.bas:2665: DO WHILE COUNTER < 3
SysDoLoop_S148		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E148
;bench4000.bas:2666: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2667: LOOP
	goto	SysDoLoop_S148
SysDoLoop_E148		
;bench4000.bas:2668: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2669: ADDTOTAL COUNTER, 149
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	149
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2670: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString148		
	call	StringLookup148
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString148
;bench4000.bas:2671: SCALED = TOTAL / 3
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
;bench4000.bas:2672: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2674: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:2675: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2676: IF COUNTER > 151 THEN
	movlw	151
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF297
;bench4000.bas:2677: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2678: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2679: END IF
ENDIF297		
;bench4000.bas:2680: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop149		
	incf	INDEX,F
;bench4000.bas:2681: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2682: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop149
;bench4000.bas:2683: DO WHILE COUNTER < 3
SysDoLoop_S149		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E149
;bench4000.bas:2684: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2685: LOOP
	goto	SysDoLoop_S149
SysDoLoop_E149		
;bench4000.bas:2686: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2687: ADDTOTAL COUNTER, 150
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	150
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2688: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString149		
	call	StringLookup149
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString149
;bench4000.bas:2689: SCALED = TOTAL / 4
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
;bench4000.bas:2690: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2692: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:2693: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2694: IF COUNTER > 152 THEN
	movlw	152
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF299
;bench4000.bas:2695: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2696: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2697: END IF
ENDIF299		
;bench4000.bas:2698: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop150		
	incf	INDEX,F
;bench4000.bas:2699: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2700: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop150
;bench4000.bas:2701: DO WHILE COUNTER < 3
SysDoLoop_S150		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E150
;bench4000.bas:2702: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2703: LOOP
	goto	SysDoLoop_S150
SysDoLoop_E150		
;bench4000.bas:2704: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2705: ADDTOTAL COUNTER, 151
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	151
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2706: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString150		
	call	StringLookup150
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString150
;bench4000.bas:2707: SCALED = TOTAL / 2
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
;bench4000.bas:2708: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2710: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:2711: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2712: IF COUNTER > 153 THEN
	movlw	153
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF301
;bench4000.bas:2713: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2714: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2715: END IF
ENDIF301		
;bench4000.bas:2716: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop151		
	incf	INDEX,F
;bench4000.bas:2717: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2718: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop151
;bench4000.bas:2719: DO WHILE COUNTER < 3
SysDoLoop_S151		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E151
;bench4000.bas:2720: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2721: LOOP
	goto	SysDoLoop_S151
SysDoLoop_E151		
;bench4000.bas:2722: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2723: ADDTOTAL COUNTER, 152
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	152
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2724: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString151		
	call	StringLookup151
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString151
;bench4000.bas:2725: SCALED = TOTAL / 3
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
;bench4000.bas:2726: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2728: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:2729: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2730: IF COUNTER > 154 THEN
	movlw	154
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF303
;bench4000.bas:2731: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2732: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2733: END IF
ENDIF303		
;bench4000.bas:2734: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop152		
	incf	INDEX,F
;bench4000.bas:2735: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2736: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop152
;bench4000.bas:2737: DO WHILE COUNTER < 3
SysDoLoop_S152		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E152
;bench4000.bas:2738: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2739: LOOP
	goto	SysDoLoop_S152
SysDoLoop_E152		
;bench4000.bas:2740: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2741: ADDTOTAL COUNTER, 153
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	153
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2742: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString152		
	call	StringLookup152
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString152
;bench4000.bas:2743: SCALED = TOTAL / 4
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
;bench4000.bas:2744: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2746: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:2747: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2748: IF COUNTER > 155 THEN
	movlw	155
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF305
;bench4000.bas:2749: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2750: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2751: END IF
ENDIF305		
;bench4000.bas:2752: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop153		
	incf	INDEX,F
;bench4000.bas:2753: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2754: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop153
;bench4000.bas:2755: DO WHILE COUNTER < 3
SysDoLoop_S153		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E153
;bench4000.bas:2756: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2757: LOOP
	goto	SysDoLoop_S153
SysDoLoop_E153		
;bench4000.bas:2758: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2759: ADDTOTAL COUNTER, 154
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	154
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2760: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString153		
	call	StringLookup153
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString153
;bench4000.bas:2761: SCALED = TOTAL / 2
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
;bench4000.bas:2762: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2764: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2765: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2766: IF COUNTER > 156 THEN
	movlw	156
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF307
;bench4000.bas:2767: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2768: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2769: END IF
ENDIF307		
;bench4000.bas:2770: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop154		
	incf	INDEX,F
;bench4000.bas:2771: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2772: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop154
;bench4000.bas:2773: DO WHILE COUNTER < 3
SysDoLoop_S154		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E154
;bench4000.bas:2774: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2775: LOOP
	goto	SysDoLoop_S154
SysDoLoop_E154		
;bench4000.bas:2776: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2777: ADDTOTAL COUNTER, 155
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	155
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2778: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString154		
	call	StringLookup154
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString154
;bench4000.bas:2779: SCALED = TOTAL / 3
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
;bench4000.bas:2780: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2782: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:2783: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2784: IF COUNTER > 157 THEN
	movlw	157
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF309
;bench4000.bas:2785: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2786: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2787: END IF
ENDIF309		
;bench4000.bas:2788: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop155		
	incf	INDEX,F
;bench4000.bas:2789: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2790: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop155
;bench4000.bas:2791: DO WHILE COUNTER < 3
SysDoLoop_S155		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E155
;bench4000.bas:2792: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2793: LOOP
	goto	SysDoLoop_S155
SysDoLoop_E155		
;bench4000.bas:2794: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2795: ADDTOTAL COUNTER, 156
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	156
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2796: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString155		
	call	StringLookup155
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString155
;bench4000.bas:2797: SCALED = TOTAL / 4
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
;bench4000.bas:2798: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2800: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:2801: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2802: IF COUNTER > 158 THEN
	movlw	158
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF311
;bench4000.bas:2803: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2804: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2805: END IF
ENDIF311		
;bench4000.bas:2806: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop156		
	incf	INDEX,F
;bench4000.bas:2807: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2808: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop156
;bench4000.bas:2809: DO WHILE COUNTER < 3
SysDoLoop_S156		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E156
;bench4000.bas:2810: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2811: LOOP
	goto	SysDoLoop_S156
SysDoLoop_E156		
;bench4000.bas:2812: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2813: ADDTOTAL COUNTER, 157
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	157
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2814: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString156		
	call	StringLookup156
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString156
;bench4000.bas:2815: SCALED = TOTAL / 2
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
;bench4000.bas:2816: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2818: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:2819: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2820: IF COUNTER > 159 THEN
	movlw	159
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF313
;bench4000.bas:2821: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2822: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2823: END IF
ENDIF313		
;bench4000.bas:2824: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop157		
	incf	INDEX,F
;bench4000.bas:2825: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2826: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop157
;bench4000.bas:2827: DO WHILE COUNTER < 3
SysDoLoop_S157		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E157
;bench4000.bas:2828: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2829: LOOP
	goto	SysDoLoop_S157
SysDoLoop_E157		
;bench4000.bas:2830: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2831: ADDTOTAL COUNTER, 158
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	158
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2832: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString157		
	call	StringLookup157
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString157
;bench4000.bas:2833: SCALED = TOTAL / 3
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
;bench4000.bas:2834: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2836: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:2837: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2838: IF COUNTER > 160 THEN
	movlw	160
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF315
;bench4000.bas:2839: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2840: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2841: END IF
ENDIF315		
;bench4000.bas:2842: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop158		
	incf	INDEX,F
;bench4000.bas:2843: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2844: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop158
;bench4000.bas:2845: DO WHILE COUNTER < 3
SysDoLoop_S158		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E158
;bench4000.bas:2846: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2847: LOOP
	goto	SysDoLoop_S158
SysDoLoop_E158		
;bench4000.bas:2848: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2849: ADDTOTAL COUNTER, 159
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	159
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2850: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString158		
	call	StringLookup158
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString158
;bench4000.bas:2851: SCALED = TOTAL / 4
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
;bench4000.bas:2852: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2854: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:2855: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2856: IF COUNTER > 161 THEN
	movlw	161
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF317
;bench4000.bas:2857: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2858: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2859: END IF
ENDIF317		
;bench4000.bas:2860: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop159		
	incf	INDEX,F
;bench4000.bas:2861: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2862: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop159
;bench4000.bas:2863: DO WHILE COUNTER < 3
SysDoLoop_S159		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E159
;bench4000.bas:2864: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2865: LOOP
	goto	SysDoLoop_S159
SysDoLoop_E159		
;bench4000.bas:2866: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2867: ADDTOTAL COUNTER, 160
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	160
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2868: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString159		
	call	StringLookup159
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString159
;bench4000.bas:2869: SCALED = TOTAL / 2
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
;bench4000.bas:2870: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2872: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:2873: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2874: IF COUNTER > 162 THEN
	movlw	162
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF319
;bench4000.bas:2875: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2876: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2877: END IF
ENDIF319		
;bench4000.bas:2878: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop160		
	incf	INDEX,F
;bench4000.bas:2879: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2880: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop160
;bench4000.bas:2881: DO WHILE COUNTER < 3
SysDoLoop_S160		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E160
;bench4000.bas:2882: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2883: LOOP
	goto	SysDoLoop_S160
SysDoLoop_E160		
;bench4000.bas:2884: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2885: ADDTOTAL COUNTER, 161
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	161
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2886: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString160		
	call	StringLookup160
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString160
;bench4000.bas:2887: SCALED = TOTAL / 3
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
;bench4000.bas:2888: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2890: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2891: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2892: IF COUNTER > 163 THEN
	movlw	163
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF321
;bench4000.bas:2893: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2894: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2895: END IF
ENDIF321		
;bench4000.bas:2896: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop161		
	incf	INDEX,F
;bench4000.bas:2897: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2898: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop161
;bench4000.bas:2899: DO WHILE COUNTER < 3
SysDoLoop_S161		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E161
;bench4000.bas:2900: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2901: LOOP
	goto	SysDoLoop_S161
SysDoLoop_E161		
;bench4000.bas:2902: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2903: ADDTOTAL COUNTER, 162
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	162
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2904: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString161		
	call	StringLookup161
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString161
;bench4000.bas:2905: SCALED = TOTAL / 4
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
;bench4000.bas:2906: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2908: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:2909: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:2910: IF COUNTER > 164 THEN
	movlw	164
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF323
;bench4000.bas:2911: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2912: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2913: END IF
ENDIF323		
;bench4000.bas:2914: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop162		
	incf	INDEX,F
;bench4000.bas:2915: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2916: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop162
;bench4000.bas:2917: DO WHILE COUNTER < 3
SysDoLoop_S162		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E162
;bench4000.bas:2918: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2919: LOOP
	goto	SysDoLoop_S162
SysDoLoop_E162		
;bench4000.bas:2920: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2921: ADDTOTAL COUNTER, 163
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	163
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2922: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString162		
	call	StringLookup162
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString162
;bench4000.bas:2923: SCALED = TOTAL / 2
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
;bench4000.bas:2924: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2926: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:2927: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:2928: IF COUNTER > 165 THEN
	movlw	165
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF325
;bench4000.bas:2929: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2930: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2931: END IF
ENDIF325		
;bench4000.bas:2932: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop163		
	incf	INDEX,F
;bench4000.bas:2933: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2934: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop163
;bench4000.bas:2935: DO WHILE COUNTER < 3
SysDoLoop_S163		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E163
;bench4000.bas:2936: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2937: LOOP
	goto	SysDoLoop_S163
SysDoLoop_E163		
;bench4000.bas:2938: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2939: ADDTOTAL COUNTER, 164
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	164
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2940: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString163		
	call	StringLookup163
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString163
;bench4000.bas:2941: SCALED = TOTAL / 3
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
;bench4000.bas:2942: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2944: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:2945: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:2946: IF COUNTER > 166 THEN
	movlw	166
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF327
;bench4000.bas:2947: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2948: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2949: END IF
ENDIF327		
;bench4000.bas:2950: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop164		
	incf	INDEX,F
;bench4000.bas:2951: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2952: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop164
;bench4000.bas:2953: DO WHILE COUNTER < 3
SysDoLoop_S164		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E164
;bench4000.bas:2954: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2955: LOOP
	goto	SysDoLoop_S164
SysDoLoop_E164		
;bench4000.bas:2956: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2957: ADDTOTAL COUNTER, 165
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	165
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2958: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString164		
	call	StringLookup164
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString164
;bench4000.bas:2959: SCALED = TOTAL / 4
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
;bench4000.bas:2960: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2962: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:2963: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:2964: IF COUNTER > 167 THEN
	movlw	167
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF329
;bench4000.bas:2965: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2966: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2967: END IF
ENDIF329		
;bench4000.bas:2968: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop165		
	incf	INDEX,F
;bench4000.bas:2969: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2970: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop165
;bench4000.bas:2971: DO WHILE COUNTER < 3
SysDoLoop_S165		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E165
;bench4000.bas:2972: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2973: LOOP
	goto	SysDoLoop_S165
SysDoLoop_E165		
;bench4000.bas:2974: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2975: ADDTOTAL COUNTER, 166
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	166
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2976: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString165		
	call	StringLookup165
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString165
;bench4000.bas:2977: SCALED = TOTAL / 2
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
;bench4000.bas:2978: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2980: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:2981: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:2982: IF COUNTER > 168 THEN
	movlw	168
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF331
;bench4000.bas:2983: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:2984: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:2985: END IF
ENDIF331		
;bench4000.bas:2986: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop166		
	incf	INDEX,F
;bench4000.bas:2987: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:2988: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop166
;bench4000.bas:2989: DO WHILE COUNTER < 3
SysDoLoop_S166		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E166
;bench4000.bas:2990: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:2991: LOOP
	goto	SysDoLoop_S166
SysDoLoop_E166		
;bench4000.bas:2992: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:2993: ADDTOTAL COUNTER, 167
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	167
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:2994: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString166		
	call	StringLookup166
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString166
;bench4000.bas:2995: SCALED = TOTAL / 3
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
;bench4000.bas:2996: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:2998: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:2999: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3000: IF COUNTER > 169 THEN
	movlw	169
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF333
;bench4000.bas:3001: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3002: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3003: END IF
ENDIF333		
;bench4000.bas:3004: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop167		
	incf	INDEX,F
;bench4000.bas:3005: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3006: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop167
;bench4000.bas:3007: DO WHILE COUNTER < 3
SysDoLoop_S167		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E167
;bench4000.bas:3008: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3009: LOOP
	goto	SysDoLoop_S167
SysDoLoop_E167		
;bench4000.bas:3010: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3011: ADDTOTAL COUNTER, 168
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	168
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3012: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString167		
	call	StringLookup167
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString167
;bench4000.bas:3013: SCALED = TOTAL / 4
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
;bench4000.bas:3014: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3016: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3017: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3018: IF COUNTER > 170 THEN
	movlw	170
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF335
;bench4000.bas:3019: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3020: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3021: END IF
ENDIF335		
;bench4000.bas:3022: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop168		
	incf	INDEX,F
;bench4000.bas:3023: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3024: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop168
;bench4000.bas:3025: DO WHILE COUNTER < 3
SysDoLoop_S168		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E168
;bench4000.bas:3026: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3027: LOOP
	goto	SysDoLoop_S168
SysDoLoop_E168		
;bench4000.bas:3028: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3029: ADDTOTAL COUNTER, 169
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	169
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3030: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString168		
	call	StringLookup168
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString168
;bench4000.bas:3031: SCALED = TOTAL / 2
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
;bench4000.bas:3032: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3034: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:3035: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3036: IF COUNTER > 171 THEN
	movlw	171
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF337
;bench4000.bas:3037: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3038: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3039: END IF
ENDIF337		
;bench4000.bas:3040: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop169		
	incf	INDEX,F
;bench4000.bas:3041: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3042: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop169
;bench4000.bas:3043: DO WHILE COUNTER < 3
SysDoLoop_S169		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E169
;bench4000.bas:3044: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3045: LOOP
	goto	SysDoLoop_S169
SysDoLoop_E169		
;bench4000.bas:3046: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3047: ADDTOTAL COUNTER, 170
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	170
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3048: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString169		
	call	StringLookup169
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString169
;bench4000.bas:3049: SCALED = TOTAL / 3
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
;bench4000.bas:3050: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3052: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:3053: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3054: IF COUNTER > 172 THEN
	movlw	172
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF339
;bench4000.bas:3055: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3056: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3057: END IF
ENDIF339		
;bench4000.bas:3058: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop170		
	incf	INDEX,F
;bench4000.bas:3059: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3060: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop170
;bench4000.bas:3061: DO WHILE COUNTER < 3
SysDoLoop_S170		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E170
;bench4000.bas:3062: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3063: LOOP
	goto	SysDoLoop_S170
SysDoLoop_E170		
;bench4000.bas:3064: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3065: ADDTOTAL COUNTER, 171
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	171
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3066: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString170		
	call	StringLookup170
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString170
;bench4000.bas:3067: SCALED = TOTAL / 4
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
;bench4000.bas:3068: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3070: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:3071: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3072: IF COUNTER > 173 THEN
	movlw	173
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF341
;bench4000.bas:3073: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3074: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3075: END IF
ENDIF341		
;bench4000.bas:3076: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop171		
	incf	INDEX,F
;bench4000.bas:3077: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3078: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop171
;bench4000.bas:3079: DO WHILE COUNTER < 3
SysDoLoop_S171		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E171
;bench4000.bas:3080: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3081: LOOP
	goto	SysDoLoop_S171
SysDoLoop_E171		
;bench4000.bas:3082: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3083: ADDTOTAL COUNTER, 172
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	172
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3084: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString171		
	call	StringLookup171
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString171
;bench4000.bas:3085: SCALED = TOTAL / 2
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
;bench4000.bas:3086: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3088: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:3089: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3090: IF COUNTER > 174 THEN
	movlw	174
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF343
;bench4000.bas:3091: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3092: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3093: END IF
ENDIF343		
;bench4000.bas:3094: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop172		
	incf	INDEX,F
;bench4000.bas:3095: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3096: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop172
;bench4000.bas:3097: DO WHILE COUNTER < 3
SysDoLoop_S172		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E172
;bench4000.bas:3098: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3099: LOOP
	goto	SysDoLoop_S172
SysDoLoop_E172		
;bench4000.bas:3100: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3101: ADDTOTAL COUNTER, 173
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	173
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3102: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString172		
	call	StringLookup172
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString172
;bench4000.bas:3103: SCALED = TOTAL / 3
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
;bench4000.bas:3104: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3106: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:3107: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3108: IF COUNTER > 175 THEN
	movlw	175
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF345
;bench4000.bas:3109: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3110: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3111: END IF
ENDIF345		
;bench4000.bas:3112: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop173		
	incf	INDEX,F
;bench4000.bas:3113: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3114: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop173
;bench4000.bas:3115: DO WHILE COUNTER < 3
SysDoLoop_S173		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E173
;bench4000.bas:3116: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3117: LOOP
	goto	SysDoLoop_S173
SysDoLoop_E173		
;bench4000.bas:3118: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3119: ADDTOTAL COUNTER, 174
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	174
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3120: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString173		
	call	StringLookup173
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString173
;bench4000.bas:3121: SCALED = TOTAL / 4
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
;bench4000.bas:3122: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3124: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:3125: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3126: IF COUNTER > 176 THEN
	movlw	176
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF347
;bench4000.bas:3127: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3128: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3129: END IF
ENDIF347		
;bench4000.bas:3130: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop174		
	incf	INDEX,F
;bench4000.bas:3131: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3132: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop174
;bench4000.bas:3133: DO WHILE COUNTER < 3
SysDoLoop_S174		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E174
;bench4000.bas:3134: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3135: LOOP
	goto	SysDoLoop_S174
SysDoLoop_E174		
;bench4000.bas:3136: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3137: ADDTOTAL COUNTER, 175
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	175
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3138: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString174		
	call	StringLookup174
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString174
;bench4000.bas:3139: SCALED = TOTAL / 2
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
;bench4000.bas:3140: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3142: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3143: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3144: IF COUNTER > 177 THEN
	movlw	177
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF349
;bench4000.bas:3145: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3146: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3147: END IF
ENDIF349		
;bench4000.bas:3148: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop175		
	incf	INDEX,F
;bench4000.bas:3149: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3150: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop175
;bench4000.bas:3151: DO WHILE COUNTER < 3
SysDoLoop_S175		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E175
;bench4000.bas:3152: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3153: LOOP
	goto	SysDoLoop_S175
SysDoLoop_E175		
;bench4000.bas:3154: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3155: ADDTOTAL COUNTER, 176
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	176
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3156: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString175		
	call	StringLookup175
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString175
;bench4000.bas:3157: SCALED = TOTAL / 3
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
;bench4000.bas:3158: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3160: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:3161: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3162: IF COUNTER > 178 THEN
	movlw	178
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF351
;bench4000.bas:3163: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3164: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3165: END IF
ENDIF351		
;bench4000.bas:3166: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop176		
	incf	INDEX,F
;bench4000.bas:3167: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3168: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop176
;bench4000.bas:3169: DO WHILE COUNTER < 3
SysDoLoop_S176		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E176
;bench4000.bas:3170: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3171: LOOP
	goto	SysDoLoop_S176
SysDoLoop_E176		
;bench4000.bas:3172: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3173: ADDTOTAL COUNTER, 177
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	177
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3174: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString176		
	call	StringLookup176
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString176
;bench4000.bas:3175: SCALED = TOTAL / 4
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
;bench4000.bas:3176: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3178: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:3179: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3180: IF COUNTER > 179 THEN
	movlw	179
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF353
;bench4000.bas:3181: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3182: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3183: END IF
ENDIF353		
;bench4000.bas:3184: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop177		
	incf	INDEX,F
;bench4000.bas:3185: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3186: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop177
;bench4000.bas:3187: DO WHILE COUNTER < 3
SysDoLoop_S177		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E177
;bench4000.bas:3188: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3189: LOOP
	goto	SysDoLoop_S177
SysDoLoop_E177		
;bench4000.bas:3190: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3191: ADDTOTAL COUNTER, 178
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	178
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3192: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString177		
	call	StringLookup177
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString177
;bench4000.bas:3193: SCALED = TOTAL / 2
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
;bench4000.bas:3194: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3196: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:3197: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3198: IF COUNTER > 180 THEN
	movlw	180
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF355
;bench4000.bas:3199: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3200: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3201: END IF
ENDIF355		
;bench4000.bas:3202: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop178		
	incf	INDEX,F
;bench4000.bas:3203: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3204: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop178
;bench4000.bas:3205: DO WHILE COUNTER < 3
SysDoLoop_S178		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E178
;bench4000.bas:3206: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3207: LOOP
	goto	SysDoLoop_S178
SysDoLoop_E178		
;bench4000.bas:3208: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3209: ADDTOTAL COUNTER, 179
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	179
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3210: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString178		
	call	StringLookup178
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString178
;bench4000.bas:3211: SCALED = TOTAL / 3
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
;bench4000.bas:3212: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3214: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:3215: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3216: IF COUNTER > 181 THEN
	movlw	181
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF357
;bench4000.bas:3217: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3218: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3219: END IF
ENDIF357		
;bench4000.bas:3220: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop179		
	incf	INDEX,F
;bench4000.bas:3221: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3222: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop179
;bench4000.bas:3223: DO WHILE COUNTER < 3
SysDoLoop_S179		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E179
;bench4000.bas:3224: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3225: LOOP
	goto	SysDoLoop_S179
SysDoLoop_E179		
;bench4000.bas:3226: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3227: ADDTOTAL COUNTER, 180
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	180
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3228: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString179		
	call	StringLookup179
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString179
;bench4000.bas:3229: SCALED = TOTAL / 4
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
;bench4000.bas:3230: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3232: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:3233: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3234: IF COUNTER > 182 THEN
	movlw	182
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF359
;bench4000.bas:3235: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3236: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3237: END IF
ENDIF359		
;bench4000.bas:3238: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop180		
	incf	INDEX,F
;bench4000.bas:3239: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3240: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop180
;bench4000.bas:3241: DO WHILE COUNTER < 3
SysDoLoop_S180		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E180
;bench4000.bas:3242: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3243: LOOP
	goto	SysDoLoop_S180
SysDoLoop_E180		
;bench4000.bas:3244: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3245: ADDTOTAL COUNTER, 181
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	181
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3246: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString180		
	call	StringLookup180
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString180
;bench4000.bas:3247: SCALED = TOTAL / 2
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
;bench4000.bas:3248: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3250: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:3251: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3252: IF COUNTER > 183 THEN
	movlw	183
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF361
;bench4000.bas:3253: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3254: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3255: END IF
ENDIF361		
;bench4000.bas:3256: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop181		
	incf	INDEX,F
;bench4000.bas:3257: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3258: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop181
;bench4000.bas:3259: DO WHILE COUNTER < 3
SysDoLoop_S181		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E181
;bench4000.bas:3260: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3261: LOOP
	goto	SysDoLoop_S181
SysDoLoop_E181		
;bench4000.bas:3262: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3263: ADDTOTAL COUNTER, 182
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	182
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3264: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString181		
	call	StringLookup181
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString181
;bench4000.bas:3265: SCALED = TOTAL / 3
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
;bench4000.bas:3266: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3268: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3269: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3270: IF COUNTER > 184 THEN
	movlw	184
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF363
;bench4000.bas:3271: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3272: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3273: END IF
ENDIF363		
;bench4000.bas:3274: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop182		
	incf	INDEX,F
;bench4000.bas:3275: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3276: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop182
;bench4000.bas:3277: DO WHILE COUNTER < 3
SysDoLoop_S182		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E182
;bench4000.bas:3278: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3279: LOOP
	goto	SysDoLoop_S182
SysDoLoop_E182		
;bench4000.bas:3280: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3281: ADDTOTAL COUNTER, 183
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	183
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3282: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString182		
	call	StringLookup182
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString182
;bench4000.bas:3283: SCALED = TOTAL / 4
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
;bench4000.bas:3284: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3286: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:3287: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3288: IF COUNTER > 185 THEN
	movlw	185
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF365
;bench4000.bas:3289: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3290: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3291: END IF
ENDIF365		
;bench4000.bas:3292: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop183		
	incf	INDEX,F
;bench4000.bas:3293: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3294: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop183
;bench4000.bas:3295: DO WHILE COUNTER < 3
SysDoLoop_S183		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E183
;bench4000.bas:3296: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3297: LOOP
	goto	SysDoLoop_S183
SysDoLoop_E183		
;bench4000.bas:3298: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3299: ADDTOTAL COUNTER, 184
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	184
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3300: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString183		
	call	StringLookup183
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString183
;bench4000.bas:3301: SCALED = TOTAL / 2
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
;bench4000.bas:3302: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3304: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:3305: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3306: IF COUNTER > 186 THEN
	movlw	186
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF367
;bench4000.bas:3307: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3308: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3309: END IF
ENDIF367		
;bench4000.bas:3310: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop184		
	incf	INDEX,F
;bench4000.bas:3311: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3312: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop184
;bench4000.bas:3313: DO WHILE COUNTER < 3
SysDoLoop_S184		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E184
;bench4000.bas:3314: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3315: LOOP
	goto	SysDoLoop_S184
SysDoLoop_E184		
;bench4000.bas:3316: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3317: ADDTOTAL COUNTER, 185
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	185
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3318: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString184		
	call	StringLookup184
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString184
;bench4000.bas:3319: SCALED = TOTAL / 3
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
;bench4000.bas:3320: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3322: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:3323: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3324: IF COUNTER > 187 THEN
	movlw	187
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF369
;bench4000.bas:3325: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3326: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3327: END IF
ENDIF369		
;bench4000.bas:3328: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop185		
	incf	INDEX,F
;bench4000.bas:3329: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3330: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop185
;bench4000.bas:3331: DO WHILE COUNTER < 3
SysDoLoop_S185		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E185
;bench4000.bas:3332: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3333: LOOP
	goto	SysDoLoop_S185
SysDoLoop_E185		
;bench4000.bas:3334: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3335: ADDTOTAL COUNTER, 186
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	186
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3336: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString185		
	call	StringLookup185
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString185
;bench4000.bas:3337: SCALED = TOTAL / 4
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
;bench4000.bas:3338: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3340: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:3341: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3342: IF COUNTER > 188 THEN
	movlw	188
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF371
;bench4000.bas:3343: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3344: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3345: END IF
ENDIF371		
;bench4000.bas:3346: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop186		
	incf	INDEX,F
;bench4000.bas:3347: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3348: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop186
;bench4000.bas:3349: DO WHILE COUNTER < 3
SysDoLoop_S186		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E186
;bench4000.bas:3350: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3351: LOOP
	goto	SysDoLoop_S186
SysDoLoop_E186		
;bench4000.bas:3352: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3353: ADDTOTAL COUNTER, 187
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	187
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3354: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString186		
	call	StringLookup186
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString186
;bench4000.bas:3355: SCALED = TOTAL / 2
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
;bench4000.bas:3356: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3358: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:3359: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3360: IF COUNTER > 189 THEN
	movlw	189
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF373
;bench4000.bas:3361: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3362: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3363: END IF
ENDIF373		
;bench4000.bas:3364: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop187		
	incf	INDEX,F
;bench4000.bas:3365: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3366: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop187
;bench4000.bas:3367: DO WHILE COUNTER < 3
SysDoLoop_S187		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E187
;bench4000.bas:3368: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3369: LOOP
	goto	SysDoLoop_S187
SysDoLoop_E187		
;bench4000.bas:3370: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3371: ADDTOTAL COUNTER, 188
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	188
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3372: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString187		
	call	StringLookup187
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString187
;bench4000.bas:3373: SCALED = TOTAL / 3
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
;bench4000.bas:3374: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3376: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:3377: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3378: IF COUNTER > 190 THEN
	movlw	190
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF375
;bench4000.bas:3379: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3380: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3381: END IF
ENDIF375		
;bench4000.bas:3382: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop188		
	incf	INDEX,F
;bench4000.bas:3383: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3384: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop188
;bench4000.bas:3385: DO WHILE COUNTER < 3
SysDoLoop_S188		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E188
;bench4000.bas:3386: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3387: LOOP
	goto	SysDoLoop_S188
SysDoLoop_E188		
;bench4000.bas:3388: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3389: ADDTOTAL COUNTER, 189
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	189
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3390: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString188		
	call	StringLookup188
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString188
;bench4000.bas:3391: SCALED = TOTAL / 4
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
;bench4000.bas:3392: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3394: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3395: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3396: IF COUNTER > 191 THEN
	movlw	191
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF377
;bench4000.bas:3397: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3398: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3399: END IF
ENDIF377		
;bench4000.bas:3400: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop189		
	incf	INDEX,F
;bench4000.bas:3401: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3402: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop189
;bench4000.bas:3403: DO WHILE COUNTER < 3
SysDoLoop_S189		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E189
;bench4000.bas:3404: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3405: LOOP
	goto	SysDoLoop_S189
SysDoLoop_E189		
;bench4000.bas:3406: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3407: ADDTOTAL COUNTER, 190
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	190
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3408: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString189		
	call	StringLookup189
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString189
;bench4000.bas:3409: SCALED = TOTAL / 2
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
;bench4000.bas:3410: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3412: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:3413: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3414: IF COUNTER > 192 THEN
	movlw	192
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF379
;bench4000.bas:3415: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3416: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3417: END IF
ENDIF379		
;bench4000.bas:3418: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop190		
	incf	INDEX,F
;bench4000.bas:3419: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3420: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop190
;bench4000.bas:3421: DO WHILE COUNTER < 3
SysDoLoop_S190		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E190
;bench4000.bas:3422: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3423: LOOP
	goto	SysDoLoop_S190
SysDoLoop_E190		
;bench4000.bas:3424: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3425: ADDTOTAL COUNTER, 191
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	191
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3426: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString190		
	call	StringLookup190
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString190
;bench4000.bas:3427: SCALED = TOTAL / 3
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
;bench4000.bas:3428: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3430: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:3431: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3432: IF COUNTER > 193 THEN
	movlw	193
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF381
;bench4000.bas:3433: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3434: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3435: END IF
ENDIF381		
;bench4000.bas:3436: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop191		
	incf	INDEX,F
;bench4000.bas:3437: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3438: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop191
;bench4000.bas:3439: DO WHILE COUNTER < 3
SysDoLoop_S191		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E191
;bench4000.bas:3440: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3441: LOOP
	goto	SysDoLoop_S191
SysDoLoop_E191		
;bench4000.bas:3442: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3443: ADDTOTAL COUNTER, 192
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	192
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3444: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString191		
	call	StringLookup191
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString191
;bench4000.bas:3445: SCALED = TOTAL / 4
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
;bench4000.bas:3446: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3448: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:3449: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3450: IF COUNTER > 194 THEN
	movlw	194
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF383
;bench4000.bas:3451: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3452: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3453: END IF
ENDIF383		
;bench4000.bas:3454: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop192		
	incf	INDEX,F
;bench4000.bas:3455: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3456: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop192
;bench4000.bas:3457: DO WHILE COUNTER < 3
SysDoLoop_S192		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E192
;bench4000.bas:3458: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3459: LOOP
	goto	SysDoLoop_S192
SysDoLoop_E192		
;bench4000.bas:3460: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3461: ADDTOTAL COUNTER, 193
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	193
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3462: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString192		
	call	StringLookup192
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString192
;bench4000.bas:3463: SCALED = TOTAL / 2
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
;bench4000.bas:3464: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3466: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:3467: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3468: IF COUNTER > 195 THEN
	movlw	195
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF385
;bench4000.bas:3469: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3470: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3471: END IF
ENDIF385		
;bench4000.bas:3472: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop193		
	incf	INDEX,F
;bench4000.bas:3473: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3474: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop193
;bench4000.bas:3475: DO WHILE COUNTER < 3
SysDoLoop_S193		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E193
;bench4000.bas:3476: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3477: LOOP
	goto	SysDoLoop_S193
SysDoLoop_E193		
;bench4000.bas:3478: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3479: ADDTOTAL COUNTER, 194
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	194
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3480: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString193		
	call	StringLookup193
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString193
;bench4000.bas:3481: SCALED = TOTAL / 3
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
;bench4000.bas:3482: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3484: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:3485: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3486: IF COUNTER > 196 THEN
	movlw	196
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF387
;bench4000.bas:3487: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3488: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3489: END IF
ENDIF387		
;bench4000.bas:3490: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop194		
	incf	INDEX,F
;bench4000.bas:3491: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3492: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop194
;bench4000.bas:3493: DO WHILE COUNTER < 3
SysDoLoop_S194		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E194
;bench4000.bas:3494: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3495: LOOP
	goto	SysDoLoop_S194
SysDoLoop_E194		
;bench4000.bas:3496: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3497: ADDTOTAL COUNTER, 195
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	195
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3498: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString194		
	call	StringLookup194
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString194
;bench4000.bas:3499: SCALED = TOTAL / 4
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
;bench4000.bas:3500: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3502: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:3503: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3504: IF COUNTER > 197 THEN
	movlw	197
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF389
;bench4000.bas:3505: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3506: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3507: END IF
ENDIF389		
;bench4000.bas:3508: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop195		
	incf	INDEX,F
;bench4000.bas:3509: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3510: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop195
;bench4000.bas:3511: DO WHILE COUNTER < 3
SysDoLoop_S195		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E195
;bench4000.bas:3512: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3513: LOOP
	goto	SysDoLoop_S195
SysDoLoop_E195		
;bench4000.bas:3514: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3515: ADDTOTAL COUNTER, 196
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	196
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3516: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString195		
	call	StringLookup195
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString195
;bench4000.bas:3517: SCALED = TOTAL / 2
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
;bench4000.bas:3518: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3520: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3521: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3522: IF COUNTER > 198 THEN
	movlw	198
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF391
;bench4000.bas:3523: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3524: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3525: END IF
ENDIF391		
;bench4000.bas:3526: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop196		
	incf	INDEX,F
;bench4000.bas:3527: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3528: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop196
;bench4000.bas:3529: DO WHILE COUNTER < 3
SysDoLoop_S196		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E196
;bench4000.bas:3530: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3531: LOOP
	goto	SysDoLoop_S196
SysDoLoop_E196		
;bench4000.bas:3532: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3533: ADDTOTAL COUNTER, 197
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	197
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3534: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString196		
	call	StringLookup196
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString196
;bench4000.bas:3535: SCALED = TOTAL / 3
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
;bench4000.bas:3536: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3538: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:3539: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3540: IF COUNTER > 199 THEN
	movlw	199
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF393
;bench4000.bas:3541: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3542: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3543: END IF
ENDIF393		
;bench4000.bas:3544: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop197		
	incf	INDEX,F
;bench4000.bas:3545: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3546: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop197
;bench4000.bas:3547: DO WHILE COUNTER < 3
SysDoLoop_S197		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E197
;bench4000.bas:3548: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3549: LOOP
	goto	SysDoLoop_S197
SysDoLoop_E197		
;bench4000.bas:3550: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3551: ADDTOTAL COUNTER, 198
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	198
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3552: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString197		
	call	StringLookup197
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString197
;bench4000.bas:3553: SCALED = TOTAL / 4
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
;bench4000.bas:3554: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3556: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:3557: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3558: IF COUNTER > 200 THEN
	movlw	200
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF395
;bench4000.bas:3559: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3560: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3561: END IF
ENDIF395		
;bench4000.bas:3562: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop198		
	incf	INDEX,F
;bench4000.bas:3563: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3564: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop198
;bench4000.bas:3565: DO WHILE COUNTER < 3
SysDoLoop_S198		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E198
;bench4000.bas:3566: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3567: LOOP
	goto	SysDoLoop_S198
SysDoLoop_E198		
;bench4000.bas:3568: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3569: ADDTOTAL COUNTER, 199
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	199
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3570: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString198		
	call	StringLookup198
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString198
;bench4000.bas:3571: SCALED = TOTAL / 2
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
;bench4000.bas:3572: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3574: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:3575: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3576: IF COUNTER > 201 THEN
	movlw	201
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF397
;bench4000.bas:3577: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3578: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3579: END IF
ENDIF397		
;bench4000.bas:3580: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop199		
	incf	INDEX,F
;bench4000.bas:3581: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3582: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop199
;bench4000.bas:3583: DO WHILE COUNTER < 3
SysDoLoop_S199		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E199
;bench4000.bas:3584: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3585: LOOP
	goto	SysDoLoop_S199
SysDoLoop_E199		
;bench4000.bas:3586: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3587: ADDTOTAL COUNTER, 200
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	200
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3588: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString199		
	call	StringLookup199
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString199
;bench4000.bas:3589: SCALED = TOTAL / 3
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
;bench4000.bas:3590: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3592: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:3593: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3594: IF COUNTER > 2 THEN
	movlw	2
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF399
;bench4000.bas:3595: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3596: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3597: END IF
ENDIF399		
;bench4000.bas:3598: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop200		
	incf	INDEX,F
;bench4000.bas:3599: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3600: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop200
;bench4000.bas:3601: DO WHILE COUNTER < 3
SysDoLoop_S200		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E200
;bench4000.bas:3602: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3603: LOOP
	goto	SysDoLoop_S200
SysDoLoop_E200		
;bench4000.bas:3604: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3605: ADDTOTAL COUNTER, 1
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	1
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3606: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString200		
	call	StringLookup200
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString200
;bench4000.bas:3607: SCALED = TOTAL / 4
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
;bench4000.bas:3608: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3610: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:3611: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3612: IF COUNTER > 3 THEN
	movlw	3
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF401
;bench4000.bas:3613: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3614: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3615: END IF
ENDIF401		
;bench4000.bas:3616: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop201		
	incf	INDEX,F
;bench4000.bas:3617: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3618: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop201
;bench4000.bas:3619: DO WHILE COUNTER < 3
SysDoLoop_S201		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E201
;bench4000.bas:3620: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3621: LOOP
	goto	SysDoLoop_S201
SysDoLoop_E201		
;bench4000.bas:3622: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3623: ADDTOTAL COUNTER, 2
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	2
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3624: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString201		
	call	StringLookup201
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString201
;bench4000.bas:3625: SCALED = TOTAL / 2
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
;bench4000.bas:3626: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3628: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:3629: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3630: IF COUNTER > 4 THEN
	movlw	4
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF403
;bench4000.bas:3631: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3632: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3633: END IF
ENDIF403		
;bench4000.bas:3634: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop202		
	incf	INDEX,F
;bench4000.bas:3635: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3636: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop202
;bench4000.bas:3637: DO WHILE COUNTER < 3
SysDoLoop_S202		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E202
;bench4000.bas:3638: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3639: LOOP
	goto	SysDoLoop_S202
SysDoLoop_E202		
;bench4000.bas:3640: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3641: ADDTOTAL COUNTER, 3
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	3
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3642: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString202		
	call	StringLookup202
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString202
;bench4000.bas:3643: SCALED = TOTAL / 3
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
;bench4000.bas:3644: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3646: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3647: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3648: IF COUNTER > 5 THEN
	movlw	5
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF405
;bench4000.bas:3649: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3650: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3651: END IF
ENDIF405		
;bench4000.bas:3652: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop203		
	incf	INDEX,F
;bench4000.bas:3653: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3654: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop203
;bench4000.bas:3655: DO WHILE COUNTER < 3
SysDoLoop_S203		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E203
;bench4000.bas:3656: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3657: LOOP
	goto	SysDoLoop_S203
SysDoLoop_E203		
;bench4000.bas:3658: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3659: ADDTOTAL COUNTER, 4
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	4
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3660: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString203		
	call	StringLookup203
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString203
;bench4000.bas:3661: SCALED = TOTAL / 4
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
;bench4000.bas:3662: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3664: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:3665: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3666: IF COUNTER > 6 THEN
	movlw	6
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF407
;bench4000.bas:3667: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3668: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3669: END IF
ENDIF407		
;bench4000.bas:3670: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop204		
	incf	INDEX,F
;bench4000.bas:3671: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3672: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop204
;bench4000.bas:3673: DO WHILE COUNTER < 3
SysDoLoop_S204		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E204
;bench4000.bas:3674: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3675: LOOP
	goto	SysDoLoop_S204
SysDoLoop_E204		
;bench4000.bas:3676: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3677: ADDTOTAL COUNTER, 5
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	5
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3678: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString204		
	call	StringLookup204
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString204
;bench4000.bas:3679: SCALED = TOTAL / 2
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
;bench4000.bas:3680: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3682: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:3683: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3684: IF COUNTER > 7 THEN
	movlw	7
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF409
;bench4000.bas:3685: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3686: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3687: END IF
ENDIF409		
;bench4000.bas:3688: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop205		
	incf	INDEX,F
;bench4000.bas:3689: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3690: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop205
;bench4000.bas:3691: DO WHILE COUNTER < 3
SysDoLoop_S205		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E205
;bench4000.bas:3692: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3693: LOOP
	goto	SysDoLoop_S205
SysDoLoop_E205		
;bench4000.bas:3694: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3695: ADDTOTAL COUNTER, 6
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	6
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3696: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString205		
	call	StringLookup205
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString205
;bench4000.bas:3697: SCALED = TOTAL / 3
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
;bench4000.bas:3698: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3700: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:3701: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3702: IF COUNTER > 8 THEN
	movlw	8
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF411
;bench4000.bas:3703: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3704: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3705: END IF
ENDIF411		
;bench4000.bas:3706: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop206		
	incf	INDEX,F
;bench4000.bas:3707: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3708: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop206
;bench4000.bas:3709: DO WHILE COUNTER < 3
SysDoLoop_S206		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E206
;bench4000.bas:3710: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3711: LOOP
	goto	SysDoLoop_S206
SysDoLoop_E206		
;bench4000.bas:3712: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3713: ADDTOTAL COUNTER, 7
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	7
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3714: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString206		
	call	StringLookup206
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString206
;bench4000.bas:3715: SCALED = TOTAL / 4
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
;bench4000.bas:3716: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3718: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:3719: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3720: IF COUNTER > 9 THEN
	movlw	9
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF413
;bench4000.bas:3721: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3722: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3723: END IF
ENDIF413		
;bench4000.bas:3724: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop207		
	incf	INDEX,F
;bench4000.bas:3725: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3726: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop207
;bench4000.bas:3727: DO WHILE COUNTER < 3
SysDoLoop_S207		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E207
;bench4000.bas:3728: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3729: LOOP
	goto	SysDoLoop_S207
SysDoLoop_E207		
;bench4000.bas:3730: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3731: ADDTOTAL COUNTER, 8
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	8
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3732: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString207		
	call	StringLookup207
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString207
;bench4000.bas:3733: SCALED = TOTAL / 2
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
;bench4000.bas:3734: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3736: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:3737: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3738: IF COUNTER > 10 THEN
	movlw	10
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF415
;bench4000.bas:3739: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3740: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3741: END IF
ENDIF415		
;bench4000.bas:3742: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop208		
	incf	INDEX,F
;bench4000.bas:3743: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3744: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop208
;bench4000.bas:3745: DO WHILE COUNTER < 3
SysDoLoop_S208		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E208
;bench4000.bas:3746: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3747: LOOP
	goto	SysDoLoop_S208
SysDoLoop_E208		
;bench4000.bas:3748: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3749: ADDTOTAL COUNTER, 9
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	9
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3750: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString208		
	call	StringLookup208
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString208
;bench4000.bas:3751: SCALED = TOTAL / 3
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
;bench4000.bas:3752: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3754: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:3755: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3756: IF COUNTER > 11 THEN
	movlw	11
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF417
;bench4000.bas:3757: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3758: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3759: END IF
ENDIF417		
;bench4000.bas:3760: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop209		
	incf	INDEX,F
;bench4000.bas:3761: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3762: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop209
;bench4000.bas:3763: DO WHILE COUNTER < 3
SysDoLoop_S209		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E209
;bench4000.bas:3764: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3765: LOOP
	goto	SysDoLoop_S209
SysDoLoop_E209		
;bench4000.bas:3766: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3767: ADDTOTAL COUNTER, 10
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	10
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3768: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString209		
	call	StringLookup209
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString209
;bench4000.bas:3769: SCALED = TOTAL / 4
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
;bench4000.bas:3770: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3772: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3773: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3774: IF COUNTER > 12 THEN
	movlw	12
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF419
;bench4000.bas:3775: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3776: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3777: END IF
ENDIF419		
;bench4000.bas:3778: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop210		
	incf	INDEX,F
;bench4000.bas:3779: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3780: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop210
;bench4000.bas:3781: DO WHILE COUNTER < 3
SysDoLoop_S210		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E210
;bench4000.bas:3782: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3783: LOOP
	goto	SysDoLoop_S210
SysDoLoop_E210		
;bench4000.bas:3784: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3785: ADDTOTAL COUNTER, 11
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	11
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3786: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString210		
	call	StringLookup210
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString210
;bench4000.bas:3787: SCALED = TOTAL / 2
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
;bench4000.bas:3788: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3790: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:3791: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3792: IF COUNTER > 13 THEN
	movlw	13
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF421
;bench4000.bas:3793: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3794: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3795: END IF
ENDIF421		
;bench4000.bas:3796: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop211		
	incf	INDEX,F
;bench4000.bas:3797: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3798: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop211
;bench4000.bas:3799: DO WHILE COUNTER < 3
SysDoLoop_S211		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E211
;bench4000.bas:3800: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3801: LOOP
	goto	SysDoLoop_S211
SysDoLoop_E211		
;bench4000.bas:3802: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3803: ADDTOTAL COUNTER, 12
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	12
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3804: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString211		
	call	StringLookup211
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString211
;bench4000.bas:3805: SCALED = TOTAL / 3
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
;bench4000.bas:3806: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3808: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:3809: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3810: IF COUNTER > 14 THEN
	movlw	14
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF423
;bench4000.bas:3811: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3812: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3813: END IF
ENDIF423		
;bench4000.bas:3814: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop212		
	incf	INDEX,F
;bench4000.bas:3815: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3816: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop212
;bench4000.bas:3817: DO WHILE COUNTER < 3
SysDoLoop_S212		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E212
;bench4000.bas:3818: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3819: LOOP
	goto	SysDoLoop_S212
SysDoLoop_E212		
;bench4000.bas:3820: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3821: ADDTOTAL COUNTER, 13
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	13
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3822: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString212		
	call	StringLookup212
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString212
;bench4000.bas:3823: SCALED = TOTAL / 4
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
;bench4000.bas:3824: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3826: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:3827: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3828: IF COUNTER > 15 THEN
	movlw	15
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF425
;bench4000.bas:3829: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3830: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3831: END IF
ENDIF425		
;bench4000.bas:3832: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop213		
	incf	INDEX,F
;bench4000.bas:3833: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3834: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop213
;bench4000.bas:3835: DO WHILE COUNTER < 3
SysDoLoop_S213		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E213
;bench4000.bas:3836: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3837: LOOP
	goto	SysDoLoop_S213
SysDoLoop_E213		
;bench4000.bas:3838: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3839: ADDTOTAL COUNTER, 14
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	14
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3840: GREETING = "Hi3"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString213		
	call	StringLookup213
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString213
;bench4000.bas:3841: SCALED = TOTAL / 2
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
;bench4000.bas:3842: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3844: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:3845: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3846: IF COUNTER > 16 THEN
	movlw	16
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF427
;bench4000.bas:3847: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3848: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3849: END IF
ENDIF427		
;bench4000.bas:3850: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop214		
	incf	INDEX,F
;bench4000.bas:3851: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3852: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop214
;bench4000.bas:3853: DO WHILE COUNTER < 3
SysDoLoop_S214		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E214
;bench4000.bas:3854: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3855: LOOP
	goto	SysDoLoop_S214
SysDoLoop_E214		
;bench4000.bas:3856: WAIT 8 MS
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3857: ADDTOTAL COUNTER, 15
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	15
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3858: GREETING = "Hi4"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString214		
	call	StringLookup214
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString214
;bench4000.bas:3859: SCALED = TOTAL / 3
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
;bench4000.bas:3860: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3862: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:3863: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3864: IF COUNTER > 17 THEN
	movlw	17
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF429
;bench4000.bas:3865: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3866: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3867: END IF
ENDIF429		
;bench4000.bas:3868: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop215		
	incf	INDEX,F
;bench4000.bas:3869: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3870: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop215
;bench4000.bas:3871: DO WHILE COUNTER < 3
SysDoLoop_S215		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E215
;bench4000.bas:3872: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3873: LOOP
	goto	SysDoLoop_S215
SysDoLoop_E215		
;bench4000.bas:3874: WAIT 9 MS
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3875: ADDTOTAL COUNTER, 16
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	16
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3876: GREETING = "Hi5"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString215		
	call	StringLookup215
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString215
;bench4000.bas:3877: SCALED = TOTAL / 4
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
;bench4000.bas:3878: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3880: COUNTER = COUNTER + 7
	movlw	7
	addwf	COUNTER,F
;bench4000.bas:3881: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3882: IF COUNTER > 18 THEN
	movlw	18
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF431
;bench4000.bas:3883: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3884: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3885: END IF
ENDIF431		
;bench4000.bas:3886: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop216		
	incf	INDEX,F
;bench4000.bas:3887: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3888: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop216
;bench4000.bas:3889: DO WHILE COUNTER < 3
SysDoLoop_S216		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E216
;bench4000.bas:3890: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3891: LOOP
	goto	SysDoLoop_S216
SysDoLoop_E216		
;bench4000.bas:3892: WAIT 1 MS
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3893: ADDTOTAL COUNTER, 17
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	17
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3894: GREETING = "Hi6"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString216		
	call	StringLookup216
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString216
;bench4000.bas:3895: SCALED = TOTAL / 2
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
;bench4000.bas:3896: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3898: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3899: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3900: IF COUNTER > 19 THEN
	movlw	19
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF433
;bench4000.bas:3901: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3902: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3903: END IF
ENDIF433		
;bench4000.bas:3904: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop217		
	incf	INDEX,F
;bench4000.bas:3905: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3906: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop217
;bench4000.bas:3907: DO WHILE COUNTER < 3
SysDoLoop_S217		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E217
;bench4000.bas:3908: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3909: LOOP
	goto	SysDoLoop_S217
SysDoLoop_E217		
;bench4000.bas:3910: WAIT 2 MS
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3911: ADDTOTAL COUNTER, 18
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	18
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3912: GREETING = "Hi7"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString217		
	call	StringLookup217
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString217
;bench4000.bas:3913: SCALED = TOTAL / 3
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
;bench4000.bas:3914: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3916: COUNTER = COUNTER + 2
	movlw	2
	addwf	COUNTER,F
;bench4000.bas:3917: TOTAL = TOTAL + COUNTER * 5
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
;bench4000.bas:3918: IF COUNTER > 20 THEN
	movlw	20
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF435
;bench4000.bas:3919: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3920: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3921: END IF
ENDIF435		
;bench4000.bas:3922: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop218		
	incf	INDEX,F
;bench4000.bas:3923: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3924: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop218
;bench4000.bas:3925: DO WHILE COUNTER < 3
SysDoLoop_S218		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E218
;bench4000.bas:3926: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3927: LOOP
	goto	SysDoLoop_S218
SysDoLoop_E218		
;bench4000.bas:3928: WAIT 3 MS
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3929: ADDTOTAL COUNTER, 19
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	19
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3930: GREETING = "Hi8"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString218		
	call	StringLookup218
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString218
;bench4000.bas:3931: SCALED = TOTAL / 4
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
;bench4000.bas:3932: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3934: COUNTER = COUNTER + 3
	movlw	3
	addwf	COUNTER,F
;bench4000.bas:3935: TOTAL = TOTAL + COUNTER * 6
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
;bench4000.bas:3936: IF COUNTER > 21 THEN
	movlw	21
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF437
;bench4000.bas:3937: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3938: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3939: END IF
ENDIF437		
;bench4000.bas:3940: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop219		
	incf	INDEX,F
;bench4000.bas:3941: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3942: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop219
;bench4000.bas:3943: DO WHILE COUNTER < 3
SysDoLoop_S219		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E219
;bench4000.bas:3944: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3945: LOOP
	goto	SysDoLoop_S219
SysDoLoop_E219		
;bench4000.bas:3946: WAIT 4 MS
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3947: ADDTOTAL COUNTER, 20
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	20
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3948: GREETING = "Hi9"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString219		
	call	StringLookup219
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString219
;bench4000.bas:3949: SCALED = TOTAL / 2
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
;bench4000.bas:3950: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3952: COUNTER = COUNTER + 4
	movlw	4
	addwf	COUNTER,F
;bench4000.bas:3953: TOTAL = TOTAL + COUNTER * 2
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
;bench4000.bas:3954: IF COUNTER > 22 THEN
	movlw	22
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF439
;bench4000.bas:3955: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3956: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3957: END IF
ENDIF439		
;bench4000.bas:3958: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop220		
	incf	INDEX,F
;bench4000.bas:3959: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3960: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop220
;bench4000.bas:3961: DO WHILE COUNTER < 3
SysDoLoop_S220		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E220
;bench4000.bas:3962: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3963: LOOP
	goto	SysDoLoop_S220
SysDoLoop_E220		
;bench4000.bas:3964: WAIT 5 MS
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3965: ADDTOTAL COUNTER, 21
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	21
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3966: GREETING = "Hi0"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString220		
	call	StringLookup220
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString220
;bench4000.bas:3967: SCALED = TOTAL / 3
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
;bench4000.bas:3968: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3970: COUNTER = COUNTER + 5
	movlw	5
	addwf	COUNTER,F
;bench4000.bas:3971: TOTAL = TOTAL + COUNTER * 3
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
;bench4000.bas:3972: IF COUNTER > 23 THEN
	movlw	23
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF441
;bench4000.bas:3973: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3974: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3975: END IF
ENDIF441		
;bench4000.bas:3976: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop221		
	incf	INDEX,F
;bench4000.bas:3977: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3978: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop221
;bench4000.bas:3979: DO WHILE COUNTER < 3
SysDoLoop_S221		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E221
;bench4000.bas:3980: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3981: LOOP
	goto	SysDoLoop_S221
SysDoLoop_E221		
;bench4000.bas:3982: WAIT 6 MS
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:3983: ADDTOTAL COUNTER, 22
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	22
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:3984: GREETING = "Hi1"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString221		
	call	StringLookup221
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString221
;bench4000.bas:3985: SCALED = TOTAL / 4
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
;bench4000.bas:3986: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:3988: COUNTER = COUNTER + 6
	movlw	6
	addwf	COUNTER,F
;bench4000.bas:3989: TOTAL = TOTAL + COUNTER * 4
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
;bench4000.bas:3990: IF COUNTER > 24 THEN
	movlw	24
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF443
;bench4000.bas:3991: COUNTER = 0
	clrf	COUNTER
;bench4000.bas:3992: SET PORTB.0 ON
	bsf	PORTB,0
;bench4000.bas:3993: END IF
ENDIF443		
;bench4000.bas:3994: FOR INDEX = 1 TO 4
	clrf	INDEX
SysForLoop222		
	incf	INDEX,F
;bench4000.bas:3995: VALUES(INDEX) = INDEX + COUNTER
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
;bench4000.bas:3996: NEXT
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop222
;bench4000.bas:3997: DO WHILE COUNTER < 3
SysDoLoop_S222		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E222
;bench4000.bas:3998: COUNTER = COUNTER + 1
	incf	COUNTER,F
;bench4000.bas:3999: LOOP
	goto	SysDoLoop_S222
SysDoLoop_E222		
;bench4000.bas:4000: WAIT 7 MS
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
;bench4000.bas:4001: ADDTOTAL COUNTER, 23
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	23
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
;bench4000.bas:4002: GREETING = "Hi2"
	bsf	STATUS, IRP
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString222		
	call	StringLookup222
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString222
;bench4000.bas:4003: SCALED = TOTAL / 2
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
;bench4000.bas:4004: SET PORTB.1 OFF
	bcf	PORTB,1
;bench4000.bas:4005: END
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
		
StringLookup112		
	movlw	high SysStringTable112
	movwf	PCLATH
	movlw	low SysStringTable112
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable112		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup113		
	movlw	high SysStringTable113
	movwf	PCLATH
	movlw	low SysStringTable113
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable113		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup114		
	movlw	high SysStringTable114
	movwf	PCLATH
	movlw	low SysStringTable114
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable114		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup115		
	movlw	high SysStringTable115
	movwf	PCLATH
	movlw	low SysStringTable115
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable115		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup116		
	movlw	high SysStringTable116
	movwf	PCLATH
	movlw	low SysStringTable116
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable116		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup117		
	movlw	high SysStringTable117
	movwf	PCLATH
	movlw	low SysStringTable117
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable117		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup118		
	movlw	high SysStringTable118
	movwf	PCLATH
	movlw	low SysStringTable118
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable118		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup119		
	movlw	high SysStringTable119
	movwf	PCLATH
	movlw	low SysStringTable119
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable119		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup120		
	movlw	high SysStringTable120
	movwf	PCLATH
	movlw	low SysStringTable120
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable120		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup121		
	movlw	high SysStringTable121
	movwf	PCLATH
	movlw	low SysStringTable121
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable121		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup122		
	movlw	high SysStringTable122
	movwf	PCLATH
	movlw	low SysStringTable122
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable122		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup123		
	movlw	high SysStringTable123
	movwf	PCLATH
	movlw	low SysStringTable123
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable123		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup124		
	movlw	high SysStringTable124
	movwf	PCLATH
	movlw	low SysStringTable124
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable124		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup125		
	movlw	high SysStringTable125
	movwf	PCLATH
	movlw	low SysStringTable125
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable125		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup126		
	movlw	high SysStringTable126
	movwf	PCLATH
	movlw	low SysStringTable126
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable126		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup127		
	movlw	high SysStringTable127
	movwf	PCLATH
	movlw	low SysStringTable127
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable127		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup128		
	movlw	high SysStringTable128
	movwf	PCLATH
	movlw	low SysStringTable128
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable128		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup129		
	movlw	high SysStringTable129
	movwf	PCLATH
	movlw	low SysStringTable129
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable129		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup130		
	movlw	high SysStringTable130
	movwf	PCLATH
	movlw	low SysStringTable130
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable130		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup131		
	movlw	high SysStringTable131
	movwf	PCLATH
	movlw	low SysStringTable131
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable131		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup132		
	movlw	high SysStringTable132
	movwf	PCLATH
	movlw	low SysStringTable132
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable132		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup133		
	movlw	high SysStringTable133
	movwf	PCLATH
	movlw	low SysStringTable133
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable133		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup134		
	movlw	high SysStringTable134
	movwf	PCLATH
	movlw	low SysStringTable134
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable134		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup135		
	movlw	high SysStringTable135
	movwf	PCLATH
	movlw	low SysStringTable135
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable135		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup136		
	movlw	high SysStringTable136
	movwf	PCLATH
	movlw	low SysStringTable136
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable136		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup137		
	movlw	high SysStringTable137
	movwf	PCLATH
	movlw	low SysStringTable137
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable137		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup138		
	movlw	high SysStringTable138
	movwf	PCLATH
	movlw	low SysStringTable138
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable138		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup139		
	movlw	high SysStringTable139
	movwf	PCLATH
	movlw	low SysStringTable139
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable139		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup140		
	movlw	high SysStringTable140
	movwf	PCLATH
	movlw	low SysStringTable140
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable140		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup141		
	movlw	high SysStringTable141
	movwf	PCLATH
	movlw	low SysStringTable141
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable141		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup142		
	movlw	high SysStringTable142
	movwf	PCLATH
	movlw	low SysStringTable142
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable142		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup143		
	movlw	high SysStringTable143
	movwf	PCLATH
	movlw	low SysStringTable143
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable143		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup144		
	movlw	high SysStringTable144
	movwf	PCLATH
	movlw	low SysStringTable144
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable144		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup145		
	movlw	high SysStringTable145
	movwf	PCLATH
	movlw	low SysStringTable145
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable145		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup146		
	movlw	high SysStringTable146
	movwf	PCLATH
	movlw	low SysStringTable146
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable146		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup147		
	movlw	high SysStringTable147
	movwf	PCLATH
	movlw	low SysStringTable147
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable147		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup148		
	movlw	high SysStringTable148
	movwf	PCLATH
	movlw	low SysStringTable148
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable148		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup149		
	movlw	high SysStringTable149
	movwf	PCLATH
	movlw	low SysStringTable149
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable149		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup150		
	movlw	high SysStringTable150
	movwf	PCLATH
	movlw	low SysStringTable150
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable150		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup151		
	movlw	high SysStringTable151
	movwf	PCLATH
	movlw	low SysStringTable151
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable151		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup152		
	movlw	high SysStringTable152
	movwf	PCLATH
	movlw	low SysStringTable152
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable152		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup153		
	movlw	high SysStringTable153
	movwf	PCLATH
	movlw	low SysStringTable153
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable153		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup154		
	movlw	high SysStringTable154
	movwf	PCLATH
	movlw	low SysStringTable154
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable154		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup155		
	movlw	high SysStringTable155
	movwf	PCLATH
	movlw	low SysStringTable155
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable155		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup156		
	movlw	high SysStringTable156
	movwf	PCLATH
	movlw	low SysStringTable156
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable156		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup157		
	movlw	high SysStringTable157
	movwf	PCLATH
	movlw	low SysStringTable157
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable157		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup158		
	movlw	high SysStringTable158
	movwf	PCLATH
	movlw	low SysStringTable158
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable158		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup159		
	movlw	high SysStringTable159
	movwf	PCLATH
	movlw	low SysStringTable159
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable159		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup160		
	movlw	high SysStringTable160
	movwf	PCLATH
	movlw	low SysStringTable160
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable160		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup161		
	movlw	high SysStringTable161
	movwf	PCLATH
	movlw	low SysStringTable161
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable161		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup162		
	movlw	high SysStringTable162
	movwf	PCLATH
	movlw	low SysStringTable162
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable162		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup163		
	movlw	high SysStringTable163
	movwf	PCLATH
	movlw	low SysStringTable163
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable163		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup164		
	movlw	high SysStringTable164
	movwf	PCLATH
	movlw	low SysStringTable164
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable164		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup165		
	movlw	high SysStringTable165
	movwf	PCLATH
	movlw	low SysStringTable165
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable165		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup166		
	movlw	high SysStringTable166
	movwf	PCLATH
	movlw	low SysStringTable166
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable166		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup167		
	movlw	high SysStringTable167
	movwf	PCLATH
	movlw	low SysStringTable167
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable167		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup168		
	movlw	high SysStringTable168
	movwf	PCLATH
	movlw	low SysStringTable168
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable168		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup169		
	movlw	high SysStringTable169
	movwf	PCLATH
	movlw	low SysStringTable169
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable169		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup170		
	movlw	high SysStringTable170
	movwf	PCLATH
	movlw	low SysStringTable170
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable170		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup171		
	movlw	high SysStringTable171
	movwf	PCLATH
	movlw	low SysStringTable171
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable171		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup172		
	movlw	high SysStringTable172
	movwf	PCLATH
	movlw	low SysStringTable172
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable172		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup173		
	movlw	high SysStringTable173
	movwf	PCLATH
	movlw	low SysStringTable173
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable173		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup174		
	movlw	high SysStringTable174
	movwf	PCLATH
	movlw	low SysStringTable174
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable174		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup175		
	movlw	high SysStringTable175
	movwf	PCLATH
	movlw	low SysStringTable175
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable175		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup176		
	movlw	high SysStringTable176
	movwf	PCLATH
	movlw	low SysStringTable176
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable176		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup177		
	movlw	high SysStringTable177
	movwf	PCLATH
	movlw	low SysStringTable177
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable177		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup178		
	movlw	high SysStringTable178
	movwf	PCLATH
	movlw	low SysStringTable178
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable178		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup179		
	movlw	high SysStringTable179
	movwf	PCLATH
	movlw	low SysStringTable179
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable179		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup180		
	movlw	high SysStringTable180
	movwf	PCLATH
	movlw	low SysStringTable180
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable180		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup181		
	movlw	high SysStringTable181
	movwf	PCLATH
	movlw	low SysStringTable181
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable181		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup182		
	movlw	high SysStringTable182
	movwf	PCLATH
	movlw	low SysStringTable182
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable182		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup183		
	movlw	high SysStringTable183
	movwf	PCLATH
	movlw	low SysStringTable183
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable183		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup184		
	movlw	high SysStringTable184
	movwf	PCLATH
	movlw	low SysStringTable184
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable184		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup185		
	movlw	high SysStringTable185
	movwf	PCLATH
	movlw	low SysStringTable185
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable185		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup186		
	movlw	high SysStringTable186
	movwf	PCLATH
	movlw	low SysStringTable186
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable186		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup187		
	movlw	high SysStringTable187
	movwf	PCLATH
	movlw	low SysStringTable187
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable187		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup188		
	movlw	high SysStringTable188
	movwf	PCLATH
	movlw	low SysStringTable188
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable188		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup189		
	movlw	high SysStringTable189
	movwf	PCLATH
	movlw	low SysStringTable189
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable189		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup190		
	movlw	high SysStringTable190
	movwf	PCLATH
	movlw	low SysStringTable190
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable190		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup191		
	movlw	high SysStringTable191
	movwf	PCLATH
	movlw	low SysStringTable191
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable191		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup192		
	movlw	high SysStringTable192
	movwf	PCLATH
	movlw	low SysStringTable192
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable192		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup193		
	movlw	high SysStringTable193
	movwf	PCLATH
	movlw	low SysStringTable193
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable193		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup194		
	movlw	high SysStringTable194
	movwf	PCLATH
	movlw	low SysStringTable194
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable194		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup195		
	movlw	high SysStringTable195
	movwf	PCLATH
	movlw	low SysStringTable195
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable195		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup196		
	movlw	high SysStringTable196
	movwf	PCLATH
	movlw	low SysStringTable196
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable196		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup197		
	movlw	high SysStringTable197
	movwf	PCLATH
	movlw	low SysStringTable197
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable197		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup198		
	movlw	high SysStringTable198
	movwf	PCLATH
	movlw	low SysStringTable198
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable198		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup199		
	movlw	high SysStringTable199
	movwf	PCLATH
	movlw	low SysStringTable199
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable199		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup200		
	movlw	high SysStringTable200
	movwf	PCLATH
	movlw	low SysStringTable200
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable200		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup201		
	movlw	high SysStringTable201
	movwf	PCLATH
	movlw	low SysStringTable201
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable201		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup202		
	movlw	high SysStringTable202
	movwf	PCLATH
	movlw	low SysStringTable202
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable202		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup203		
	movlw	high SysStringTable203
	movwf	PCLATH
	movlw	low SysStringTable203
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable203		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup204		
	movlw	high SysStringTable204
	movwf	PCLATH
	movlw	low SysStringTable204
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable204		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup205		
	movlw	high SysStringTable205
	movwf	PCLATH
	movlw	low SysStringTable205
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable205		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup206		
	movlw	high SysStringTable206
	movwf	PCLATH
	movlw	low SysStringTable206
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable206		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup207		
	movlw	high SysStringTable207
	movwf	PCLATH
	movlw	low SysStringTable207
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable207		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup208		
	movlw	high SysStringTable208
	movwf	PCLATH
	movlw	low SysStringTable208
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable208		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup209		
	movlw	high SysStringTable209
	movwf	PCLATH
	movlw	low SysStringTable209
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable209		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup210		
	movlw	high SysStringTable210
	movwf	PCLATH
	movlw	low SysStringTable210
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable210		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup211		
	movlw	high SysStringTable211
	movwf	PCLATH
	movlw	low SysStringTable211
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable211		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup212		
	movlw	high SysStringTable212
	movwf	PCLATH
	movlw	low SysStringTable212
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable212		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
StringLookup213		
	movlw	high SysStringTable213
	movwf	PCLATH
	movlw	low SysStringTable213
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable213		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	51	;3
	return	
		
StringLookup214		
	movlw	high SysStringTable214
	movwf	PCLATH
	movlw	low SysStringTable214
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable214		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	52	;4
	return	
		
StringLookup215		
	movlw	high SysStringTable215
	movwf	PCLATH
	movlw	low SysStringTable215
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable215		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	53	;5
	return	
		
StringLookup216		
	movlw	high SysStringTable216
	movwf	PCLATH
	movlw	low SysStringTable216
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable216		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	54	;6
	return	
		
StringLookup217		
	movlw	high SysStringTable217
	movwf	PCLATH
	movlw	low SysStringTable217
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable217		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	55	;7
	return	
		
StringLookup218		
	movlw	high SysStringTable218
	movwf	PCLATH
	movlw	low SysStringTable218
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable218		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	56	;8
	return	
		
StringLookup219		
	movlw	high SysStringTable219
	movwf	PCLATH
	movlw	low SysStringTable219
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable219		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	57	;9
	return	
		
StringLookup220		
	movlw	high SysStringTable220
	movwf	PCLATH
	movlw	low SysStringTable220
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable220		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	48	;0
	return	
		
StringLookup221		
	movlw	high SysStringTable221
	movwf	PCLATH
	movlw	low SysStringTable221
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable221		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	49	;1
	return	
		
StringLookup222		
	movlw	high SysStringTable222
	movwf	PCLATH
	movlw	low SysStringTable222
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable222		
	retlw	3
	retlw	72	;H
	retlw	105	;i
	retlw	50	;2
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;bench4000.bas:4007: SUB ADDTOTAL(AMOUNT, EXTRA)
ADDTOTAL		
;bench4000.bas:4008: TOTAL = TOTAL + AMOUNT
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
;bench4000.bas:4009: TOTAL = TOTAL + EXTRA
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
