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
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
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
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString1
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
SysReadString2		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString2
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
SysReadString3		
	call	StringLookup3
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString3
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
SysReadString4		
	call	StringLookup4
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString4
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
SysReadString5		
	call	StringLookup5
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString5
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
SysReadString6		
	call	StringLookup6
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString6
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
SysReadString7		
	call	StringLookup7
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString7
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
SysReadString8		
	call	StringLookup8
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString8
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
SysReadString9		
	call	StringLookup9
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString9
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
SysReadString10		
	call	StringLookup10
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString10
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
SysReadString11		
	call	StringLookup11
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString11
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
SysReadString12		
	call	StringLookup12
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString12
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
SysReadString13		
	call	StringLookup13
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString13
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
SysReadString14		
	call	StringLookup14
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString14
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
SysReadString15		
	call	StringLookup15
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString15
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
SysReadString16		
	call	StringLookup16
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString16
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
SysReadString17		
	call	StringLookup17
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString17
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
SysReadString18		
	call	StringLookup18
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString18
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
SysReadString19		
	call	StringLookup19
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString19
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
SysReadString20		
	call	StringLookup20
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString20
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
	incf	COUNTER,F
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
	movlw	30
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF55
	clrf	COUNTER
	bsf	PORTB,0
ENDIF55		
	clrf	INDEX
SysForLoop28		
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
	goto	SysForLoop28
SysDoLoop_S28		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E28
	incf	COUNTER,F
	goto	SysDoLoop_S28
SysDoLoop_E28		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	29
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	2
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
	movlw	31
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF57
	clrf	COUNTER
	bsf	PORTB,0
ENDIF57		
	clrf	INDEX
SysForLoop29		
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
	goto	SysForLoop29
SysDoLoop_S29		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E29
	incf	COUNTER,F
	goto	SysDoLoop_S29
SysDoLoop_E29		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	30
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	3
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
	movlw	32
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF59
	clrf	COUNTER
	bsf	PORTB,0
ENDIF59		
	clrf	INDEX
SysForLoop30		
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
	goto	SysForLoop30
SysDoLoop_S30		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E30
	incf	COUNTER,F
	goto	SysDoLoop_S30
SysDoLoop_E30		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	31
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	4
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
	movlw	33
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF61
	clrf	COUNTER
	bsf	PORTB,0
ENDIF61		
	clrf	INDEX
SysForLoop31		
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
	goto	SysForLoop31
SysDoLoop_S31		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E31
	incf	COUNTER,F
	goto	SysDoLoop_S31
SysDoLoop_E31		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	32
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	5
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
	movlw	34
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF63
	clrf	COUNTER
	bsf	PORTB,0
ENDIF63		
	clrf	INDEX
SysForLoop32		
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
	goto	SysForLoop32
SysDoLoop_S32		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E32
	incf	COUNTER,F
	goto	SysDoLoop_S32
SysDoLoop_E32		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	33
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	6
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
	movlw	35
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF65
	clrf	COUNTER
	bsf	PORTB,0
ENDIF65		
	clrf	INDEX
SysForLoop33		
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
	goto	SysForLoop33
SysDoLoop_S33		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E33
	incf	COUNTER,F
	goto	SysDoLoop_S33
SysDoLoop_E33		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	34
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	7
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
	movlw	36
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF67
	clrf	COUNTER
	bsf	PORTB,0
ENDIF67		
	clrf	INDEX
SysForLoop34		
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
	goto	SysForLoop34
SysDoLoop_S34		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E34
	incf	COUNTER,F
	goto	SysDoLoop_S34
SysDoLoop_E34		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	35
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	incf	COUNTER,F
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
	movlw	37
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF69
	clrf	COUNTER
	bsf	PORTB,0
ENDIF69		
	clrf	INDEX
SysForLoop35		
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
	goto	SysForLoop35
SysDoLoop_S35		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E35
	incf	COUNTER,F
	goto	SysDoLoop_S35
SysDoLoop_E35		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	36
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	2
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
	movlw	38
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF71
	clrf	COUNTER
	bsf	PORTB,0
ENDIF71		
	clrf	INDEX
SysForLoop36		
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
	goto	SysForLoop36
SysDoLoop_S36		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E36
	incf	COUNTER,F
	goto	SysDoLoop_S36
SysDoLoop_E36		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	37
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	39
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF73
	clrf	COUNTER
	bsf	PORTB,0
ENDIF73		
	clrf	INDEX
SysForLoop37		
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
	goto	SysForLoop37
SysDoLoop_S37		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E37
	incf	COUNTER,F
	goto	SysDoLoop_S37
SysDoLoop_E37		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	38
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	40
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF75
	clrf	COUNTER
	bsf	PORTB,0
ENDIF75		
	clrf	INDEX
SysForLoop38		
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
	goto	SysForLoop38
SysDoLoop_S38		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E38
	incf	COUNTER,F
	goto	SysDoLoop_S38
SysDoLoop_E38		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	39
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	41
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF77
	clrf	COUNTER
	bsf	PORTB,0
ENDIF77		
	clrf	INDEX
SysForLoop39		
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
	goto	SysForLoop39
SysDoLoop_S39		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E39
	incf	COUNTER,F
	goto	SysDoLoop_S39
SysDoLoop_E39		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	40
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	42
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF79
	clrf	COUNTER
	bsf	PORTB,0
ENDIF79		
	clrf	INDEX
SysForLoop40		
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
	goto	SysForLoop40
SysDoLoop_S40		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E40
	incf	COUNTER,F
	goto	SysDoLoop_S40
SysDoLoop_E40		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	41
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	43
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF81
	clrf	COUNTER
	bsf	PORTB,0
ENDIF81		
	clrf	INDEX
SysForLoop41		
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
	goto	SysForLoop41
SysDoLoop_S41		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E41
	incf	COUNTER,F
	goto	SysDoLoop_S41
SysDoLoop_E41		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	42
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	44
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF83
	clrf	COUNTER
	bsf	PORTB,0
ENDIF83		
	clrf	INDEX
SysForLoop42		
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
	goto	SysForLoop42
SysDoLoop_S42		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E42
	incf	COUNTER,F
	goto	SysDoLoop_S42
SysDoLoop_E42		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	43
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	45
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF85
	clrf	COUNTER
	bsf	PORTB,0
ENDIF85		
	clrf	INDEX
SysForLoop43		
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
	goto	SysForLoop43
SysDoLoop_S43		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E43
	incf	COUNTER,F
	goto	SysDoLoop_S43
SysDoLoop_E43		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	44
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	46
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF87
	clrf	COUNTER
	bsf	PORTB,0
ENDIF87		
	clrf	INDEX
SysForLoop44		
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
	goto	SysForLoop44
SysDoLoop_S44		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E44
	incf	COUNTER,F
	goto	SysDoLoop_S44
SysDoLoop_E44		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	45
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	47
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF89
	clrf	COUNTER
	bsf	PORTB,0
ENDIF89		
	clrf	INDEX
SysForLoop45		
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
	goto	SysForLoop45
SysDoLoop_S45		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E45
	incf	COUNTER,F
	goto	SysDoLoop_S45
SysDoLoop_E45		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	46
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	48
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF91
	clrf	COUNTER
	bsf	PORTB,0
ENDIF91		
	clrf	INDEX
SysForLoop46		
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
	goto	SysForLoop46
SysDoLoop_S46		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E46
	incf	COUNTER,F
	goto	SysDoLoop_S46
SysDoLoop_E46		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	47
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	49
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF93
	clrf	COUNTER
	bsf	PORTB,0
ENDIF93		
	clrf	INDEX
SysForLoop47		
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
	goto	SysForLoop47
SysDoLoop_S47		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E47
	incf	COUNTER,F
	goto	SysDoLoop_S47
SysDoLoop_E47		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	48
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	50
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF95
	clrf	COUNTER
	bsf	PORTB,0
ENDIF95		
	clrf	INDEX
SysForLoop48		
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
	goto	SysForLoop48
SysDoLoop_S48		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E48
	incf	COUNTER,F
	goto	SysDoLoop_S48
SysDoLoop_E48		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	49
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	51
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF97
	clrf	COUNTER
	bsf	PORTB,0
ENDIF97		
	clrf	INDEX
SysForLoop49		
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
	goto	SysForLoop49
SysDoLoop_S49		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E49
	incf	COUNTER,F
	goto	SysDoLoop_S49
SysDoLoop_E49		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	50
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	52
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF99
	clrf	COUNTER
	bsf	PORTB,0
ENDIF99		
	clrf	INDEX
SysForLoop50		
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
	goto	SysForLoop50
SysDoLoop_S50		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E50
	incf	COUNTER,F
	goto	SysDoLoop_S50
SysDoLoop_E50		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	51
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	53
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF101
	clrf	COUNTER
	bsf	PORTB,0
ENDIF101		
	clrf	INDEX
SysForLoop51		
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
	goto	SysForLoop51
SysDoLoop_S51		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E51
	incf	COUNTER,F
	goto	SysDoLoop_S51
SysDoLoop_E51		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	52
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	54
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF103
	clrf	COUNTER
	bsf	PORTB,0
ENDIF103		
	clrf	INDEX
SysForLoop52		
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
	goto	SysForLoop52
SysDoLoop_S52		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E52
	incf	COUNTER,F
	goto	SysDoLoop_S52
SysDoLoop_E52		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	53
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	55
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF105
	clrf	COUNTER
	bsf	PORTB,0
ENDIF105		
	clrf	INDEX
SysForLoop53		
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
	goto	SysForLoop53
SysDoLoop_S53		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E53
	incf	COUNTER,F
	goto	SysDoLoop_S53
SysDoLoop_E53		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	54
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	56
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF107
	clrf	COUNTER
	bsf	PORTB,0
ENDIF107		
	clrf	INDEX
SysForLoop54		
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
	goto	SysForLoop54
SysDoLoop_S54		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E54
	incf	COUNTER,F
	goto	SysDoLoop_S54
SysDoLoop_E54		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	55
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	57
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF109
	clrf	COUNTER
	bsf	PORTB,0
ENDIF109		
	clrf	INDEX
SysForLoop55		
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
	goto	SysForLoop55
SysDoLoop_S55		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E55
	incf	COUNTER,F
	goto	SysDoLoop_S55
SysDoLoop_E55		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	56
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	58
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF111
	clrf	COUNTER
	bsf	PORTB,0
ENDIF111		
	clrf	INDEX
SysForLoop56		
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
	goto	SysForLoop56
SysDoLoop_S56		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E56
	incf	COUNTER,F
	goto	SysDoLoop_S56
SysDoLoop_E56		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	57
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	59
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF113
	clrf	COUNTER
	bsf	PORTB,0
ENDIF113		
	clrf	INDEX
SysForLoop57		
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
	goto	SysForLoop57
SysDoLoop_S57		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E57
	incf	COUNTER,F
	goto	SysDoLoop_S57
SysDoLoop_E57		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	58
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	60
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF115
	clrf	COUNTER
	bsf	PORTB,0
ENDIF115		
	clrf	INDEX
SysForLoop58		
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
	goto	SysForLoop58
SysDoLoop_S58		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E58
	incf	COUNTER,F
	goto	SysDoLoop_S58
SysDoLoop_E58		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	59
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	61
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF117
	clrf	COUNTER
	bsf	PORTB,0
ENDIF117		
	clrf	INDEX
SysForLoop59		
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
	goto	SysForLoop59
SysDoLoop_S59		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E59
	incf	COUNTER,F
	goto	SysDoLoop_S59
SysDoLoop_E59		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	60
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	62
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF119
	clrf	COUNTER
	bsf	PORTB,0
ENDIF119		
	clrf	INDEX
SysForLoop60		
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
	goto	SysForLoop60
SysDoLoop_S60		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E60
	incf	COUNTER,F
	goto	SysDoLoop_S60
SysDoLoop_E60		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	61
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	63
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF121
	clrf	COUNTER
	bsf	PORTB,0
ENDIF121		
	clrf	INDEX
SysForLoop61		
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
	goto	SysForLoop61
SysDoLoop_S61		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E61
	incf	COUNTER,F
	goto	SysDoLoop_S61
SysDoLoop_E61		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	62
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	64
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF123
	clrf	COUNTER
	bsf	PORTB,0
ENDIF123		
	clrf	INDEX
SysForLoop62		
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
	goto	SysForLoop62
SysDoLoop_S62		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E62
	incf	COUNTER,F
	goto	SysDoLoop_S62
SysDoLoop_E62		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	63
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	incf	COUNTER,F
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
	movlw	65
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF125
	clrf	COUNTER
	bsf	PORTB,0
ENDIF125		
	clrf	INDEX
SysForLoop63		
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
	goto	SysForLoop63
SysDoLoop_S63		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E63
	incf	COUNTER,F
	goto	SysDoLoop_S63
SysDoLoop_E63		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	64
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	66
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF127
	clrf	COUNTER
	bsf	PORTB,0
ENDIF127		
	clrf	INDEX
SysForLoop64		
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
	goto	SysForLoop64
SysDoLoop_S64		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E64
	incf	COUNTER,F
	goto	SysDoLoop_S64
SysDoLoop_E64		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	65
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	67
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF129
	clrf	COUNTER
	bsf	PORTB,0
ENDIF129		
	clrf	INDEX
SysForLoop65		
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
	goto	SysForLoop65
SysDoLoop_S65		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E65
	incf	COUNTER,F
	goto	SysDoLoop_S65
SysDoLoop_E65		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	66
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	68
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF131
	clrf	COUNTER
	bsf	PORTB,0
ENDIF131		
	clrf	INDEX
SysForLoop66		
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
	goto	SysForLoop66
SysDoLoop_S66		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E66
	incf	COUNTER,F
	goto	SysDoLoop_S66
SysDoLoop_E66		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	67
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	69
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF133
	clrf	COUNTER
	bsf	PORTB,0
ENDIF133		
	clrf	INDEX
SysForLoop67		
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
	goto	SysForLoop67
SysDoLoop_S67		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E67
	incf	COUNTER,F
	goto	SysDoLoop_S67
SysDoLoop_E67		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	68
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	70
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF135
	clrf	COUNTER
	bsf	PORTB,0
ENDIF135		
	clrf	INDEX
SysForLoop68		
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
	goto	SysForLoop68
SysDoLoop_S68		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E68
	incf	COUNTER,F
	goto	SysDoLoop_S68
SysDoLoop_E68		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	69
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	71
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF137
	clrf	COUNTER
	bsf	PORTB,0
ENDIF137		
	clrf	INDEX
SysForLoop69		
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
	goto	SysForLoop69
SysDoLoop_S69		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E69
	incf	COUNTER,F
	goto	SysDoLoop_S69
SysDoLoop_E69		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	70
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	incf	COUNTER,F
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
	movlw	72
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF139
	clrf	COUNTER
	bsf	PORTB,0
ENDIF139		
	clrf	INDEX
SysForLoop70		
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
	goto	SysForLoop70
SysDoLoop_S70		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E70
	incf	COUNTER,F
	goto	SysDoLoop_S70
SysDoLoop_E70		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	71
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	2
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
	movlw	73
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF141
	clrf	COUNTER
	bsf	PORTB,0
ENDIF141		
	clrf	INDEX
SysForLoop71		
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
	goto	SysForLoop71
SysDoLoop_S71		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E71
	incf	COUNTER,F
	goto	SysDoLoop_S71
SysDoLoop_E71		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	72
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	74
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF143
	clrf	COUNTER
	bsf	PORTB,0
ENDIF143		
	clrf	INDEX
SysForLoop72		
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
	goto	SysForLoop72
SysDoLoop_S72		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E72
	incf	COUNTER,F
	goto	SysDoLoop_S72
SysDoLoop_E72		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	73
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	75
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF145
	clrf	COUNTER
	bsf	PORTB,0
ENDIF145		
	clrf	INDEX
SysForLoop73		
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
	goto	SysForLoop73
SysDoLoop_S73		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E73
	incf	COUNTER,F
	goto	SysDoLoop_S73
SysDoLoop_E73		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	74
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	76
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF147
	clrf	COUNTER
	bsf	PORTB,0
ENDIF147		
	clrf	INDEX
SysForLoop74		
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
	goto	SysForLoop74
SysDoLoop_S74		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E74
	incf	COUNTER,F
	goto	SysDoLoop_S74
SysDoLoop_E74		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	75
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	77
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF149
	clrf	COUNTER
	bsf	PORTB,0
ENDIF149		
	clrf	INDEX
SysForLoop75		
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
	goto	SysForLoop75
SysDoLoop_S75		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E75
	incf	COUNTER,F
	goto	SysDoLoop_S75
SysDoLoop_E75		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	76
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	78
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF151
	clrf	COUNTER
	bsf	PORTB,0
ENDIF151		
	clrf	INDEX
SysForLoop76		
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
	goto	SysForLoop76
SysDoLoop_S76		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E76
	incf	COUNTER,F
	goto	SysDoLoop_S76
SysDoLoop_E76		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	77
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	79
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF153
	clrf	COUNTER
	bsf	PORTB,0
ENDIF153		
	clrf	INDEX
SysForLoop77		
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
	goto	SysForLoop77
SysDoLoop_S77		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E77
	incf	COUNTER,F
	goto	SysDoLoop_S77
SysDoLoop_E77		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	78
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	80
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF155
	clrf	COUNTER
	bsf	PORTB,0
ENDIF155		
	clrf	INDEX
SysForLoop78		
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
	goto	SysForLoop78
SysDoLoop_S78		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E78
	incf	COUNTER,F
	goto	SysDoLoop_S78
SysDoLoop_E78		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	79
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	81
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF157
	clrf	COUNTER
	bsf	PORTB,0
ENDIF157		
	clrf	INDEX
SysForLoop79		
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
	goto	SysForLoop79
SysDoLoop_S79		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E79
	incf	COUNTER,F
	goto	SysDoLoop_S79
SysDoLoop_E79		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	80
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	82
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF159
	clrf	COUNTER
	bsf	PORTB,0
ENDIF159		
	clrf	INDEX
SysForLoop80		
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
	goto	SysForLoop80
SysDoLoop_S80		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E80
	incf	COUNTER,F
	goto	SysDoLoop_S80
SysDoLoop_E80		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	81
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	83
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF161
	clrf	COUNTER
	bsf	PORTB,0
ENDIF161		
	clrf	INDEX
SysForLoop81		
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
	goto	SysForLoop81
SysDoLoop_S81		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E81
	incf	COUNTER,F
	goto	SysDoLoop_S81
SysDoLoop_E81		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	82
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	84
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF163
	clrf	COUNTER
	bsf	PORTB,0
ENDIF163		
	clrf	INDEX
SysForLoop82		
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
	goto	SysForLoop82
SysDoLoop_S82		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E82
	incf	COUNTER,F
	goto	SysDoLoop_S82
SysDoLoop_E82		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	83
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	85
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF165
	clrf	COUNTER
	bsf	PORTB,0
ENDIF165		
	clrf	INDEX
SysForLoop83		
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
	goto	SysForLoop83
SysDoLoop_S83		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E83
	incf	COUNTER,F
	goto	SysDoLoop_S83
SysDoLoop_E83		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	84
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	86
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF167
	clrf	COUNTER
	bsf	PORTB,0
ENDIF167		
	clrf	INDEX
SysForLoop84		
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
	goto	SysForLoop84
SysDoLoop_S84		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E84
	incf	COUNTER,F
	goto	SysDoLoop_S84
SysDoLoop_E84		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	85
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	87
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF169
	clrf	COUNTER
	bsf	PORTB,0
ENDIF169		
	clrf	INDEX
SysForLoop85		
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
	goto	SysForLoop85
SysDoLoop_S85		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E85
	incf	COUNTER,F
	goto	SysDoLoop_S85
SysDoLoop_E85		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	86
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	88
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF171
	clrf	COUNTER
	bsf	PORTB,0
ENDIF171		
	clrf	INDEX
SysForLoop86		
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
	goto	SysForLoop86
SysDoLoop_S86		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E86
	incf	COUNTER,F
	goto	SysDoLoop_S86
SysDoLoop_E86		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	87
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	89
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF173
	clrf	COUNTER
	bsf	PORTB,0
ENDIF173		
	clrf	INDEX
SysForLoop87		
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
	goto	SysForLoop87
SysDoLoop_S87		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E87
	incf	COUNTER,F
	goto	SysDoLoop_S87
SysDoLoop_E87		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	88
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	90
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF175
	clrf	COUNTER
	bsf	PORTB,0
ENDIF175		
	clrf	INDEX
SysForLoop88		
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
	goto	SysForLoop88
SysDoLoop_S88		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E88
	incf	COUNTER,F
	goto	SysDoLoop_S88
SysDoLoop_E88		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	89
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	91
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF177
	clrf	COUNTER
	bsf	PORTB,0
ENDIF177		
	clrf	INDEX
SysForLoop89		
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
	goto	SysForLoop89
SysDoLoop_S89		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E89
	incf	COUNTER,F
	goto	SysDoLoop_S89
SysDoLoop_E89		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	90
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	92
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF179
	clrf	COUNTER
	bsf	PORTB,0
ENDIF179		
	clrf	INDEX
SysForLoop90		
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
	goto	SysForLoop90
SysDoLoop_S90		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E90
	incf	COUNTER,F
	goto	SysDoLoop_S90
SysDoLoop_E90		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	91
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	93
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF181
	clrf	COUNTER
	bsf	PORTB,0
ENDIF181		
	clrf	INDEX
SysForLoop91		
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
	goto	SysForLoop91
SysDoLoop_S91		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E91
	incf	COUNTER,F
	goto	SysDoLoop_S91
SysDoLoop_E91		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	92
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	94
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF183
	clrf	COUNTER
	bsf	PORTB,0
ENDIF183		
	clrf	INDEX
SysForLoop92		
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
	goto	SysForLoop92
SysDoLoop_S92		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E92
	incf	COUNTER,F
	goto	SysDoLoop_S92
SysDoLoop_E92		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	93
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	95
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF185
	clrf	COUNTER
	bsf	PORTB,0
ENDIF185		
	clrf	INDEX
SysForLoop93		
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
	goto	SysForLoop93
SysDoLoop_S93		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E93
	incf	COUNTER,F
	goto	SysDoLoop_S93
SysDoLoop_E93		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	94
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	96
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF187
	clrf	COUNTER
	bsf	PORTB,0
ENDIF187		
	clrf	INDEX
SysForLoop94		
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
	goto	SysForLoop94
SysDoLoop_S94		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E94
	incf	COUNTER,F
	goto	SysDoLoop_S94
SysDoLoop_E94		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	95
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	97
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF189
	clrf	COUNTER
	bsf	PORTB,0
ENDIF189		
	clrf	INDEX
SysForLoop95		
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
	goto	SysForLoop95
SysDoLoop_S95		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E95
	incf	COUNTER,F
	goto	SysDoLoop_S95
SysDoLoop_E95		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	96
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	98
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF191
	clrf	COUNTER
	bsf	PORTB,0
ENDIF191		
	clrf	INDEX
SysForLoop96		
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
	goto	SysForLoop96
SysDoLoop_S96		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E96
	incf	COUNTER,F
	goto	SysDoLoop_S96
SysDoLoop_E96		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	97
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	99
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF193
	clrf	COUNTER
	bsf	PORTB,0
ENDIF193		
	clrf	INDEX
SysForLoop97		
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
	goto	SysForLoop97
SysDoLoop_S97		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E97
	incf	COUNTER,F
	goto	SysDoLoop_S97
SysDoLoop_E97		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	98
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	incf	COUNTER,F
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
	movlw	100
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF195
	clrf	COUNTER
	bsf	PORTB,0
ENDIF195		
	clrf	INDEX
SysForLoop98		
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
	goto	SysForLoop98
SysDoLoop_S98		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E98
	incf	COUNTER,F
	goto	SysDoLoop_S98
SysDoLoop_E98		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	99
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	2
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
	movlw	101
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF197
	clrf	COUNTER
	bsf	PORTB,0
ENDIF197		
	clrf	INDEX
SysForLoop99		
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
	goto	SysForLoop99
SysDoLoop_S99		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E99
	incf	COUNTER,F
	goto	SysDoLoop_S99
SysDoLoop_E99		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	100
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	3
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
	movlw	102
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF199
	clrf	COUNTER
	bsf	PORTB,0
ENDIF199		
	clrf	INDEX
SysForLoop100		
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
	goto	SysForLoop100
SysDoLoop_S100		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E100
	incf	COUNTER,F
	goto	SysDoLoop_S100
SysDoLoop_E100		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	101
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	4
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
	movlw	103
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF201
	clrf	COUNTER
	bsf	PORTB,0
ENDIF201		
	clrf	INDEX
SysForLoop101		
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
	goto	SysForLoop101
SysDoLoop_S101		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E101
	incf	COUNTER,F
	goto	SysDoLoop_S101
SysDoLoop_E101		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	102
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	5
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
	movlw	104
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF203
	clrf	COUNTER
	bsf	PORTB,0
ENDIF203		
	clrf	INDEX
SysForLoop102		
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
	goto	SysForLoop102
SysDoLoop_S102		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E102
	incf	COUNTER,F
	goto	SysDoLoop_S102
SysDoLoop_E102		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	103
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	6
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
	movlw	105
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF205
	clrf	COUNTER
	bsf	PORTB,0
ENDIF205		
	clrf	INDEX
SysForLoop103		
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
	goto	SysForLoop103
SysDoLoop_S103		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E103
	incf	COUNTER,F
	goto	SysDoLoop_S103
SysDoLoop_E103		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	104
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	7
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
	movlw	106
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF207
	clrf	COUNTER
	bsf	PORTB,0
ENDIF207		
	clrf	INDEX
SysForLoop104		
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
	goto	SysForLoop104
SysDoLoop_S104		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E104
	incf	COUNTER,F
	goto	SysDoLoop_S104
SysDoLoop_E104		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	105
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	incf	COUNTER,F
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
	movlw	107
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF209
	clrf	COUNTER
	bsf	PORTB,0
ENDIF209		
	clrf	INDEX
SysForLoop105		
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
	goto	SysForLoop105
SysDoLoop_S105		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E105
	incf	COUNTER,F
	goto	SysDoLoop_S105
SysDoLoop_E105		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	106
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	108
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF211
	clrf	COUNTER
	bsf	PORTB,0
ENDIF211		
	clrf	INDEX
SysForLoop106		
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
	goto	SysForLoop106
SysDoLoop_S106		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E106
	incf	COUNTER,F
	goto	SysDoLoop_S106
SysDoLoop_E106		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	107
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	109
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF213
	clrf	COUNTER
	bsf	PORTB,0
ENDIF213		
	clrf	INDEX
SysForLoop107		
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
	goto	SysForLoop107
SysDoLoop_S107		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E107
	incf	COUNTER,F
	goto	SysDoLoop_S107
SysDoLoop_E107		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	108
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	110
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF215
	clrf	COUNTER
	bsf	PORTB,0
ENDIF215		
	clrf	INDEX
SysForLoop108		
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
	goto	SysForLoop108
SysDoLoop_S108		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E108
	incf	COUNTER,F
	goto	SysDoLoop_S108
SysDoLoop_E108		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	109
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	111
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF217
	clrf	COUNTER
	bsf	PORTB,0
ENDIF217		
	clrf	INDEX
SysForLoop109		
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
	goto	SysForLoop109
SysDoLoop_S109		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E109
	incf	COUNTER,F
	goto	SysDoLoop_S109
SysDoLoop_E109		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	110
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	112
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF219
	clrf	COUNTER
	bsf	PORTB,0
ENDIF219		
	clrf	INDEX
SysForLoop110		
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
	goto	SysForLoop110
SysDoLoop_S110		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E110
	incf	COUNTER,F
	goto	SysDoLoop_S110
SysDoLoop_E110		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	111
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	113
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF221
	clrf	COUNTER
	bsf	PORTB,0
ENDIF221		
	clrf	INDEX
SysForLoop111		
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
	goto	SysForLoop111
SysDoLoop_S111		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E111
	incf	COUNTER,F
	goto	SysDoLoop_S111
SysDoLoop_E111		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	112
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
