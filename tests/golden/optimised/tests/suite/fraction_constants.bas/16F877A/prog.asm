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
BB	equ	32
C1	equ	33
C2	equ	34
FLAGS	equ	35
SYSCALCTEMPA	equ	36
SYSCALCTEMPA_H	equ	37
SYSCALCTEMPB	equ	38
SYSCALCTEMPB_H	equ	39
SYSCALCTEMPX	equ	40
SYSCALCTEMPX_H	equ	41
SysIFTemp	equ	42
SysTemp1	equ	43
WV	equ	44
WV_H	equ	45
X1	equ	46
X2	equ	47
X3	equ	48
X4	equ	49

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:14: BB = 5
	movlw	5
	movwf	BB
;prog.bas:15: X1 = 2.5
	movlw	2
	movwf	X1
;prog.bas:16: X2 = 2.5 + BB
	movwf	SysTemp1
	movf	BB,W
	addwf	SysTemp1,W
	movwf	X2
;prog.bas:17: X3 = BB - 3.7
	movlw	4
	subwf	BB,W
	movwf	X3
;prog.bas:18: FLAGS = 4
	movlw	4
	movwf	FLAGS
;prog.bas:19: X4 = FLAGS.2 + 1.5
	clrf	SysTemp1
	btfsc	FLAGS,2
	incf	SysTemp1,F
	movlw	2
	addwf	SysTemp1,W
	movwf	X4
;prog.bas:20: WV = 3.7
	clrf	WV_H
	movlw	4
	movwf	WV
;prog.bas:21: C1 = 0
	clrf	C1
;prog.bas:22: C2 = 0
	clrf	C2
;prog.bas:23: IF BB > 2.5 THEN C1 = 1
	movlw	2
	movwf	SysIFTemp
	movf	BB,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	1
	movwf	C1
ENDIF1		
;prog.bas:24: IF 1.5 = BB - 3 THEN C2 = 1
	movlw	3
	subwf	BB,W
	movwf	SysTemp1
	movlw	2
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB
;SYSCOMPEQUAL stands here, in place of its only call:
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:24: IF 1.5 = BB - 3 THEN C2 = 1
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	1
	movwf	C2
ENDIF2		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
