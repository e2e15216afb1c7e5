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
EQUALTEST	equ	32
LATER	equ	33
LATER_E	equ	34
LATER_H	equ	35
LATER_U	equ	36
MILLIS	equ	37
MILLIS_E	equ	38
MILLIS_H	equ	39
MILLIS_U	equ	40
PASSED	equ	41
SECONDWORD	equ	42
STEPMS	equ	43
STEPMS_H	equ	44
SysWideTemp1	equ	45
SysWideTemp1_E	equ	46
SysWideTemp1_H	equ	47
SysWideTemp1_U	equ	48
TICKS	equ	49

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:13: MILLIS = 65000
	movlw	232
	movwf	MILLIS
	movlw	253
	movwf	MILLIS_H
	clrf	MILLIS_U
	clrf	MILLIS_E
;prog.bas:14: STEPMS = 250
	clrf	STEPMS_H
	movlw	250
	movwf	STEPMS
;prog.bas:15: TICKS = 0
	clrf	TICKS
;prog.bas:16: DO WHILE MILLIS < 66600
SysDoLoop_S1		
	movf	MILLIS,W
	movwf	SysWideTemp1
	movf	MILLIS_H,W
	movwf	SysWideTemp1_H
	movf	MILLIS_U,W
	movwf	SysWideTemp1_U
	movf	MILLIS_E,W
	movwf	SysWideTemp1_E
	movlw	40
	subwf	SysWideTemp1,F
	movlw	251
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	254
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:17: MILLIS = MILLIS + STEPMS
	movf	STEPMS,W
	addwf	MILLIS,F
	movf	STEPMS_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	MILLIS_H,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	MILLIS_U,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	MILLIS_E,F
;prog.bas:18: TICKS = TICKS + 1
	incf	TICKS,F
;prog.bas:19: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:21: PASSED = 0
	clrf	PASSED
;prog.bas:22: IF MILLIS > 65535 THEN PASSED = 1
	movlw	255
	movwf	SysWideTemp1
	movwf	SysWideTemp1_H
	clrf	SysWideTemp1_U
	clrf	SysWideTemp1_E
	movf	MILLIS,W
	subwf	SysWideTemp1,F
	comf	MILLIS_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	comf	MILLIS_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	comf	MILLIS_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	1
	movwf	PASSED
ENDIF1		
;prog.bas:23: SECONDWORD = MILLIS_U
	movf	MILLIS_U,W
	movwf	SECONDWORD
;prog.bas:24: EQUALTEST = 0
	clrf	EQUALTEST
;prog.bas:25: IF MILLIS = 66750 THEN EQUALTEST = 1
	movf	MILLIS,W
	movwf	SysWideTemp1
	movf	MILLIS_H,W
	movwf	SysWideTemp1_H
	movf	MILLIS_U,W
	movwf	SysWideTemp1_U
	movf	MILLIS_E,W
	movwf	SysWideTemp1_E
	movlw	190
	xorwf	SysWideTemp1,F
	movlw	4
	xorwf	SysWideTemp1_H,F
	movlw	1
	xorwf	SysWideTemp1_U,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	iorwf	SysWideTemp1_U,W
	iorwf	SysWideTemp1_E,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	1
	movwf	EQUALTEST
ENDIF2		
;prog.bas:26: LATER = MILLIS - 66750 + 70000
	movf	MILLIS,W
	movwf	SysWideTemp1
	movf	MILLIS_H,W
	movwf	SysWideTemp1_H
	movf	MILLIS_U,W
	movwf	SysWideTemp1_U
	movf	MILLIS_E,W
	movwf	SysWideTemp1_E
	movlw	190
	subwf	SysWideTemp1,F
	movlw	251
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	254
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movlw	112
	addwf	SysWideTemp1,F
	movlw	17
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	1
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movf	SysWideTemp1,W
	movwf	LATER
	movf	SysWideTemp1_H,W
	movwf	LATER_H
	movf	SysWideTemp1_U,W
	movwf	LATER_U
	movf	SysWideTemp1_E,W
	movwf	LATER_E
;prog.bas:27: MILLIS = 16777215
	movlw	255
	movwf	MILLIS
	movwf	MILLIS_H
	movwf	MILLIS_U
	clrf	MILLIS_E
;prog.bas:28: MILLIS = MILLIS + 301
	movlw	45
	addwf	MILLIS,F
	movlw	1
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	MILLIS_H,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	MILLIS_U,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	MILLIS_E,F
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
