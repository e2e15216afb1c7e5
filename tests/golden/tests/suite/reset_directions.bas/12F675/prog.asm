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
;prog.bas:27: ANSEL = 0
	banksel	ANSEL
	clrf	ANSEL
;prog.bas:28: CMCON = 7
	movlw	7
	banksel	CMCON
	movwf	CMCON
;prog.bas:30: DIR PINS.0 IN
	banksel	TRISIO
	bsf	TRISIO,0
;prog.bas:31: DIR PINS IN
	movlw	255
	movwf	TRISIO
;prog.bas:32: FIRST = DIRS.0
	banksel	SysTemp1
	clrf	SysTemp1
	banksel	TRISIO
	btfss	TRISIO,0
	goto	SysBankSkip1
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip1		
	banksel	SysTemp1
	movf	SysTemp1,W
	movwf	FIRST
;prog.bas:33: DIR PINS.1 OUT
	banksel	TRISIO
	bcf	TRISIO,1
;prog.bas:34: DIR PINS.1 IN
	bsf	TRISIO,1
;prog.bas:35: AGAIN = DIRS.1
	banksel	SysTemp1
	clrf	SysTemp1
	banksel	TRISIO
	btfss	TRISIO,1
	goto	SysBankSkip2
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip2		
	banksel	SysTemp1
	movf	SysTemp1,W
	movwf	AGAIN
;prog.bas:36: SEEN = 0
	clrf	SEEN
;prog.bas:37: LIT = 0
	clrf	LIT
;prog.bas:38: FOR I = 1 TO 3
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:39: DIR PINS.2 IN
	banksel	TRISIO
	bsf	TRISIO,2
;prog.bas:40: SEEN = SEEN + DIRS.2
	banksel	SysTemp1
	clrf	SysTemp1
	banksel	TRISIO
	btfss	TRISIO,2
	goto	SysBankSkip3
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip3		
	banksel	SysTemp1
	movf	SysTemp1,W
	addwf	SEEN,F
;prog.bas:41: DIR PINS.2 OUT
	banksel	TRISIO
	bcf	TRISIO,2
;prog.bas:42: SET PINS.2 ON
	banksel	GPIO
	bsf	GPIO,2
;prog.bas:43: LIT = LIT + PINS.2
	clrf	SysTemp1
	btfsc	GPIO,2
	incf	SysTemp1,F
	movf	SysTemp1,W
	addwf	LIT,F
;prog.bas:44: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:45: DIR PINS.2 IN
	banksel	TRISIO
	bsf	TRISIO,2
;prog.bas:46: MAKEINPUT
	banksel	STATUS
	call	MAKEINPUT
;prog.bas:47: FIRSTSUB = DIRS.4
	clrf	SysTemp1
	banksel	TRISIO
	btfss	TRISIO,4
	goto	SysBankSkip4
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip4		
	banksel	SysTemp1
	movf	SysTemp1,W
	movwf	FIRSTSUB
;prog.bas:48: DIR PINS.4 OUT
	banksel	TRISIO
	bcf	TRISIO,4
;prog.bas:49: MAKEINPUT
	banksel	STATUS
	call	MAKEINPUT
;prog.bas:50: INSIDE = DIRS.4
	clrf	SysTemp1
	banksel	TRISIO
	btfss	TRISIO,4
	goto	SysBankSkip5
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip5		
	banksel	SysTemp1
	movf	SysTemp1,W
	movwf	INSIDE
;prog.bas:51: DIR PINS.5 OUT
	banksel	TRISIO
	bcf	TRISIO,5
;prog.bas:52: SET PINS.5 ON
	banksel	GPIO
	bsf	GPIO,5
;prog.bas:53: HIGH5 = PINS.5
	clrf	SysTemp1
	btfsc	GPIO,5
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	HIGH5
;prog.bas:54: LOWDIRS = DIRS AND 0x3F
	movlw	63
	movwf	SysTemp1
	banksel	TRISIO
	movf	TRISIO,W
	banksel	SysTemp1
	andwf	SysTemp1,W
	movwf	LOWDIRS
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:56: SUB MAKEINPUT
MAKEINPUT		
;prog.bas:57: DIR PINS.4 IN
	banksel	TRISIO
	bsf	TRISIO,4
;prog.bas:56: SUB MAKEINPUT
	banksel	STATUS
	return	
		
;********************************************************************************

 END
