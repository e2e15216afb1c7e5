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
F6	equ	32
F7	equ	33
FLAGS	equ	34
I	equ	35
PB0	equ	36
PB7	equ	37
SELF	equ	38
SELF2	equ	39
SysTemp1	equ	40
TOGGLES	equ	41
W15	equ	42
W9	equ	43
WIDE	equ	44
WIDE_H	equ	45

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
;prog.bas:25: DIR PORTB OUT
	movlw	0
	banksel	TRISB
	movwf	TRISB
;prog.bas:26: PORTB = B'10000010'
	movlw	B'10000010'
	banksel	PORTB
	movwf	PORTB
;prog.bas:27: PORTB.0 = NOT PORTB.0
	clrf	SysTemp1
	btfss	PORTB,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,0
	btfss	STATUS, Z
	bsf	PORTB,0
;prog.bas:28: PORTB.7 = NOT PORTB.7
	clrf	SysTemp1
	btfss	PORTB,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,7
	btfss	STATUS, Z
	bsf	PORTB,7
;prog.bas:29: TRISB.5 = NOT TRISB.5
	clrf	SysTemp1
	banksel	TRISB
	btfsc	TRISB,5
	goto	SysBankSkip1
	banksel	SysTemp1
	incf	SysTemp1,F
SysBankSkip1		
	banksel	SysTemp1
	movf	SysTemp1,W
	banksel	TRISB
	btfsc	STATUS, Z
	bcf	TRISB,5
	btfss	STATUS, Z
	bsf	TRISB,5
;prog.bas:30: FLAGS = 0x81
	movlw	0X81
	banksel	FLAGS
	movwf	FLAGS
;prog.bas:31: FLAGS.0 = NOT FLAGS.0
	clrf	SysTemp1
	btfss	FLAGS,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	FLAGS,0
	btfss	STATUS, Z
	bsf	FLAGS,0
;prog.bas:32: FLAGS.7 = NOT FLAGS.7
	clrf	SysTemp1
	btfss	FLAGS,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	FLAGS,7
	btfss	STATUS, Z
	bsf	FLAGS,7
;prog.bas:33: FLAGS.3 = NOT FLAGS.3
	clrf	SysTemp1
	btfss	FLAGS,3
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	FLAGS,3
	btfss	STATUS, Z
	bsf	FLAGS,3
;prog.bas:34: TOGGLES = 0
	clrf	TOGGLES
;prog.bas:35: FOR I = 1 TO 5
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:36: FLAGS.6 = NOT FLAGS.6
	clrf	SysTemp1
	btfss	FLAGS,6
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	FLAGS,6
	btfss	STATUS, Z
	bsf	FLAGS,6
;prog.bas:37: IF FLAGS.6 = 1 THEN TOGGLES = TOGGLES + 1
	btfsc	FLAGS,6
	incf	TOGGLES,F
;prog.bas:38: NEXT
	movlw	5
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:39: WIDE = 0x0100
	movlw	1
	movwf	WIDE_H
	clrf	WIDE
;prog.bas:40: WIDE.8 = NOT WIDE.8
	clrf	SysTemp1
	btfss	WIDE_H,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	WIDE_H,0
	btfss	STATUS, Z
	bsf	WIDE_H,0
;prog.bas:41: WIDE.15 = NOT WIDE.15
	clrf	SysTemp1
	btfss	WIDE_H,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	WIDE_H,7
	btfss	STATUS, Z
	bsf	WIDE_H,7
;prog.bas:42: WIDE.0 = NOT WIDE.0
	clrf	SysTemp1
	btfss	WIDE,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	WIDE,0
	btfss	STATUS, Z
	bsf	WIDE,0
;prog.bas:43: PB0 = PORTB.0
	clrf	SysTemp1
	btfsc	PORTB,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	PB0
;prog.bas:44: PB7 = PORTB.7
	clrf	SysTemp1
	btfsc	PORTB,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	PB7
;prog.bas:45: F6 = FLAGS.6
	clrf	SysTemp1
	btfsc	FLAGS,6
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	F6
;prog.bas:46: F7 = FLAGS.7
	clrf	SysTemp1
	btfsc	FLAGS,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	F7
;prog.bas:47: W15 = WIDE.15
	clrf	SysTemp1
	btfsc	WIDE_H,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	W15
;prog.bas:48: W9 = WIDE.9
	clrf	SysTemp1
	btfsc	WIDE_H,1
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	W9
;prog.bas:49: SELF = 0x88
	movlw	0X88
	movwf	SELF
;prog.bas:50: SELF = SELF.3
	clrf	SysTemp1
	btfsc	SELF,3
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SELF
;prog.bas:51: SELF2 = 0x08
	movlw	0X08
	movwf	SELF2
;prog.bas:52: SELF2 = SELF2.7
	clrf	SysTemp1
	btfsc	SELF2,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SELF2
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
