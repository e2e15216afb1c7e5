;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F877A, r=DEC
#include <p16f877a.inc>
 __CONFIG _PWRTE_ON & _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
KEPTV	equ	32
KQ	equ	33
KW	equ	34
KW_H	equ	35
NQ	equ	36
NW	equ	37
OSCV	equ	38
SCRV	equ	39
SK	equ	40
SQ	equ	41
SSV	equ	42
SW	equ	43
SysTemp1	equ	44
SysTemp1_H	equ	45
V1	equ	46
V2	equ	47
V3	equ	48
V4	equ	49
V5	equ	50
V6	equ	51

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:43: OSCV = 0
	clrf	OSCV
;prog.bas:45: OSCV = 1
	movlw	1
	movwf	OSCV
;prog.bas:47: SCRV = 0
	clrf	SCRV
;prog.bas:51: SSV = 0
	clrf	SSV
;prog.bas:55: KEPTV = KEPT
	movwf	KEPTV
;prog.bas:56: V1 = 1
	movwf	V1
;prog.bas:57: V2 = 2
	movlw	2
	movwf	V2
;prog.bas:58: V3 = 3
	movlw	3
	movwf	V3
;prog.bas:59: V4 = 4
	movlw	4
	movwf	V4
;prog.bas:60: V5 = 5
	movlw	5
	movwf	V5
;prog.bas:61: V6 = 6
	movlw	6
	movwf	V6
;prog.bas:62: NW = 300
	movlw	44
	movwf	NW
;prog.bas:63: NQ = NW / 2
	movwf	SysTemp1
	bcf	STATUS,C
	rrf	SysTemp1,F
	movf	SysTemp1,W
	movwf	NQ
;prog.bas:64: KW = 300
	movlw	1
	movwf	KW_H
	movlw	44
	movwf	KW
;prog.bas:65: KQ = KW / 2
	movwf	SysTemp1
	movf	KW_H,W
	movwf	SysTemp1_H
	bcf	STATUS,C
	rrf	SysTemp1_H,F
	rrf	SysTemp1,F
	movf	SysTemp1,W
	movwf	KQ
;prog.bas:66: SETUP
;SETUP stands here, in place of its only call:
;prog.bas:67: SUB SETUP
SETUP		
;prog.bas:80: SK = SUBKEPT
	movlw	2
	movwf	SK
;prog.bas:84: SW = 300
	movlw	44
	movwf	SW
;prog.bas:85: SQ = SW / 2
	movwf	SysTemp1
	bcf	STATUS,C
	rrf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SQ
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
