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
	movlw	114
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF223
	clrf	COUNTER
	bsf	PORTB,0
ENDIF223		
	clrf	INDEX
SysForLoop112		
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
	goto	SysForLoop112
SysDoLoop_S112		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E112
	incf	COUNTER,F
	goto	SysDoLoop_S112
SysDoLoop_E112		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	113
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	115
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF225
	clrf	COUNTER
	bsf	PORTB,0
ENDIF225		
	clrf	INDEX
SysForLoop113		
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
	goto	SysForLoop113
SysDoLoop_S113		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E113
	incf	COUNTER,F
	goto	SysDoLoop_S113
SysDoLoop_E113		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	114
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	116
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF227
	clrf	COUNTER
	bsf	PORTB,0
ENDIF227		
	clrf	INDEX
SysForLoop114		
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
	goto	SysForLoop114
SysDoLoop_S114		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E114
	incf	COUNTER,F
	goto	SysDoLoop_S114
SysDoLoop_E114		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	115
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	117
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF229
	clrf	COUNTER
	bsf	PORTB,0
ENDIF229		
	clrf	INDEX
SysForLoop115		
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
	goto	SysForLoop115
SysDoLoop_S115		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E115
	incf	COUNTER,F
	goto	SysDoLoop_S115
SysDoLoop_E115		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	116
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	118
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF231
	clrf	COUNTER
	bsf	PORTB,0
ENDIF231		
	clrf	INDEX
SysForLoop116		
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
	goto	SysForLoop116
SysDoLoop_S116		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E116
	incf	COUNTER,F
	goto	SysDoLoop_S116
SysDoLoop_E116		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	117
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	119
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF233
	clrf	COUNTER
	bsf	PORTB,0
ENDIF233		
	clrf	INDEX
SysForLoop117		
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
	goto	SysForLoop117
SysDoLoop_S117		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E117
	incf	COUNTER,F
	goto	SysDoLoop_S117
SysDoLoop_E117		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	118
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	120
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF235
	clrf	COUNTER
	bsf	PORTB,0
ENDIF235		
	clrf	INDEX
SysForLoop118		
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
	goto	SysForLoop118
SysDoLoop_S118		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E118
	incf	COUNTER,F
	goto	SysDoLoop_S118
SysDoLoop_E118		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	119
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	121
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF237
	clrf	COUNTER
	bsf	PORTB,0
ENDIF237		
	clrf	INDEX
SysForLoop119		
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
	goto	SysForLoop119
SysDoLoop_S119		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E119
	incf	COUNTER,F
	goto	SysDoLoop_S119
SysDoLoop_E119		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	120
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	122
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF239
	clrf	COUNTER
	bsf	PORTB,0
ENDIF239		
	clrf	INDEX
SysForLoop120		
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
	goto	SysForLoop120
SysDoLoop_S120		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E120
	incf	COUNTER,F
	goto	SysDoLoop_S120
SysDoLoop_E120		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	121
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	123
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF241
	clrf	COUNTER
	bsf	PORTB,0
ENDIF241		
	clrf	INDEX
SysForLoop121		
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
	goto	SysForLoop121
SysDoLoop_S121		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E121
	incf	COUNTER,F
	goto	SysDoLoop_S121
SysDoLoop_E121		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	122
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	124
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF243
	clrf	COUNTER
	bsf	PORTB,0
ENDIF243		
	clrf	INDEX
SysForLoop122		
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
	goto	SysForLoop122
SysDoLoop_S122		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E122
	incf	COUNTER,F
	goto	SysDoLoop_S122
SysDoLoop_E122		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	123
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	125
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF245
	clrf	COUNTER
	bsf	PORTB,0
ENDIF245		
	clrf	INDEX
SysForLoop123		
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
	goto	SysForLoop123
SysDoLoop_S123		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E123
	incf	COUNTER,F
	goto	SysDoLoop_S123
SysDoLoop_E123		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	124
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	126
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF247
	clrf	COUNTER
	bsf	PORTB,0
ENDIF247		
	clrf	INDEX
SysForLoop124		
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
	goto	SysForLoop124
SysDoLoop_S124		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E124
	incf	COUNTER,F
	goto	SysDoLoop_S124
SysDoLoop_E124		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	125
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	127
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF249
	clrf	COUNTER
	bsf	PORTB,0
ENDIF249		
	clrf	INDEX
SysForLoop125		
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
	goto	SysForLoop125
SysDoLoop_S125		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E125
	incf	COUNTER,F
	goto	SysDoLoop_S125
SysDoLoop_E125		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	126
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	128
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF251
	clrf	COUNTER
	bsf	PORTB,0
ENDIF251		
	clrf	INDEX
SysForLoop126		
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
	goto	SysForLoop126
SysDoLoop_S126		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E126
	incf	COUNTER,F
	goto	SysDoLoop_S126
SysDoLoop_E126		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	127
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	129
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF253
	clrf	COUNTER
	bsf	PORTB,0
ENDIF253		
	clrf	INDEX
SysForLoop127		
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
	goto	SysForLoop127
SysDoLoop_S127		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E127
	incf	COUNTER,F
	goto	SysDoLoop_S127
SysDoLoop_E127		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	128
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	130
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF255
	clrf	COUNTER
	bsf	PORTB,0
ENDIF255		
	clrf	INDEX
SysForLoop128		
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
	goto	SysForLoop128
SysDoLoop_S128		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E128
	incf	COUNTER,F
	goto	SysDoLoop_S128
SysDoLoop_E128		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	129
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	131
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF257
	clrf	COUNTER
	bsf	PORTB,0
ENDIF257		
	clrf	INDEX
SysForLoop129		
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
	goto	SysForLoop129
SysDoLoop_S129		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E129
	incf	COUNTER,F
	goto	SysDoLoop_S129
SysDoLoop_E129		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	130
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	132
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF259
	clrf	COUNTER
	bsf	PORTB,0
ENDIF259		
	clrf	INDEX
SysForLoop130		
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
	goto	SysForLoop130
SysDoLoop_S130		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E130
	incf	COUNTER,F
	goto	SysDoLoop_S130
SysDoLoop_E130		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	131
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	133
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF261
	clrf	COUNTER
	bsf	PORTB,0
ENDIF261		
	clrf	INDEX
SysForLoop131		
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
	goto	SysForLoop131
SysDoLoop_S131		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E131
	incf	COUNTER,F
	goto	SysDoLoop_S131
SysDoLoop_E131		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	132
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	134
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF263
	clrf	COUNTER
	bsf	PORTB,0
ENDIF263		
	clrf	INDEX
SysForLoop132		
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
	goto	SysForLoop132
SysDoLoop_S132		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E132
	incf	COUNTER,F
	goto	SysDoLoop_S132
SysDoLoop_E132		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	133
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	135
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF265
	clrf	COUNTER
	bsf	PORTB,0
ENDIF265		
	clrf	INDEX
SysForLoop133		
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
	goto	SysForLoop133
SysDoLoop_S133		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E133
	incf	COUNTER,F
	goto	SysDoLoop_S133
SysDoLoop_E133		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	134
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	136
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF267
	clrf	COUNTER
	bsf	PORTB,0
ENDIF267		
	clrf	INDEX
SysForLoop134		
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
	goto	SysForLoop134
SysDoLoop_S134		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E134
	incf	COUNTER,F
	goto	SysDoLoop_S134
SysDoLoop_E134		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	135
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	137
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF269
	clrf	COUNTER
	bsf	PORTB,0
ENDIF269		
	clrf	INDEX
SysForLoop135		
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
	goto	SysForLoop135
SysDoLoop_S135		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E135
	incf	COUNTER,F
	goto	SysDoLoop_S135
SysDoLoop_E135		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	136
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	138
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF271
	clrf	COUNTER
	bsf	PORTB,0
ENDIF271		
	clrf	INDEX
SysForLoop136		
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
	goto	SysForLoop136
SysDoLoop_S136		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E136
	incf	COUNTER,F
	goto	SysDoLoop_S136
SysDoLoop_E136		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	137
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	139
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF273
	clrf	COUNTER
	bsf	PORTB,0
ENDIF273		
	clrf	INDEX
SysForLoop137		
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
	goto	SysForLoop137
SysDoLoop_S137		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E137
	incf	COUNTER,F
	goto	SysDoLoop_S137
SysDoLoop_E137		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	138
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	140
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF275
	clrf	COUNTER
	bsf	PORTB,0
ENDIF275		
	clrf	INDEX
SysForLoop138		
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
	goto	SysForLoop138
SysDoLoop_S138		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E138
	incf	COUNTER,F
	goto	SysDoLoop_S138
SysDoLoop_E138		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	139
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	141
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF277
	clrf	COUNTER
	bsf	PORTB,0
ENDIF277		
	clrf	INDEX
SysForLoop139		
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
	goto	SysForLoop139
SysDoLoop_S139		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E139
	incf	COUNTER,F
	goto	SysDoLoop_S139
SysDoLoop_E139		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	140
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	142
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF279
	clrf	COUNTER
	bsf	PORTB,0
ENDIF279		
	clrf	INDEX
SysForLoop140		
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
	goto	SysForLoop140
SysDoLoop_S140		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E140
	incf	COUNTER,F
	goto	SysDoLoop_S140
SysDoLoop_E140		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	141
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	143
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF281
	clrf	COUNTER
	bsf	PORTB,0
ENDIF281		
	clrf	INDEX
SysForLoop141		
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
	goto	SysForLoop141
SysDoLoop_S141		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E141
	incf	COUNTER,F
	goto	SysDoLoop_S141
SysDoLoop_E141		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	142
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	144
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF283
	clrf	COUNTER
	bsf	PORTB,0
ENDIF283		
	clrf	INDEX
SysForLoop142		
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
	goto	SysForLoop142
SysDoLoop_S142		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E142
	incf	COUNTER,F
	goto	SysDoLoop_S142
SysDoLoop_E142		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	143
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	145
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF285
	clrf	COUNTER
	bsf	PORTB,0
ENDIF285		
	clrf	INDEX
SysForLoop143		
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
	goto	SysForLoop143
SysDoLoop_S143		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E143
	incf	COUNTER,F
	goto	SysDoLoop_S143
SysDoLoop_E143		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	144
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	146
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF287
	clrf	COUNTER
	bsf	PORTB,0
ENDIF287		
	clrf	INDEX
SysForLoop144		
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
	goto	SysForLoop144
SysDoLoop_S144		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E144
	incf	COUNTER,F
	goto	SysDoLoop_S144
SysDoLoop_E144		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	145
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	147
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF289
	clrf	COUNTER
	bsf	PORTB,0
ENDIF289		
	clrf	INDEX
SysForLoop145		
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
	goto	SysForLoop145
SysDoLoop_S145		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E145
	incf	COUNTER,F
	goto	SysDoLoop_S145
SysDoLoop_E145		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	146
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	148
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF291
	clrf	COUNTER
	bsf	PORTB,0
ENDIF291		
	clrf	INDEX
SysForLoop146		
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
	goto	SysForLoop146
SysDoLoop_S146		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E146
	incf	COUNTER,F
	goto	SysDoLoop_S146
SysDoLoop_E146		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	147
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	149
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF293
	clrf	COUNTER
	bsf	PORTB,0
ENDIF293		
	clrf	INDEX
SysForLoop147		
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
	goto	SysForLoop147
SysDoLoop_S147		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E147
	incf	COUNTER,F
	goto	SysDoLoop_S147
SysDoLoop_E147		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	148
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	150
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF295
	clrf	COUNTER
	bsf	PORTB,0
ENDIF295		
	clrf	INDEX
SysForLoop148		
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
	goto	SysForLoop148
SysDoLoop_S148		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E148
	incf	COUNTER,F
	goto	SysDoLoop_S148
SysDoLoop_E148		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	149
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	151
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF297
	clrf	COUNTER
	bsf	PORTB,0
ENDIF297		
	clrf	INDEX
SysForLoop149		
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
	goto	SysForLoop149
SysDoLoop_S149		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E149
	incf	COUNTER,F
	goto	SysDoLoop_S149
SysDoLoop_E149		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	150
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	152
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF299
	clrf	COUNTER
	bsf	PORTB,0
ENDIF299		
	clrf	INDEX
SysForLoop150		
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
	goto	SysForLoop150
SysDoLoop_S150		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E150
	incf	COUNTER,F
	goto	SysDoLoop_S150
SysDoLoop_E150		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	151
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	153
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF301
	clrf	COUNTER
	bsf	PORTB,0
ENDIF301		
	clrf	INDEX
SysForLoop151		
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
	goto	SysForLoop151
SysDoLoop_S151		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E151
	incf	COUNTER,F
	goto	SysDoLoop_S151
SysDoLoop_E151		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	152
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	154
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF303
	clrf	COUNTER
	bsf	PORTB,0
ENDIF303		
	clrf	INDEX
SysForLoop152		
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
	goto	SysForLoop152
SysDoLoop_S152		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E152
	incf	COUNTER,F
	goto	SysDoLoop_S152
SysDoLoop_E152		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	153
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	155
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF305
	clrf	COUNTER
	bsf	PORTB,0
ENDIF305		
	clrf	INDEX
SysForLoop153		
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
	goto	SysForLoop153
SysDoLoop_S153		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E153
	incf	COUNTER,F
	goto	SysDoLoop_S153
SysDoLoop_E153		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	154
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	156
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF307
	clrf	COUNTER
	bsf	PORTB,0
ENDIF307		
	clrf	INDEX
SysForLoop154		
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
	goto	SysForLoop154
SysDoLoop_S154		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E154
	incf	COUNTER,F
	goto	SysDoLoop_S154
SysDoLoop_E154		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	155
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	157
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF309
	clrf	COUNTER
	bsf	PORTB,0
ENDIF309		
	clrf	INDEX
SysForLoop155		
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
	goto	SysForLoop155
SysDoLoop_S155		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E155
	incf	COUNTER,F
	goto	SysDoLoop_S155
SysDoLoop_E155		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	156
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	158
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF311
	clrf	COUNTER
	bsf	PORTB,0
ENDIF311		
	clrf	INDEX
SysForLoop156		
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
	goto	SysForLoop156
SysDoLoop_S156		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E156
	incf	COUNTER,F
	goto	SysDoLoop_S156
SysDoLoop_E156		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	157
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	159
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF313
	clrf	COUNTER
	bsf	PORTB,0
ENDIF313		
	clrf	INDEX
SysForLoop157		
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
	goto	SysForLoop157
SysDoLoop_S157		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E157
	incf	COUNTER,F
	goto	SysDoLoop_S157
SysDoLoop_E157		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	158
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	160
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF315
	clrf	COUNTER
	bsf	PORTB,0
ENDIF315		
	clrf	INDEX
SysForLoop158		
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
	goto	SysForLoop158
SysDoLoop_S158		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E158
	incf	COUNTER,F
	goto	SysDoLoop_S158
SysDoLoop_E158		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	159
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	161
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF317
	clrf	COUNTER
	bsf	PORTB,0
ENDIF317		
	clrf	INDEX
SysForLoop159		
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
	goto	SysForLoop159
SysDoLoop_S159		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E159
	incf	COUNTER,F
	goto	SysDoLoop_S159
SysDoLoop_E159		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	160
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	162
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF319
	clrf	COUNTER
	bsf	PORTB,0
ENDIF319		
	clrf	INDEX
SysForLoop160		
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
	goto	SysForLoop160
SysDoLoop_S160		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E160
	incf	COUNTER,F
	goto	SysDoLoop_S160
SysDoLoop_E160		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	161
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	163
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF321
	clrf	COUNTER
	bsf	PORTB,0
ENDIF321		
	clrf	INDEX
SysForLoop161		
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
	goto	SysForLoop161
SysDoLoop_S161		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E161
	incf	COUNTER,F
	goto	SysDoLoop_S161
SysDoLoop_E161		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	162
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	164
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF323
	clrf	COUNTER
	bsf	PORTB,0
ENDIF323		
	clrf	INDEX
SysForLoop162		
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
	goto	SysForLoop162
SysDoLoop_S162		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E162
	incf	COUNTER,F
	goto	SysDoLoop_S162
SysDoLoop_E162		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	163
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	165
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF325
	clrf	COUNTER
	bsf	PORTB,0
ENDIF325		
	clrf	INDEX
SysForLoop163		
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
	goto	SysForLoop163
SysDoLoop_S163		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E163
	incf	COUNTER,F
	goto	SysDoLoop_S163
SysDoLoop_E163		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	164
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	166
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF327
	clrf	COUNTER
	bsf	PORTB,0
ENDIF327		
	clrf	INDEX
SysForLoop164		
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
	goto	SysForLoop164
SysDoLoop_S164		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E164
	incf	COUNTER,F
	goto	SysDoLoop_S164
SysDoLoop_E164		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	165
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	167
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF329
	clrf	COUNTER
	bsf	PORTB,0
ENDIF329		
	clrf	INDEX
SysForLoop165		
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
	goto	SysForLoop165
SysDoLoop_S165		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E165
	incf	COUNTER,F
	goto	SysDoLoop_S165
SysDoLoop_E165		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	166
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	168
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF331
	clrf	COUNTER
	bsf	PORTB,0
ENDIF331		
	clrf	INDEX
SysForLoop166		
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
	goto	SysForLoop166
SysDoLoop_S166		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E166
	incf	COUNTER,F
	goto	SysDoLoop_S166
SysDoLoop_E166		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	167
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	169
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF333
	clrf	COUNTER
	bsf	PORTB,0
ENDIF333		
	clrf	INDEX
SysForLoop167		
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
	goto	SysForLoop167
SysDoLoop_S167		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E167
	incf	COUNTER,F
	goto	SysDoLoop_S167
SysDoLoop_E167		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	168
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	170
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF335
	clrf	COUNTER
	bsf	PORTB,0
ENDIF335		
	clrf	INDEX
SysForLoop168		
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
	goto	SysForLoop168
SysDoLoop_S168		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E168
	incf	COUNTER,F
	goto	SysDoLoop_S168
SysDoLoop_E168		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	169
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	171
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF337
	clrf	COUNTER
	bsf	PORTB,0
ENDIF337		
	clrf	INDEX
SysForLoop169		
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
	goto	SysForLoop169
SysDoLoop_S169		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E169
	incf	COUNTER,F
	goto	SysDoLoop_S169
SysDoLoop_E169		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	170
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	172
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF339
	clrf	COUNTER
	bsf	PORTB,0
ENDIF339		
	clrf	INDEX
SysForLoop170		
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
	goto	SysForLoop170
SysDoLoop_S170		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E170
	incf	COUNTER,F
	goto	SysDoLoop_S170
SysDoLoop_E170		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	171
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	173
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF341
	clrf	COUNTER
	bsf	PORTB,0
ENDIF341		
	clrf	INDEX
SysForLoop171		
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
	goto	SysForLoop171
SysDoLoop_S171		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E171
	incf	COUNTER,F
	goto	SysDoLoop_S171
SysDoLoop_E171		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	172
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	174
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF343
	clrf	COUNTER
	bsf	PORTB,0
ENDIF343		
	clrf	INDEX
SysForLoop172		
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
	goto	SysForLoop172
SysDoLoop_S172		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E172
	incf	COUNTER,F
	goto	SysDoLoop_S172
SysDoLoop_E172		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	173
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	175
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF345
	clrf	COUNTER
	bsf	PORTB,0
ENDIF345		
	clrf	INDEX
SysForLoop173		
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
	goto	SysForLoop173
SysDoLoop_S173		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E173
	incf	COUNTER,F
	goto	SysDoLoop_S173
SysDoLoop_E173		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	174
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	176
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF347
	clrf	COUNTER
	bsf	PORTB,0
ENDIF347		
	clrf	INDEX
SysForLoop174		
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
	goto	SysForLoop174
SysDoLoop_S174		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E174
	incf	COUNTER,F
	goto	SysDoLoop_S174
SysDoLoop_E174		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	175
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	177
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF349
	clrf	COUNTER
	bsf	PORTB,0
ENDIF349		
	clrf	INDEX
SysForLoop175		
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
	goto	SysForLoop175
SysDoLoop_S175		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E175
	incf	COUNTER,F
	goto	SysDoLoop_S175
SysDoLoop_E175		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	176
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	178
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF351
	clrf	COUNTER
	bsf	PORTB,0
ENDIF351		
	clrf	INDEX
SysForLoop176		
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
	goto	SysForLoop176
SysDoLoop_S176		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E176
	incf	COUNTER,F
	goto	SysDoLoop_S176
SysDoLoop_E176		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	177
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	179
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF353
	clrf	COUNTER
	bsf	PORTB,0
ENDIF353		
	clrf	INDEX
SysForLoop177		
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
	goto	SysForLoop177
SysDoLoop_S177		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E177
	incf	COUNTER,F
	goto	SysDoLoop_S177
SysDoLoop_E177		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	178
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	180
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF355
	clrf	COUNTER
	bsf	PORTB,0
ENDIF355		
	clrf	INDEX
SysForLoop178		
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
	goto	SysForLoop178
SysDoLoop_S178		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E178
	incf	COUNTER,F
	goto	SysDoLoop_S178
SysDoLoop_E178		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	179
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	181
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF357
	clrf	COUNTER
	bsf	PORTB,0
ENDIF357		
	clrf	INDEX
SysForLoop179		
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
	goto	SysForLoop179
SysDoLoop_S179		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E179
	incf	COUNTER,F
	goto	SysDoLoop_S179
SysDoLoop_E179		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	180
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	182
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF359
	clrf	COUNTER
	bsf	PORTB,0
ENDIF359		
	clrf	INDEX
SysForLoop180		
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
	goto	SysForLoop180
SysDoLoop_S180		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E180
	incf	COUNTER,F
	goto	SysDoLoop_S180
SysDoLoop_E180		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	181
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	183
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF361
	clrf	COUNTER
	bsf	PORTB,0
ENDIF361		
	clrf	INDEX
SysForLoop181		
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
	goto	SysForLoop181
SysDoLoop_S181		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E181
	incf	COUNTER,F
	goto	SysDoLoop_S181
SysDoLoop_E181		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	182
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	184
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF363
	clrf	COUNTER
	bsf	PORTB,0
ENDIF363		
	clrf	INDEX
SysForLoop182		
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
	goto	SysForLoop182
SysDoLoop_S182		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E182
	incf	COUNTER,F
	goto	SysDoLoop_S182
SysDoLoop_E182		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	183
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	185
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF365
	clrf	COUNTER
	bsf	PORTB,0
ENDIF365		
	clrf	INDEX
SysForLoop183		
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
	goto	SysForLoop183
SysDoLoop_S183		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E183
	incf	COUNTER,F
	goto	SysDoLoop_S183
SysDoLoop_E183		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	184
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	186
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF367
	clrf	COUNTER
	bsf	PORTB,0
ENDIF367		
	clrf	INDEX
SysForLoop184		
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
	goto	SysForLoop184
SysDoLoop_S184		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E184
	incf	COUNTER,F
	goto	SysDoLoop_S184
SysDoLoop_E184		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	185
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	187
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF369
	clrf	COUNTER
	bsf	PORTB,0
ENDIF369		
	clrf	INDEX
SysForLoop185		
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
	goto	SysForLoop185
SysDoLoop_S185		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E185
	incf	COUNTER,F
	goto	SysDoLoop_S185
SysDoLoop_E185		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	186
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	188
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF371
	clrf	COUNTER
	bsf	PORTB,0
ENDIF371		
	clrf	INDEX
SysForLoop186		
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
	goto	SysForLoop186
SysDoLoop_S186		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E186
	incf	COUNTER,F
	goto	SysDoLoop_S186
SysDoLoop_E186		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	187
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	189
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF373
	clrf	COUNTER
	bsf	PORTB,0
ENDIF373		
	clrf	INDEX
SysForLoop187		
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
	goto	SysForLoop187
SysDoLoop_S187		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E187
	incf	COUNTER,F
	goto	SysDoLoop_S187
SysDoLoop_E187		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	188
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	190
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF375
	clrf	COUNTER
	bsf	PORTB,0
ENDIF375		
	clrf	INDEX
SysForLoop188		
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
	goto	SysForLoop188
SysDoLoop_S188		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E188
	incf	COUNTER,F
	goto	SysDoLoop_S188
SysDoLoop_E188		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	189
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	191
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF377
	clrf	COUNTER
	bsf	PORTB,0
ENDIF377		
	clrf	INDEX
SysForLoop189		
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
	goto	SysForLoop189
SysDoLoop_S189		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E189
	incf	COUNTER,F
	goto	SysDoLoop_S189
SysDoLoop_E189		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	190
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	192
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF379
	clrf	COUNTER
	bsf	PORTB,0
ENDIF379		
	clrf	INDEX
SysForLoop190		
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
	goto	SysForLoop190
SysDoLoop_S190		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E190
	incf	COUNTER,F
	goto	SysDoLoop_S190
SysDoLoop_E190		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	191
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	193
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF381
	clrf	COUNTER
	bsf	PORTB,0
ENDIF381		
	clrf	INDEX
SysForLoop191		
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
	goto	SysForLoop191
SysDoLoop_S191		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E191
	incf	COUNTER,F
	goto	SysDoLoop_S191
SysDoLoop_E191		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	192
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	194
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF383
	clrf	COUNTER
	bsf	PORTB,0
ENDIF383		
	clrf	INDEX
SysForLoop192		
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
	goto	SysForLoop192
SysDoLoop_S192		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E192
	incf	COUNTER,F
	goto	SysDoLoop_S192
SysDoLoop_E192		
	movlw	4
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	193
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	195
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF385
	clrf	COUNTER
	bsf	PORTB,0
ENDIF385		
	clrf	INDEX
SysForLoop193		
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
	goto	SysForLoop193
SysDoLoop_S193		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E193
	incf	COUNTER,F
	goto	SysDoLoop_S193
SysDoLoop_E193		
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	194
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	196
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF387
	clrf	COUNTER
	bsf	PORTB,0
ENDIF387		
	clrf	INDEX
SysForLoop194		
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
	goto	SysForLoop194
SysDoLoop_S194		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E194
	incf	COUNTER,F
	goto	SysDoLoop_S194
SysDoLoop_E194		
	movlw	6
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	195
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	197
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF389
	clrf	COUNTER
	bsf	PORTB,0
ENDIF389		
	clrf	INDEX
SysForLoop195		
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
	goto	SysForLoop195
SysDoLoop_S195		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E195
	incf	COUNTER,F
	goto	SysDoLoop_S195
SysDoLoop_E195		
	movlw	7
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	196
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	198
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF391
	clrf	COUNTER
	bsf	PORTB,0
ENDIF391		
	clrf	INDEX
SysForLoop196		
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
	goto	SysForLoop196
SysDoLoop_S196		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E196
	incf	COUNTER,F
	goto	SysDoLoop_S196
SysDoLoop_E196		
	movlw	8
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	197
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	199
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF393
	clrf	COUNTER
	bsf	PORTB,0
ENDIF393		
	clrf	INDEX
SysForLoop197		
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
	goto	SysForLoop197
SysDoLoop_S197		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E197
	incf	COUNTER,F
	goto	SysDoLoop_S197
SysDoLoop_E197		
	movlw	9
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	198
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	200
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF395
	clrf	COUNTER
	bsf	PORTB,0
ENDIF395		
	clrf	INDEX
SysForLoop198		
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
	goto	SysForLoop198
SysDoLoop_S198		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E198
	incf	COUNTER,F
	goto	SysDoLoop_S198
SysDoLoop_E198		
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	199
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	201
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF397
	clrf	COUNTER
	bsf	PORTB,0
ENDIF397		
	clrf	INDEX
SysForLoop199		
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
	goto	SysForLoop199
SysDoLoop_S199		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E199
	incf	COUNTER,F
	goto	SysDoLoop_S199
SysDoLoop_E199		
	movlw	2
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	200
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	2
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF399
	clrf	COUNTER
	bsf	PORTB,0
ENDIF399		
	clrf	INDEX
SysForLoop200		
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
	goto	SysForLoop200
SysDoLoop_S200		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E200
	incf	COUNTER,F
	goto	SysDoLoop_S200
SysDoLoop_E200		
	movlw	3
	movwf	SysWaitTempMS
	call	Delay_MS
	movf	COUNTER,W
	movwf	AMOUNT
	movlw	1
	movwf	EXTRA
	call	ADDTOTAL 
	movf	AMOUNT,W
	movwf	COUNTER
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
	movlw	3
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF401
	clrf	COUNTER
	bsf	PORTB,0
ENDIF401		
	clrf	INDEX
SysForLoop201		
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
	goto	SysForLoop201
SysDoLoop_S201		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E201
	incf	COUNTER,F
	goto	SysDoLoop_S201
SysDoLoop_E201		
	movlw	4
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
SysReadString201		
	call	StringLookup201
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString201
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
	movlw	4
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF403
	clrf	COUNTER
	bsf	PORTB,0
ENDIF403		
	clrf	INDEX
SysForLoop202		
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
	goto	SysForLoop202
SysDoLoop_S202		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E202
	incf	COUNTER,F
	goto	SysDoLoop_S202
SysDoLoop_E202		
	movlw	5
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
SysReadString202		
	call	StringLookup202
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString202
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
	movlw	5
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF405
	clrf	COUNTER
	bsf	PORTB,0
ENDIF405		
	clrf	INDEX
SysForLoop203		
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
	goto	SysForLoop203
SysDoLoop_S203		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E203
	incf	COUNTER,F
	goto	SysDoLoop_S203
SysDoLoop_E203		
	movlw	6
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
SysReadString203		
	call	StringLookup203
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString203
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
	movlw	6
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF407
	clrf	COUNTER
	bsf	PORTB,0
ENDIF407		
	clrf	INDEX
SysForLoop204		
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
	goto	SysForLoop204
SysDoLoop_S204		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E204
	incf	COUNTER,F
	goto	SysDoLoop_S204
SysDoLoop_E204		
	movlw	7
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
SysReadString204		
	call	StringLookup204
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString204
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
	movlw	7
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF409
	clrf	COUNTER
	bsf	PORTB,0
ENDIF409		
	clrf	INDEX
SysForLoop205		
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
	goto	SysForLoop205
SysDoLoop_S205		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E205
	incf	COUNTER,F
	goto	SysDoLoop_S205
SysDoLoop_E205		
	movlw	8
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
SysReadString205		
	call	StringLookup205
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString205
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
	movlw	8
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF411
	clrf	COUNTER
	bsf	PORTB,0
ENDIF411		
	clrf	INDEX
SysForLoop206		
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
	goto	SysForLoop206
SysDoLoop_S206		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E206
	incf	COUNTER,F
	goto	SysDoLoop_S206
SysDoLoop_E206		
	movlw	9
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
SysReadString206		
	call	StringLookup206
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString206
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
	movlw	9
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF413
	clrf	COUNTER
	bsf	PORTB,0
ENDIF413		
	clrf	INDEX
SysForLoop207		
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
	goto	SysForLoop207
SysDoLoop_S207		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E207
	incf	COUNTER,F
	goto	SysDoLoop_S207
SysDoLoop_E207		
	movlw	1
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
SysReadString207		
	call	StringLookup207
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString207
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
	movlw	10
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF415
	clrf	COUNTER
	bsf	PORTB,0
ENDIF415		
	clrf	INDEX
SysForLoop208		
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
	goto	SysForLoop208
SysDoLoop_S208		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E208
	incf	COUNTER,F
	goto	SysDoLoop_S208
SysDoLoop_E208		
	movlw	2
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
SysReadString208		
	call	StringLookup208
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString208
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
	movlw	11
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF417
	clrf	COUNTER
	bsf	PORTB,0
ENDIF417		
	clrf	INDEX
SysForLoop209		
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
	goto	SysForLoop209
SysDoLoop_S209		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E209
	incf	COUNTER,F
	goto	SysDoLoop_S209
SysDoLoop_E209		
	movlw	3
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
SysReadString209		
	call	StringLookup209
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString209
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
	movlw	12
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF419
	clrf	COUNTER
	bsf	PORTB,0
ENDIF419		
	clrf	INDEX
SysForLoop210		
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
	goto	SysForLoop210
SysDoLoop_S210		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E210
	incf	COUNTER,F
	goto	SysDoLoop_S210
SysDoLoop_E210		
	movlw	4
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
SysReadString210		
	call	StringLookup210
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString210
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
	movlw	13
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF421
	clrf	COUNTER
	bsf	PORTB,0
ENDIF421		
	clrf	INDEX
SysForLoop211		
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
	goto	SysForLoop211
SysDoLoop_S211		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E211
	incf	COUNTER,F
	goto	SysDoLoop_S211
SysDoLoop_E211		
	movlw	5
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
SysReadString211		
	call	StringLookup211
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString211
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
	movlw	14
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF423
	clrf	COUNTER
	bsf	PORTB,0
ENDIF423		
	clrf	INDEX
SysForLoop212		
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
	goto	SysForLoop212
SysDoLoop_S212		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E212
	incf	COUNTER,F
	goto	SysDoLoop_S212
SysDoLoop_E212		
	movlw	6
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
SysReadString212		
	call	StringLookup212
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString212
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
	movlw	15
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF425
	clrf	COUNTER
	bsf	PORTB,0
ENDIF425		
	clrf	INDEX
SysForLoop213		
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
	goto	SysForLoop213
SysDoLoop_S213		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E213
	incf	COUNTER,F
	goto	SysDoLoop_S213
SysDoLoop_E213		
	movlw	7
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
SysReadString213		
	call	StringLookup213
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString213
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
	movlw	16
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF427
	clrf	COUNTER
	bsf	PORTB,0
ENDIF427		
	clrf	INDEX
SysForLoop214		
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
	goto	SysForLoop214
SysDoLoop_S214		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E214
	incf	COUNTER,F
	goto	SysDoLoop_S214
SysDoLoop_E214		
	movlw	8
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
SysReadString214		
	call	StringLookup214
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString214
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
	movlw	17
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF429
	clrf	COUNTER
	bsf	PORTB,0
ENDIF429		
	clrf	INDEX
SysForLoop215		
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
	goto	SysForLoop215
SysDoLoop_S215		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E215
	incf	COUNTER,F
	goto	SysDoLoop_S215
SysDoLoop_E215		
	movlw	9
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
SysReadString215		
	call	StringLookup215
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString215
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
	movlw	18
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF431
	clrf	COUNTER
	bsf	PORTB,0
ENDIF431		
	clrf	INDEX
SysForLoop216		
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
	goto	SysForLoop216
SysDoLoop_S216		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E216
	incf	COUNTER,F
	goto	SysDoLoop_S216
SysDoLoop_E216		
	movlw	1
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
SysReadString216		
	call	StringLookup216
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString216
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
	movlw	19
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF433
	clrf	COUNTER
	bsf	PORTB,0
ENDIF433		
	clrf	INDEX
SysForLoop217		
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
	goto	SysForLoop217
SysDoLoop_S217		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E217
	incf	COUNTER,F
	goto	SysDoLoop_S217
SysDoLoop_E217		
	movlw	2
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
SysReadString217		
	call	StringLookup217
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString217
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
	movlw	20
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF435
	clrf	COUNTER
	bsf	PORTB,0
ENDIF435		
	clrf	INDEX
SysForLoop218		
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
	goto	SysForLoop218
SysDoLoop_S218		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E218
	incf	COUNTER,F
	goto	SysDoLoop_S218
SysDoLoop_E218		
	movlw	3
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
SysReadString218		
	call	StringLookup218
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString218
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
	movlw	21
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF437
	clrf	COUNTER
	bsf	PORTB,0
ENDIF437		
	clrf	INDEX
SysForLoop219		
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
	goto	SysForLoop219
SysDoLoop_S219		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E219
	incf	COUNTER,F
	goto	SysDoLoop_S219
SysDoLoop_E219		
	movlw	4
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
SysReadString219		
	call	StringLookup219
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString219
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
	movlw	22
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF439
	clrf	COUNTER
	bsf	PORTB,0
ENDIF439		
	clrf	INDEX
SysForLoop220		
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
	goto	SysForLoop220
SysDoLoop_S220		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E220
	incf	COUNTER,F
	goto	SysDoLoop_S220
SysDoLoop_E220		
	movlw	5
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
SysReadString220		
	call	StringLookup220
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString220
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
	movlw	23
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF441
	clrf	COUNTER
	bsf	PORTB,0
ENDIF441		
	clrf	INDEX
SysForLoop221		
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
	goto	SysForLoop221
SysDoLoop_S221		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E221
	incf	COUNTER,F
	goto	SysDoLoop_S221
SysDoLoop_E221		
	movlw	6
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
SysReadString221		
	call	StringLookup221
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString221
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
	movlw	24
	movwf	SysIFTemp
	movf	COUNTER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF443
	clrf	COUNTER
	bsf	PORTB,0
ENDIF443		
	clrf	INDEX
SysForLoop222		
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
	goto	SysForLoop222
SysDoLoop_S222		
	movlw	3
	subwf	COUNTER,W
	btfsc	STATUS, C
	goto	SysDoLoop_E222
	incf	COUNTER,F
	goto	SysDoLoop_S222
SysDoLoop_E222		
	movlw	7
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
SysReadString222		
	call	StringLookup222
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString222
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
