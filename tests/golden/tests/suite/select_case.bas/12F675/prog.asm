;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=12F675, r=DEC
#include <p12f675.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
BIG	equ	32
CALLS	equ	33
INNER	equ	34
K	equ	35
KINDS	equ	36
N	equ	37
NEXTONE	equ	38
NONE	equ	39
ODDS	equ	40
OTHER	equ	41
PICKED	equ	42
RANGE	equ	43
SMALL	equ	44
SysArrayTemp1	equ	45
SYSCALCTEMPA	equ	46
SYSCALCTEMPA_H	equ	47
SYSCALCTEMPB	equ	48
SYSCALCTEMPB_H	equ	49
SYSCALCTEMPX	equ	50
SYSCALCTEMPX_H	equ	51
SYSDIVLOOP	equ	52
SYSDIVMULTA	equ	53
SYSDIVMULTA_H	equ	54
SYSDIVMULTB	equ	55
SYSDIVMULTB_H	equ	56
SYSDIVMULTX	equ	57
SYSDIVMULTX_H	equ	58
SysIFTemp	equ	59
SYSSELECT2	equ	60
SYSSELECT4	equ	61
SYSSELECT5	equ	62
SYSSELECT7	equ	63
SysTemp1	equ	64
SysTemp1_H	equ	65
SysTemp2	equ	66
WIDE	equ	67
WV	equ	68
WV_H	equ	69
ZERO	equ	70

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
	call	0x3FF
	banksel	OSCCAL
	movwf	OSCCAL
	movlw	7
	banksel	CMCON
	movwf	CMCON
	banksel	ANSEL
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
	clrf	ZERO
	clrf	ODDS
	clrf	RANGE
	clrf	BIG
	clrf	SMALL
	clrf	OTHER
	movlw	251
	movwf	K
SysForLoop1		
	movlw	5
	addwf	K,F
	movlw	0
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF1
	incf	ZERO,F
	goto	SysSelectEnd1
ENDIF1		
	movlw	1
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	3
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	5
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	7
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	goto	SysCase1_1Next
SysCase1_1		
	incf	ODDS,F
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	10
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF6
	movlw	20
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase1_2
ENDIF6		
	goto	SysCase1_2Next
SysCase1_2		
	incf	RANGE,F
	goto	SysSelectEnd1
SysCase1_2Next		
	movlw	200
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF7
	incf	BIG,F
	goto	SysSelectEnd1
ENDIF7		
	movlw	30
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	ENDIF8
	incf	SMALL,F
	goto	SysSelectEnd1
ENDIF8		
	incf	OTHER,F
SysSelectEnd1		
	movlw	255
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
	clrf	CALLS
	clrf	PICKED
	clrf	N
SysForLoop2		
	incf	N,F
	call	FN_NEXTONE
	movf	NEXTONE,W
	movwf	SYSSELECT2
	movlw	1
	subwf	SYSSELECT2,W
	btfss	STATUS, Z
	goto	ENDIF10
	incf	PICKED,F
	goto	SysSelectEnd2
ENDIF10		
	movlw	2
	subwf	SYSSELECT2,W
	btfss	STATUS, Z
	goto	ENDIF11
	movlw	2
	addwf	PICKED,F
	goto	SysSelectEnd2
ENDIF11		
	movlw	3
	subwf	SYSSELECT2,W
	btfsc	STATUS, Z
	goto	SysCase2_1
	movlw	4
	subwf	SYSSELECT2,W
	btfsc	STATUS, Z
	goto	SysCase2_1
	goto	SysCase2_1Next
SysCase2_1		
	movlw	10
	addwf	PICKED,F
SysCase2_1Next		
SysSelectEnd2		
	movlw	4
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop2
	movlw	4
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	92
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	9
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	93
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	4
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	94
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	clrf	WIDE
	clrf	INNER
	movlw	255
	movwf	N
SysForLoop3		
	incf	N,F
	movf	N,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movlw	100
	addwf	SysTemp1,W
	movwf	WV
	clrf	WV_H
	btfsc	STATUS,C
	incf	WV_H,F
	movf	SysTemp1_H,W
	addwf	WV_H,F
	movf	WV,W
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF15
	incf	WIDE,F
	movlw	92
	movwf	SysTemp1
	movf	N,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SYSSELECT4
	movlw	4
	subwf	SYSSELECT4,W
	btfss	STATUS, Z
	goto	ENDIF27
	incf	INNER,F
	goto	SysSelectEnd4
ENDIF27		
	movlw	100
	addwf	INNER,F
SysSelectEnd4		
	goto	SysSelectEnd3
ENDIF15		
	movf	WV,W
	movwf	SYSCALCTEMPA_H
	movf	WV_H,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF16
	movf	WV,W
	movwf	SYSCALCTEMPA_H
	movf	WV_H,W
	movwf	SYSCALCTEMPA
	movlw	255
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysCase3_1
ENDIF16		
	goto	SysCase3_1Next
SysCase3_1		
	movlw	10
	addwf	WIDE,F
	movlw	1
	subwf	N,W
	btfss	STATUS, Z
	goto	ENDIF17
	movlw	92
	movwf	SysTemp1
	movf	N,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	1
	addwf	SysArrayTemp1,W
	movwf	SYSSELECT5
	movlw	10
	subwf	SYSSELECT5,W
	btfsc	STATUS, C
	goto	ENDIF29
	movlw	50
	addwf	INNER,F
	goto	SysSelectEnd5
ENDIF29		
	movlw	10
	subwf	SYSSELECT5,W
	btfss	STATUS, Z
	goto	ENDIF30
	movlw	20
	addwf	INNER,F
ENDIF30		
SysSelectEnd5		
ENDIF17		
	goto	SysSelectEnd3
SysCase3_1Next		
	movf	WV,W
	movwf	SYSCALCTEMPA_H
	movf	WV_H,W
	movwf	SYSCALCTEMPA
	movlw	188
	movwf	SYSCALCTEMPB_H
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysCase3_2
	movf	WV,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysCase3_2
	goto	SysCase3_2Next
SysCase3_2		
	movlw	120
	addwf	WIDE,F
SysCase3_2Next		
SysSelectEnd3		
	movlw	2
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop3
	clrf	NONE
	movlw	7
	subwf	ZERO,W
	btfsc	STATUS, Z
	goto	SysCase6_1
	movlw	8
	subwf	ZERO,W
	btfsc	STATUS, Z
	goto	SysCase6_1
	goto	SysCase6_1Next
SysCase6_1		
	movlw	1
	movwf	NONE
	goto	SysSelectEnd6
SysCase6_1Next		
	movlw	1
	movwf	SysIFTemp
	movf	ZERO,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF23
	movlw	2
	movwf	NONE
ENDIF23		
SysSelectEnd6		
	clrf	KINDS
	movf	RANGE,W
	addwf	ODDS,W
	movwf	SYSSELECT7
	movf	SYSSELECT7,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	call	SYSCOMPEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF24
	movlw	3
	movwf	KINDS
	goto	SysSelectEnd7
ENDIF24		
	movlw	4
	subwf	SYSSELECT7,W
	btfss	STATUS, Z
	goto	ENDIF25
	movlw	4
	movwf	KINDS
ENDIF25		
SysSelectEnd7		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_NEXTONE		
	incf	CALLS,F
	movf	CALLS,W
	movwf	NEXTONE
	return	
		
;********************************************************************************
		
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
SYSCOMPEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
SYSCOMPLESSOREQUAL16		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	btfss	STATUS,2
	goto	SYSCOMPLE16DONE
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPLE16DONE		
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
SYSCOMPMOREOREQUAL16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	btfss	STATUS,2
	goto	SYSCOMPGE16DONE
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPGE16DONE		
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
SYSMULTSUB		
	clrf	SYSCALCTEMPX
	movf	SYSCALCTEMPA,0
	btfsc	SYSCALCTEMPB,7
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,6
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,5
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,4
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,3
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,2
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,1
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPX,1
	return	
		
;********************************************************************************
		
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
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
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16STEP
	return	
		
;********************************************************************************

 END
