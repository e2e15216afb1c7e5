;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F88, r=DEC
#include <p16f88.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BIGI	equ	32
BIGI_H	equ	33
BIGSUM	equ	34
BIGSUM_H	equ	35
BOTTOMS	equ	36
CASES	equ	37
ENDLESS	equ	38
FOUND	equ	39
I	equ	40
INNERS	equ	41
J	equ	42
LEFTAT	equ	43
MIXED	equ	44
OUTERS	equ	45
SysArrayTemp1	equ	46
SYSCALCTEMPA	equ	47
SYSCALCTEMPA_H	equ	48
SYSCALCTEMPB	equ	49
SYSCALCTEMPB_H	equ	50
SYSCALCTEMPX	equ	51
SYSCALCTEMPX_H	equ	52
SYSDIVMULTA	equ	53
SYSDIVMULTA_H	equ	54
SYSDIVMULTB	equ	55
SYSDIVMULTB_H	equ	56
SYSDIVMULTX	equ	57
SYSDIVMULTX_H	equ	58
SysIFTemp	equ	59
SysTemp1	equ	60
SysTemp1_H	equ	61
SysTemp2	equ	62
SysTemp2_H	equ	63
SysTemp3	equ	64
SysTemp3_H	equ	65
TOPS	equ	66
WORDSTOP	equ	67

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
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
	clrf	ENDLESS
SysDoLoop_S1		
	incf	ENDLESS,F
	movlw	6
	subwf	ENDLESS,W
	btfsc	STATUS, Z
	goto	SysDoExit1
	goto	SysDoLoop_S1
SysDoExit1		
	clrf	TOPS
SysDoLoop_S2		
	movlw	100
	subwf	TOPS,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
	movlw	3
	movwf	SysIFTemp
	movf	TOPS,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF2
	goto	SysDoExit2
	goto	SysIfEnd1
ENDIF2		
	incf	TOPS,F
SysIfEnd1		
	goto	SysDoLoop_S2
SysDoLoop_E2		
SysDoExit2		
	clrf	BOTTOMS
SysDoLoop_S3		
	movlw	3
	addwf	BOTTOMS,F
	movlw	8
	movwf	SysIFTemp
	movf	BOTTOMS,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysDoExit3
	movlw	0
	addwf	BOTTOMS,F
	movlw	200
	movwf	SysIFTemp
	movf	BOTTOMS,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysDoLoop_S3
SysDoLoop_E3		
SysDoExit3		
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
	movf	I,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	9
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
	clrf	FOUND
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	21
	subwf	SysArrayTemp1,W
	btfss	STATUS, Z
	goto	ENDIF5
	movf	I,W
	movwf	FOUND
	goto	SysForExit1
ENDIF5		
	movlw	9
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
SysForExit1		
	movf	I,W
	movwf	LEFTAT
	clrf	INNERS
	clrf	OUTERS
	clrf	I
SysForLoop3		
	incf	I,F
	incf	OUTERS,F
	clrf	J
SysForLoop4		
	incf	J,F
	movlw	3
	movwf	SysIFTemp
	movf	J,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysForExit2
	incf	INNERS,F
	movlw	10
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop4
SysForExit2		
	movlw	4
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
	clrf	MIXED
SysDoLoop_S4		
	clrf	J
SysForLoop5		
	incf	J,F
	movlw	11
	addwf	MIXED,F
	movlw	30
	movwf	SysIFTemp
	movf	MIXED,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysDoExit4
	movlw	100
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop5
	goto	SysDoLoop_S4
SysDoExit4		
	clrf	CASES
	clrf	I
SysForLoop6		
	incf	I,F
	movlw	1
	subwf	I,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	2
	subwf	I,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	goto	SysCase1_1Next
SysCase1_1		
	incf	CASES,F
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	3
	subwf	I,W
	btfss	STATUS, Z
	goto	ENDIF14
	incf	CASES,F
	goto	SysForExit3
ENDIF14		
SysSelectEnd1		
	movlw	200
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop6
SysForExit3		
	clrf	BIGSUM_H
	clrf	BIGSUM
	movlw	233
	movwf	BIGI
	movlw	3
	movwf	BIGI_H
SysForLoop7		
	bcf	STATUS, C
	movlw	1
	subwf	BIGI,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	BIGI_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	BIGI
	movf	SysTemp1_H,W
	movwf	BIGI_H
	bcf	STATUS, C
	movf	BIGI,W
	addwf	BIGSUM,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	BIGSUM_H,W
	addwf	SysTemp1_H,F
	movf	BIGI_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	BIGSUM
	movf	SysTemp1_H,W
	movwf	BIGSUM_H
	movf	BIGSUM,W
	movwf	SYSCALCTEMPA_H
	movf	BIGSUM_H,W
	movwf	SYSCALCTEMPA
	movlw	160
	movwf	SYSCALCTEMPB_H
	movlw	15
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForExit4
	movf	BIGI,W
	movwf	SYSCALCTEMPA_H
	movf	BIGI_H,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop7
SysForExit4		
	bcf	STATUS, C
	movlw	232
	movwf	SysTemp1
	movf	BIGI,W
	subwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfss	STATUS,C
	decf	SysTemp2_H,F
	movlw	3
	addwf	SysTemp2_H,F
	movf	BIGI_H,W
	subwf	SysTemp2_H,F
	bcf	STATUS, C
	movlw	1
	addwf	SysTemp2,W
	movwf	SysTemp3
	clrf	SysTemp3_H
	btfsc	STATUS,C
	incf	SysTemp3_H,F
	movf	SysTemp2_H,W
	addwf	SysTemp3_H,F
	movf	SysTemp3,W
	movwf	WORDSTOP
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
SYSCOMPMORETHAN16		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	btfss	STATUS,2
	goto	SYSCOMPGT16DONE
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPGT16DONE		
	movlw	0
	btfss	STATUS,0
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

 END
