;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
ADCON0	equ	32
COUNT	equ	33
DONE	equ	34
GPIO	equ	35
RESULT	equ	36
SysCalcTempA	equ	37
SysCalcTempB	equ	38
SysCalcTempX	equ	39
SysTemp1	equ	40
TEMP	equ	41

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
	movwf	CMCON

;********************************************************************************

;Start of the main program
	movlw	3
	movwf	COUNT
	movlw	5
	movwf	TEMP
	movlw	12
	movwf	ADCON0
	movlw	4
	movwf	GPIO
	bsf	GPIO,1
	movf	COUNT,W
	movwf	SysCalcTempA
	movf	TEMP,W
	movwf	SysCalcTempB
	call	SYSMULTSUB
	movf	SysCalcTempX,W
	movwf	RESULT
	movlw	15
	subwf	RESULT,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	DONE
ENDIF1		
	banksel	TRISB
	bcf	TRISB,0
	banksel	PORTB
	bsf	PORTB,0
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
SYSMULTSUB		
	clrf	SysCalcTempX
	movf	SysCalcTempA,0
	btfsc	SysCalcTempB,7
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,6
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,5
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,4
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,3
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,2
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,1
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,0
	addwf	SysCalcTempX,1
	return	
		
;********************************************************************************

 END
