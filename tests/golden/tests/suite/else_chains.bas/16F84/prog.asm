;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
BIG	equ	12
BIG_H	equ	13
CALLS	equ	14
COUNTED	equ	15
EMPTY	equ	16
FLAGS	equ	17
J	equ	18
K	equ	19
NEST	equ	20
NHIGH	equ	21
NLOW	equ	22
NMID	equ	23
NREST	equ	24
ONE1	equ	25
ONE2	equ	26
ONE3	equ	27
ONE4	equ	28
ONE5	equ	29
SysArrayTemp1	equ	30
SYSCALCTEMPA	equ	31
SYSCALCTEMPA_H	equ	32
SYSCALCTEMPB	equ	33
SYSCALCTEMPB_H	equ	34
SYSCALCTEMPX	equ	35
SYSCALCTEMPX_H	equ	36
SYSDIVMULTA	equ	37
SYSDIVMULTA_H	equ	38
SYSDIVMULTB	equ	39
SYSDIVMULTB_H	equ	40
SYSDIVMULTX	equ	41
SYSDIVMULTX_H	equ	42
SysIFTemp	equ	43
SysTemp1	equ	44
V	equ	45
WIDE	equ	46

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
	movlw	7
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	75
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	50
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	76
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	clrf	CALLS
	clrf	NLOW
	clrf	NMID
	clrf	NHIGH
	clrf	NREST
	movlw	246
	movwf	K
SysForLoop1		
	movlw	10
	addwf	K,F
	movlw	30
	subwf	K,W
	btfsc	STATUS, C
	goto	ENDIF1
	incf	NLOW,F
	goto	SysIfEnd1
ENDIF1		
	movlw	76
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	subwf	K,W
	btfsc	STATUS, C
	goto	ENDIF2
	incf	NMID,F
	goto	SysIfEnd1
ENDIF2		
	movf	K,W
	movwf	V
	call	FN_COUNTED
	movlw	100
	movwf	SysIFTemp
	movf	COUNTED,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF3
	incf	NHIGH,F
	goto	SysIfEnd1
ENDIF3		
	incf	NREST,F
SysIfEnd1		
	movlw	250
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
	movlw	3
	subwf	NLOW,W
	btfss	STATUS, Z
	goto	ENDIF5
	movlw	1
	movwf	ONE1
	goto	SysIfEnd2
ENDIF5		
	movlw	2
	movwf	ONE1
SysIfEnd2		
	movlw	4
	subwf	NLOW,W
	btfss	STATUS, Z
	goto	ENDIF6
	movlw	1
	movwf	ONE2
	goto	SysIfEnd3
ENDIF6		
	movlw	2
	movwf	ONE2
SysIfEnd3		
	movlw	2
	subwf	NMID,W
	btfss	STATUS, Z
	goto	ENDIF7
	movlw	1
	subwf	NHIGH,W
	btfss	STATUS, Z
	goto	ENDIF22
	movlw	5
	movwf	ONE3
	goto	SysIfEnd4
ENDIF22		
	movlw	6
	movwf	ONE3
SysIfEnd4		
ENDIF7		
	movlw	9
	subwf	NMID,W
	btfss	STATUS, Z
	goto	ENDIF8
	movlw	1
	subwf	NHIGH,W
	btfss	STATUS, Z
	goto	ENDIF23
	movlw	5
	movwf	ONE4
	goto	SysIfEnd5
ENDIF23		
	movlw	6
	movwf	ONE4
SysIfEnd5		
	goto	SysIfEnd6
ENDIF8		
	movlw	7
	movwf	ONE4
SysIfEnd6		
	movlw	9
	subwf	NMID,W
	btfss	STATUS, Z
	goto	ENDIF9
	movlw	1
	movwf	ONE5
	goto	SysIfEnd7
ENDIF9		
	movlw	2
	subwf	NMID,W
	btfss	STATUS, Z
	goto	ENDIF10
	movlw	9
	movwf	ONE5
	goto	SysIfEnd8
ENDIF10		
	movlw	3
	movwf	ONE5
SysIfEnd8		
SysIfEnd7		
	clrf	NEST
	clrf	K
SysForLoop2		
	incf	K,F
	movlw	1
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF11
	incf	NEST,F
	goto	SysIfEnd9
ENDIF11		
	movlw	2
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF12
	movlw	10
	addwf	NEST,F
	goto	SysIfEnd10
ENDIF12		
	movlw	3
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF13
	movlw	11
	subwf	NEST,W
	btfss	STATUS, Z
	goto	ENDIF24
	movlw	100
	addwf	NEST,F
	goto	SysIfEnd11
ENDIF24		
	clrf	NEST
SysIfEnd11		
	goto	SysIfEnd10
ENDIF13		
	clrf	J
SysDoLoop_S1		
	movf	K,W
	subwf	J,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
	movlw	0
	subwf	J,W
	btfss	STATUS, Z
	goto	ENDIF14
	movlw	3
	addwf	NEST,F
	goto	SysIfEnd12
ENDIF14		
	incf	NEST,F
SysIfEnd12		
	incf	J,F
	goto	SysDoLoop_S1
SysDoLoop_E1		
SysIfEnd10		
SysIfEnd9		
	movlw	5
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
	clrf	WIDE
	movlw	2
	movwf	BIG_H
	movlw	188
	movwf	BIG
	clrf	K
SysForLoop3		
	incf	K,F
	movf	BIG,W
	movwf	SYSCALCTEMPA_H
	movf	BIG_H,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF16
	movlw	100
	addwf	WIDE,F
	goto	SysIfEnd13
ENDIF16		
	movf	BIG,W
	movwf	SYSCALCTEMPA_H
	movf	BIG_H,W
	movwf	SYSCALCTEMPA
	movlw	232
	movwf	SYSCALCTEMPB_H
	movlw	3
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF17
	movlw	50
	addwf	WIDE,F
	goto	SysIfEnd13
ENDIF17		
	incf	WIDE,F
SysIfEnd13		
	movlw	3
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
	movlw	5
	movwf	FLAGS
	clrf	EMPTY
	btfsc	FLAGS,0
	goto	SysIfEnd14
	movlw	9
	movwf	EMPTY
SysIfEnd14		
	btfss	FLAGS,1
	goto	ENDIF20
	movlw	8
	movwf	EMPTY
	goto	SysIfEnd15
ENDIF20		
SysIfEnd15		
	clrf	SysTemp1
	btfss	FLAGS,2
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF21
	movlw	7
	movwf	EMPTY
	goto	SysIfEnd16
ENDIF21		
	movlw	4
	addwf	EMPTY,F
SysIfEnd16		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_COUNTED		
	incf	CALLS,F
	movf	V,W
	movwf	COUNTED
	return	
		
;********************************************************************************
		
SYSCOMPLESSTHAN16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	btfss	STATUS,2
	goto	SYSCOMPLT16DONE
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPLT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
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

 END
