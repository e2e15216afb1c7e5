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
B1	equ	32
B2	equ	33
BYTES	equ	34
C2	equ	35
E2	equ	36
F1	equ	37
L1	equ	38
L2	equ	39
N	equ	40
StringPointer	equ	41
W1	equ	42
W1_H	equ	43
W2	equ	44
W2_H	equ	45
WSUM	equ	46
WSUM_H	equ	47

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:21: W1 = 1000
	movlw	3
	movwf	W1_H
	movlw	232
	movwf	W1
;prog.bas:22: W2 = 300
	movlw	1
	movwf	W2_H
	movlw	44
	movwf	W2
;prog.bas:23: WSUM = W1 + W2
	addwf	W1,W
	movwf	WSUM
	movf	W2_H,W
	btfsc	STATUS,C
	incf	W2_H,W
	addwf	W1_H,W
	movwf	WSUM_H
;prog.bas:24: S1 = "ab"
	movlw	230
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	3
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:25: S2 = "xyz"
	movlw	235
	movwf	FSR
	clrf	StringPointer
SysReadString2		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString2
;prog.bas:26: L1 = S1(0)
	movlw	230
	movwf	FSR
	movf	INDF,W
	movwf	L1
;prog.bas:27: L2 = S2(0)
	movlw	235
	movwf	FSR
	movf	INDF,W
	movwf	L2
;prog.bas:28: C2 = S2(3)
	movlw	238
	movwf	FSR
	movf	INDF,W
	movwf	C2
;prog.bas:29: B1 = 4
	movlw	4
	movwf	B1
;prog.bas:30: B2 = 5
	movlw	5
	movwf	B2
;prog.bas:31: BYTES = B1 + B2
	addwf	B1,W
	movwf	BYTES
;prog.bas:32: BUF(2) = 7
	movlw	228
	movwf	FSR
	movlw	7
	movwf	INDF
;prog.bas:33: BUF2(1) = 8
	movlw	224
	movwf	FSR
	movlw	8
	movwf	INDF
;prog.bas:34: E2 = BUF(2)
	movlw	228
	movwf	FSR
	movf	INDF,W
	movwf	E2
;prog.bas:35: F1 = BUF2(1)
	movlw	224
	movwf	FSR
	movf	INDF,W
	movwf	F1
;prog.bas:36: N = 4
	movlw	4
	movwf	N
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup1		
	movlw	high SysStringTable1
	movwf	PCLATH
	movlw	low SysStringTable1
	addwf	StringPointer, W
	movwf	PCL
SysStringTable1		
	retlw	2
	retlw	97	;a
	retlw	98	;b
	return	
		
StringLookup2		
	movlw	high SysStringTable2
	movwf	PCLATH
	movlw	low SysStringTable2
	addwf	StringPointer, W
	movwf	PCL
SysStringTable2		
	retlw	3
	retlw	120	;x
	retlw	121	;y
	retlw	122	;z
	return	
		

 END
