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
TEMP	equ	40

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
;prog.bas:15: COUNT = 3
	movlw	3
	movwf	COUNT
;prog.bas:16: TEMP = 5
	movlw	5
	movwf	TEMP
;prog.bas:17: ADCON0 = 12
	movlw	12
	movwf	ADCON0
;prog.bas:18: GPIO = 4
	movlw	4
	movwf	GPIO
;prog.bas:19: SET GPIO.1 ON
	bsf	GPIO,1
;prog.bas:20: RESULT = COUNT * TEMP
	movf	COUNT,W
	movwf	SysCalcTempA
	movf	TEMP,W
	movwf	SysCalcTempB
	call	SYSMULTSUB
	movf	SysCalcTempX,W
	movwf	RESULT
;prog.bas:21: IF RESULT = 15 THEN DONE = 1
	movlw	15
	subwf	RESULT,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	DONE
ENDIF1		
;prog.bas:22: DIR PORTB.0 OUT
	banksel	TRISB
	bcf	TRISB,0
;prog.bas:23: SET PORTB.0 ON
	banksel	PORTB
	bsf	PORTB,0
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;math.h:16: SUB SysMultSub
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
