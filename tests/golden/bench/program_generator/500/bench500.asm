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
SYSDIVMULTA	equ	49
SYSDIVMULTA_H	equ	50
SYSDIVMULTB	equ	51
SYSDIVMULTB_H	equ	52
SYSDIVMULTX	equ	53
SYSDIVMULTX_H	equ	54
SysIFTemp	equ	55
SysTemp1	equ	56
SysTemp1_H	equ	57
SysTemp2	equ	58
SysTemp2_H	equ	59
SysWaitTempMS	equ	60
TOTAL	equ	61
TOTAL_H	equ	62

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
	banksel	TRISB
	bcf	TRISB,0
	bcf	TRISB,1
	movlw	2
	banksel	COUNTER
	addwf	COUNTER,F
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
	movlw	3
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF1
	clrf	COUNTER
	bsf	PORTB,0
ENDIF1		
	clrf	INDEX
SysForLoop1		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop1
SysDoLoop_S1		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
	incf	COUNTER,F
	goto	SysDoLoop_S1
SysDoLoop_E1		
	movlw	2
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	2
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	3
	addwf	COUNTER,F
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
	movlw	4
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF3
	clrf	COUNTER
	bsf	PORTB,0
ENDIF3		
	clrf	INDEX
SysForLoop2		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop2
SysDoLoop_S2		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
	incf	COUNTER,F
	goto	SysDoLoop_S2
SysDoLoop_E2		
	movlw	3
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	3
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	4
	addwf	COUNTER,F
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
	movlw	5
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF5
	clrf	COUNTER
	bsf	PORTB,0
ENDIF5		
	clrf	INDEX
SysForLoop3		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop3
SysDoLoop_S3		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E3
	incf	COUNTER,F
	goto	SysDoLoop_S3
SysDoLoop_E3		
	movlw	4
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	4
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	5
	addwf	COUNTER,F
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
	movlw	6
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF7
	clrf	COUNTER
	bsf	PORTB,0
ENDIF7		
	clrf	INDEX
SysForLoop4		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop4
SysDoLoop_S4		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E4
	incf	COUNTER,F
	goto	SysDoLoop_S4
SysDoLoop_E4		
	movlw	5
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	5
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	6
	addwf	COUNTER,F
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
	movlw	7
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF9
	clrf	COUNTER
	bsf	PORTB,0
ENDIF9		
	clrf	INDEX
SysForLoop5		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop5
SysDoLoop_S5		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E5
	incf	COUNTER,F
	goto	SysDoLoop_S5
SysDoLoop_E5		
	movlw	6
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	6
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	7
	addwf	COUNTER,F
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
	movlw	8
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF11
	clrf	COUNTER
	bsf	PORTB,0
ENDIF11		
	clrf	INDEX
SysForLoop6		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop6
SysDoLoop_S6		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E6
	incf	COUNTER,F
	goto	SysDoLoop_S6
SysDoLoop_E6		
	movlw	7
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	7
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	incf	COUNTER,F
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
	movlw	9
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF13
	clrf	COUNTER
	bsf	PORTB,0
ENDIF13		
	clrf	INDEX
SysForLoop7		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop7
SysDoLoop_S7		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E7
	incf	COUNTER,F
	goto	SysDoLoop_S7
SysDoLoop_E7		
	movlw	8
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	8
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	2
	addwf	COUNTER,F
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
	movlw	10
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF15
	clrf	COUNTER
	bsf	PORTB,0
ENDIF15		
	clrf	INDEX
SysForLoop8		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop8
SysDoLoop_S8		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E8
	incf	COUNTER,F
	goto	SysDoLoop_S8
SysDoLoop_E8		
	movlw	9
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	9
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	3
	addwf	COUNTER,F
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
	movlw	11
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF17
	clrf	COUNTER
	bsf	PORTB,0
ENDIF17		
	clrf	INDEX
SysForLoop9		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop9
SysDoLoop_S9		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E9
	incf	COUNTER,F
	goto	SysDoLoop_S9
SysDoLoop_E9		
	movlw	1
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	10
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	4
	addwf	COUNTER,F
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
	movlw	12
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF19
	clrf	COUNTER
	bsf	PORTB,0
ENDIF19		
	clrf	INDEX
SysForLoop10		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop10
SysDoLoop_S10		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E10
	incf	COUNTER,F
	goto	SysDoLoop_S10
SysDoLoop_E10		
	movlw	2
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	11
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	5
	addwf	COUNTER,F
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
	movlw	13
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF21
	clrf	COUNTER
	bsf	PORTB,0
ENDIF21		
	clrf	INDEX
SysForLoop11		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop11
SysDoLoop_S11		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E11
	incf	COUNTER,F
	goto	SysDoLoop_S11
SysDoLoop_E11		
	movlw	3
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	12
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	6
	addwf	COUNTER,F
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
	movlw	14
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF23
	clrf	COUNTER
	bsf	PORTB,0
ENDIF23		
	clrf	INDEX
SysForLoop12		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop12
SysDoLoop_S12		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E12
	incf	COUNTER,F
	goto	SysDoLoop_S12
SysDoLoop_E12		
	movlw	4
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	13
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	7
	addwf	COUNTER,F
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
	movlw	15
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF25
	clrf	COUNTER
	bsf	PORTB,0
ENDIF25		
	clrf	INDEX
SysForLoop13		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop13
SysDoLoop_S13		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E13
	incf	COUNTER,F
	goto	SysDoLoop_S13
SysDoLoop_E13		
	movlw	5
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	14
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	incf	COUNTER,F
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
	movlw	16
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF27
	clrf	COUNTER
	bsf	PORTB,0
ENDIF27		
	clrf	INDEX
SysForLoop14		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop14
SysDoLoop_S14		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E14
	incf	COUNTER,F
	goto	SysDoLoop_S14
SysDoLoop_E14		
	movlw	6
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	15
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	2
	addwf	COUNTER,F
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
	movlw	17
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF29
	clrf	COUNTER
	bsf	PORTB,0
ENDIF29		
	clrf	INDEX
SysForLoop15		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop15
SysDoLoop_S15		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E15
	incf	COUNTER,F
	goto	SysDoLoop_S15
SysDoLoop_E15		
	movlw	7
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	16
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	3
	addwf	COUNTER,F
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
	movlw	18
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF31
	clrf	COUNTER
	bsf	PORTB,0
ENDIF31		
	clrf	INDEX
SysForLoop16		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop16
SysDoLoop_S16		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E16
	incf	COUNTER,F
	goto	SysDoLoop_S16
SysDoLoop_E16		
	movlw	8
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	17
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	4
	addwf	COUNTER,F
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
	movlw	19
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF33
	clrf	COUNTER
	bsf	PORTB,0
ENDIF33		
	clrf	INDEX
SysForLoop17		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop17
SysDoLoop_S17		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E17
	incf	COUNTER,F
	goto	SysDoLoop_S17
SysDoLoop_E17		
	movlw	9
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	18
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	5
	addwf	COUNTER,F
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
	movlw	20
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF35
	clrf	COUNTER
	bsf	PORTB,0
ENDIF35		
	clrf	INDEX
SysForLoop18		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop18
SysDoLoop_S18		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E18
	incf	COUNTER,F
	goto	SysDoLoop_S18
SysDoLoop_E18		
	movlw	1
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	19
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	6
	addwf	COUNTER,F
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
	movlw	21
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF37
	clrf	COUNTER
	bsf	PORTB,0
ENDIF37		
	clrf	INDEX
SysForLoop19		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop19
SysDoLoop_S19		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E19
	incf	COUNTER,F
	goto	SysDoLoop_S19
SysDoLoop_E19		
	movlw	2
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	20
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	7
	addwf	COUNTER,F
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
	movlw	22
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	bcf	PCLATH,3
	btfsc	STATUS, C
	goto	ENDIF39
	clrf	COUNTER
	bsf	PORTB,0
ENDIF39		
	clrf	INDEX
SysForLoop20		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop20
SysDoLoop_S20		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E20
	incf	COUNTER,F
	goto	SysDoLoop_S20
SysDoLoop_E20		
	movlw	3
	movwf	SysWaitTempMS
	bsf	PCLATH,3
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	21
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	incf	COUNTER,F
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
	movlw	23
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF41
	clrf	COUNTER
	bsf	PORTB,0
ENDIF41		
	clrf	INDEX
SysForLoop21		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop21
SysDoLoop_S21		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E21
	incf	COUNTER,F
	goto	SysDoLoop_S21
SysDoLoop_E21		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	22
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	2
	addwf	COUNTER,F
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
	movlw	24
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF43
	clrf	COUNTER
	bsf	PORTB,0
ENDIF43		
	clrf	INDEX
SysForLoop22		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop22
SysDoLoop_S22		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E22
	incf	COUNTER,F
	goto	SysDoLoop_S22
SysDoLoop_E22		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	23
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	3
	addwf	COUNTER,F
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
	movlw	25
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF45
	clrf	COUNTER
	bsf	PORTB,0
ENDIF45		
	clrf	INDEX
SysForLoop23		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop23
SysDoLoop_S23		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E23
	incf	COUNTER,F
	goto	SysDoLoop_S23
SysDoLoop_E23		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	24
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	4
	addwf	COUNTER,F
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
	movlw	26
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF47
	clrf	COUNTER
	bsf	PORTB,0
ENDIF47		
	clrf	INDEX
SysForLoop24		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop24
SysDoLoop_S24		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E24
	incf	COUNTER,F
	goto	SysDoLoop_S24
SysDoLoop_E24		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	25
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	5
	addwf	COUNTER,F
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
	movlw	27
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF49
	clrf	COUNTER
	bsf	PORTB,0
ENDIF49		
	clrf	INDEX
SysForLoop25		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop25
SysDoLoop_S25		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E25
	incf	COUNTER,F
	goto	SysDoLoop_S25
SysDoLoop_E25		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	26
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	6
	addwf	COUNTER,F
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
	movlw	28
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF51
	clrf	COUNTER
	bsf	PORTB,0
ENDIF51		
	clrf	INDEX
SysForLoop26		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop26
SysDoLoop_S26		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E26
	incf	COUNTER,F
	goto	SysDoLoop_S26
SysDoLoop_E26		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	27
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
	movlw	7
	addwf	COUNTER,F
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
	movlw	29
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF53
	clrf	COUNTER
	bsf	PORTB,0
ENDIF53		
	clrf	INDEX
SysForLoop27		
	incf	INDEX,F
	movf	COUNTER,W
	addwf	INDEX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	210
	movwf	SysTemp1
	movf	INDEX,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	subwf	INDEX,W
	btfss	STATUS, C
	goto	SysForLoop27
SysDoLoop_S27		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E27
	incf	COUNTER,F
	goto	SysDoLoop_S27
SysDoLoop_E27		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	28
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	bcf	PORTB,1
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
		
ADDTOTAL		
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
DMS_START		
	movlw	10
	movwf	DELAYTEMP2
DMS_OUTER		
	movlw	166
	movwf	DELAYTEMP
DMS_INNER		
	decfsz	DELAYTEMP, F
	goto	DMS_INNER
	decfsz	DELAYTEMP2, F
	goto	DMS_OUTER
	decfsz	SysWaitTempMS, F
	goto	DMS_START
	return	
		
;********************************************************************************
		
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
