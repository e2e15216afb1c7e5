;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
A	equ	32
BB	equ	33
BITCMP	equ	34
COUNT	equ	35
FLAGS	equ	36
FOLDED	equ	37
PV	equ	38
QV	equ	39
SYSCALCTEMPA	equ	40
SYSCALCTEMPA_H	equ	41
SYSCALCTEMPB	equ	42
SYSCALCTEMPB_H	equ	43
SYSCALCTEMPX	equ	44
SYSCALCTEMPX_H	equ	45
SYSDIVMULTA	equ	46
SYSDIVMULTA_H	equ	47
SYSDIVMULTB	equ	48
SYSDIVMULTB_H	equ	49
SYSDIVMULTX	equ	50
SYSDIVMULTX_H	equ	51
SysIFTemp	equ	52
SysTemp1	equ	53
SysTemp2	equ	54
SysTemp3	equ	55
SysTemp4	equ	56
SysTemp5	equ	57
TWOCHAR	equ	58
WORDBIT	equ	59
WV	equ	60
WV_H	equ	61
Z0	equ	62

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
	movlw	5
	movwf	PV
	movlw	7
	movwf	QV
	movlw	1
	movwf	A
	movlw	2
	movwf	BB
	clrf	TWOCHAR
	movf	PV,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	QV,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF1		
	movf	A,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	BB,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	2
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF2		
	movf	A,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	BB,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	4
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF3		
	movf	PV,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	QV,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF4
	movlw	8
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF4		
	movf	A,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	BB,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF5
	movlw	64
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF5		
	movf	PV,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	QV,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	A,W
	movwf	SYSCALCTEMPA
	movf	BB,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp3
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp4
	movf	SysTemp4,W
	andwf	SysTemp3,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF6
	movlw	16
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF6		
	movf	PV,W
	movwf	SYSCALCTEMPA
	movlw	5
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	QV,W
	movwf	SYSCALCTEMPA
	movlw	6
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF7
	movlw	128
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF7		
	movf	QV,W
	movwf	SYSCALCTEMPA
	movf	PV,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	BB,W
	movwf	SYSCALCTEMPA
	movf	QV,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	PV,W
	movwf	SYSCALCTEMPA
	movf	QV,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp3
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysTemp4
	movf	SysTemp4,W
	andwf	SysTemp3,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF8
	movlw	32
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF8		
	movlw	1
	movwf	FLAGS
	clrf	Z0
	clrf	BITCMP
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	subwf	Z0,W
	btfsc	STATUS, C
	goto	ENDIF9
	movlw	1
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF9		
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	A,W
	subwf	SysTemp1,W
	btfss	STATUS, Z
	goto	ENDIF10
	movlw	2
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF10		
	clrf	SysTemp1
	btfsc	FLAGS,1
	incf	SysTemp1,F
	movf	A,W
	subwf	SysTemp1,W
	btfss	STATUS, Z
	goto	ENDIF11
	movlw	4
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF11		
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	Z0,W
	subwf	SysTemp1,W
	btfsc	STATUS, C
	goto	ENDIF12
	movlw	16
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF12		
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF13
	movlw	8
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF13		
	clrf	SysTemp1
	btfsc	FLAGS,1
	incf	SysTemp1,F
	movf	A,W
	subwf	SysTemp1,W
	btfsc	STATUS, Z
	goto	ENDIF14
	movlw	32
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF14		
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF15
	movlw	64
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF15		
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	clrf	SysIFTemp
	movf	SysTemp1,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF16
	movlw	128
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF16		
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movlw	2
	subwf	SysTemp1,W
	btfss	STATUS, Z
	goto	ENDIF17
	movlw	4
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF17		
	clrf	SysTemp1
	btfsc	FLAGS,1
	incf	SysTemp1,F
	movlw	1
	subwf	SysTemp1,W
	btfsc	STATUS, C
	goto	ENDIF18
	movlw	16
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF18		
	clrf	FOLDED
	movlw	1
	movwf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	ENDIF19
	movlw	1
	movwf	SysTemp1
	movf	FOLDED,W
	iorwf	SysTemp1,W
	movwf	FOLDED
ENDIF19		
	clrf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	ENDIF20
	movlw	2
	movwf	SysTemp1
	movf	FOLDED,W
	iorwf	SysTemp1,W
	movwf	FOLDED
ENDIF20		
	movlw	1
	movwf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	ENDIF21
	movlw	4
	movwf	SysTemp1
	movf	FOLDED,W
	iorwf	SysTemp1,W
	movwf	FOLDED
ENDIF21		
	clrf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	ENDIF22
	movlw	8
	movwf	SysTemp1
	movf	FOLDED,W
	iorwf	SysTemp1,W
	movwf	FOLDED
ENDIF22		
	movlw	1
	movwf	WV_H
	clrf	WV
	clrf	WORDBIT
	clrf	SysTemp1
	btfsc	WV_H,0
	incf	SysTemp1,F
	movf	A,W
	subwf	SysTemp1,W
	btfss	STATUS, Z
	goto	ENDIF23
	movlw	1
	movwf	SysTemp1
	movf	WORDBIT,W
	iorwf	SysTemp1,W
	movwf	WORDBIT
ENDIF23		
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	WV,W
	movwf	SYSCALCTEMPA_H
	movf	WV_H,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF24
	movlw	2
	movwf	SysTemp1
	movf	WORDBIT,W
	iorwf	SysTemp1,W
	movwf	WORDBIT
ENDIF24		
	clrf	SysTemp1
	btfsc	WV,0
	incf	SysTemp1,F
	movf	A,W
	subwf	SysTemp1,W
	btfss	STATUS, Z
	goto	ENDIF25
	movlw	4
	movwf	SysTemp1
	movf	WORDBIT,W
	iorwf	SysTemp1,W
	movwf	WORDBIT
ENDIF25		
	clrf	COUNT
SysDoLoop_S1		
	movf	COUNT,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	COUNT,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
	incf	COUNT,F
	goto	SysDoLoop_S1
SysDoLoop_E1		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
		
SYSCOMPLESSOREQUAL		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
SYSCOMPMOREOREQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,0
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
		
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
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
