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
AGAIN	equ	32
FIRST	equ	33
FIRSTSUB	equ	34
HIGH5	equ	35
I	equ	36
INSIDE	equ	37
LIT	equ	38
LOWDIRS	equ	39
SEEN	equ	40
SysTemp1	equ	41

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
;prog.bas:31: DIR PINS.0 IN
	banksel	TRISB
	bsf	TRISB,0
;prog.bas:32: DIR PINS IN
	movlw	255
	movwf	TRISB
;prog.bas:33: FIRST = DIRS.0
	banksel	SysTemp1
	clrf	SysTemp1
	banksel	TRISB
	btfss	TRISB,0
	goto	SysBankSkip1
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip1		
	banksel	SysTemp1
	movf	SysTemp1,W
	movwf	FIRST
;prog.bas:34: DIR PINS.1 OUT
	banksel	TRISB
	bcf	TRISB,1
;prog.bas:35: DIR PINS.1 IN
	bsf	TRISB,1
;prog.bas:36: AGAIN = DIRS.1
	banksel	SysTemp1
	clrf	SysTemp1
	banksel	TRISB
	btfss	TRISB,1
	goto	SysBankSkip2
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip2		
	banksel	SysTemp1
	movf	SysTemp1,W
	movwf	AGAIN
;prog.bas:37: SEEN = 0
	clrf	SEEN
;prog.bas:38: LIT = 0
	clrf	LIT
;prog.bas:39: FOR I = 1 TO 3
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:40: DIR PINS.2 IN
	banksel	TRISB
	bsf	TRISB,2
;prog.bas:41: SEEN = SEEN + DIRS.2
	banksel	SysTemp1
	clrf	SysTemp1
	banksel	TRISB
	btfss	TRISB,2
	goto	SysBankSkip3
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip3		
	banksel	SysTemp1
	movf	SysTemp1,W
	addwf	SEEN,F
;prog.bas:42: DIR PINS.2 OUT
	banksel	TRISB
	bcf	TRISB,2
;prog.bas:43: SET PINS.2 ON
	banksel	PORTB
	bsf	PORTB,2
;prog.bas:44: LIT = LIT + PINS.2
	clrf	SysTemp1
	btfsc	PORTB,2
	incf	SysTemp1,F
	movf	SysTemp1,W
	addwf	LIT,F
;prog.bas:45: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:46: DIR PINS.2 IN
	banksel	TRISB
	bsf	TRISB,2
;prog.bas:47: MAKEINPUT
	banksel	STATUS
	call	MAKEINPUT
;prog.bas:48: FIRSTSUB = DIRS.4
	clrf	SysTemp1
	banksel	TRISB
	btfss	TRISB,4
	goto	SysBankSkip4
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip4		
	banksel	SysTemp1
	movf	SysTemp1,W
	movwf	FIRSTSUB
;prog.bas:49: DIR PINS.4 OUT
	banksel	TRISB
	bcf	TRISB,4
;prog.bas:50: MAKEINPUT
	banksel	STATUS
	call	MAKEINPUT
;prog.bas:51: INSIDE = DIRS.4
	clrf	SysTemp1
	banksel	TRISB
	btfss	TRISB,4
	goto	SysBankSkip5
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip5		
	banksel	SysTemp1
	movf	SysTemp1,W
	movwf	INSIDE
;prog.bas:52: DIR PINS.5 OUT
	banksel	TRISB
	bcf	TRISB,5
;prog.bas:53: SET PINS.5 ON
	banksel	PORTB
	bsf	PORTB,5
;prog.bas:54: HIGH5 = PINS.5
	clrf	SysTemp1
	btfsc	PORTB,5
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	HIGH5
;prog.bas:55: LOWDIRS = DIRS AND 0x3F
	movlw	63
	movwf	SysTemp1
	banksel	TRISB
	movf	TRISB,W
	banksel	SysTemp1
	andwf	SysTemp1,W
	movwf	LOWDIRS
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:57: SUB MAKEINPUT
MAKEINPUT		
;prog.bas:58: DIR PINS.4 IN
	banksel	TRISB
	bsf	TRISB,4
;prog.bas:57: SUB MAKEINPUT
	banksel	STATUS
	return	
		
;********************************************************************************

 END
