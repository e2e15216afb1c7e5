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

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:25: DIR PORTB OUT
	bsf	STATUS,RP0
	clrf	TRISB
;prog.bas:26: PORTB = B'10000010'
	movlw	B'10000010'
	bcf	STATUS,RP0
	movwf	PORTB
;prog.bas:27: PORTB.0 = NOT PORTB.0
	movlw	1
	xorwf	PORTB,F
;prog.bas:28: PORTB.7 = NOT PORTB.7
	movlw	128
	xorwf	PORTB,F
;prog.bas:29: TRISB.5 = NOT TRISB.5
	movlw	32
	bsf	STATUS,RP0
	xorwf	TRISB,F
;prog.bas:30: FLAGS = 0x81
	movlw	0X81
	bcf	STATUS,RP0
	movwf	FLAGS
;prog.bas:31: FLAGS.0 = NOT FLAGS.0
	movlw	1
	xorwf	FLAGS,F
;prog.bas:32: FLAGS.7 = NOT FLAGS.7
	movlw	128
	xorwf	FLAGS,F
;prog.bas:33: FLAGS.3 = NOT FLAGS.3
	movlw	8
	xorwf	FLAGS,F
;prog.bas:34: TOGGLES = 0
	clrf	TOGGLES
;prog.bas:35: FOR I = 1 TO 5
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:36: FLAGS.6 = NOT FLAGS.6
	movlw	64
	xorwf	FLAGS,F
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
	xorwf	WIDE_H,F
;prog.bas:41: WIDE.15 = NOT WIDE.15
	movlw	128
	xorwf	WIDE_H,F
;prog.bas:42: WIDE.0 = NOT WIDE.0
	movlw	1
	xorwf	WIDE,F
;prog.bas:43: PB0 = PORTB.0
	clrf	PB0
	btfsc	PORTB,0
	incf	PB0,F
;prog.bas:44: PB7 = PORTB.7
	clrf	PB7
	btfsc	PORTB,7
	incf	PB7,F
;prog.bas:45: F6 = FLAGS.6
	clrf	F6
	btfsc	FLAGS,6
	incf	F6,F
;prog.bas:46: F7 = FLAGS.7
	clrf	F7
	btfsc	FLAGS,7
	incf	F7,F
;prog.bas:47: W15 = WIDE.15
	clrf	W15
	btfsc	WIDE_H,7
	incf	W15,F
;prog.bas:48: W9 = WIDE.9
	clrf	W9
	btfsc	WIDE_H,1
	incf	W9,F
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
