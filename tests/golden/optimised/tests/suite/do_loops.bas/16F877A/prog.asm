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
A	equ	32
BB	equ	33
CC	equ	34
DN	equ	35
E	equ	36
STEPS	equ	37

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:11: A = 0
	clrf	A
;prog.bas:12: STEPS = 0
	clrf	STEPS
;prog.bas:13: DO WHILE A < 10
SysDoLoop_S1		
	movlw	10
	subwf	A,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:14: A = A + 1
	incf	A,F
;prog.bas:15: STEPS += 1
	incf	STEPS,F
;prog.bas:16: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:17: BB = 100
	movlw	100
	movwf	BB
;prog.bas:18: DO
SysDoLoop_S2		
;prog.bas:19: BB = BB - 11
	movlw	11
	subwf	BB,F
;prog.bas:20: STEPS += 1
	incf	STEPS,F
;prog.bas:21: LOOP UNTIL BB < 11
	subwf	BB,W
	btfsc	STATUS, C
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:22: CC = 1
	movlw	1
	movwf	CC
;prog.bas:23: WHILE CC <> 32
SysDoLoop_S3		
	movlw	32
	subwf	CC,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E3
;prog.bas:24: CC = CC + CC
	movf	CC,W
	addwf	CC,F
;prog.bas:25: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:26: WEND
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:27: DN = 0
	clrf	DN
;prog.bas:28: DO WHILE DN > 0
SysDoLoop_S4		
	movf	DN,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E4
;prog.bas:29: DN = DN - 1
	decf	DN,F
;prog.bas:30: STEPS = STEPS + 50
	movlw	50
	addwf	STEPS,F
;prog.bas:31: LOOP
	goto	SysDoLoop_S4
SysDoLoop_E4		
;prog.bas:32: E = 0
	clrf	E
;prog.bas:33: DO
SysDoLoop_S5		
;prog.bas:34: E = E + 7
	movlw	7
	addwf	E,F
;prog.bas:35: IF E = 42 THEN GOTO DONE
	movlw	42
	subwf	E,W
	btfsc	STATUS, Z
	goto	DONE
;prog.bas:36: LOOP
	goto	SysDoLoop_S5
DONE		
;prog.bas:39: IF E = 42 THEN
	movlw	42
	subwf	E,W
	btfsc	STATUS, Z
	goto	BASPROGRAMEND
;prog.bas:42: E = 99
	movlw	99
	movwf	E
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
