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
CLEARBYTE	equ	32
CLEARLONG	equ	33
CLEARWORD	equ	34
L	equ	35
L_E	equ	36
L_H	equ	37
L_U	equ	38
OTHERBIT	equ	39
SETBYTE	equ	40
SETLONG	equ	41
SETWORD	equ	42
SysTemp1	equ	43
W1	equ	44
W1_H	equ	45
X	equ	46
Y	equ	47

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:14: X = 2
	movlw	2
	movwf	X
;prog.bas:15: Y = 0
	clrf	Y
;prog.bas:16: STATUS.2 = X
	movf	X,W
	movlw	0
	btfss	STATUS, Z
	movlw	1
	xorlw	1
;prog.bas:17: IF STATUS.2 = 1 THEN SETBYTE = 1
	btfss	STATUS,2
	goto	ENDIF1
	movlw	1
	movwf	SETBYTE
ENDIF1		
;prog.bas:18: STATUS.2 = Y
	movf	Y,W
	movlw	0
	btfss	STATUS, Z
	movlw	1
	xorlw	1
;prog.bas:19: IF STATUS.2 = 0 THEN CLEARBYTE = 1
	btfsc	STATUS,2
	goto	ENDIF2
	movlw	1
	movwf	CLEARBYTE
ENDIF2		
;prog.bas:20: W1 = 256
	movlw	1
	movwf	W1_H
	clrf	W1
;prog.bas:21: STATUS.2 = W1
	movf	W1,W
	iorwf	W1_H,W
	movlw	0
	btfss	STATUS, Z
	movlw	1
	xorlw	1
;prog.bas:22: IF STATUS.2 = 1 THEN SETWORD = 1
	btfss	STATUS,2
	goto	ENDIF3
	movlw	1
	movwf	SETWORD
ENDIF3		
;prog.bas:23: W1 = 0
	clrf	W1_H
	clrf	W1
;prog.bas:24: STATUS.2 = W1
	movf	W1,W
	iorwf	W1_H,W
	movlw	0
	btfss	STATUS, Z
	movlw	1
	xorlw	1
;prog.bas:25: IF STATUS.2 = 0 THEN CLEARWORD = 1
	btfsc	STATUS,2
	goto	ENDIF4
	movlw	1
	movwf	CLEARWORD
ENDIF4		
;prog.bas:26: L = 65536
	clrf	L
	clrf	L_H
	movlw	1
	movwf	L_U
	clrf	L_E
;prog.bas:27: STATUS.2 = L
	movf	L,W
	iorwf	L_H,W
	iorwf	L_U,W
	iorwf	L_E,W
	movlw	0
	btfss	STATUS, Z
	movlw	1
	xorlw	1
;prog.bas:28: IF STATUS.2 = 1 THEN SETLONG = 1
	btfss	STATUS,2
	goto	ENDIF5
	movlw	1
	movwf	SETLONG
ENDIF5		
;prog.bas:29: L = 0
	clrf	L
	clrf	L_H
	clrf	L_U
	clrf	L_E
;prog.bas:30: STATUS.2 = L
	movf	L,W
	iorwf	L_H,W
	iorwf	L_U,W
	iorwf	L_E,W
	movlw	0
	btfss	STATUS, Z
	movlw	1
	xorlw	1
;prog.bas:31: IF STATUS.2 = 0 THEN CLEARLONG = 1
	btfsc	STATUS,2
	goto	ENDIF6
	movlw	1
	movwf	CLEARLONG
ENDIF6		
;prog.bas:33: OTHERBIT = 0
	clrf	OTHERBIT
;prog.bas:34: OTHERBIT.0 = X
	movf	X,W
	btfsc	STATUS, Z
	bcf	OTHERBIT,0
	btfss	STATUS, Z
	bsf	OTHERBIT,0
;prog.bas:35: OTHERBIT.2 = X + 1
	movlw	1
	addwf	X,W
	movwf	SysTemp1
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	OTHERBIT,2
	btfss	STATUS, Z
	bsf	OTHERBIT,2
;prog.bas:36: OTHERBIT.1 = Y
	movf	Y,W
	btfsc	STATUS, Z
	bcf	OTHERBIT,1
	btfss	STATUS, Z
	bsf	OTHERBIT,1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
