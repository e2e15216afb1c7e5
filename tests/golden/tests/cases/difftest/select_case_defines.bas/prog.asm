;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
SysIFTemp	equ	32
SYSSELECT1	equ	33
V	equ	34
X	equ	35
Y	equ	36
Z?	equ	37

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
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:10: X = 7
	movlw	7
	movwf	X
;prog.bas:11: SELECT CASE K7
	movlw	7
	movwf	SYSSELECT1
;prog.bas:12: CASE K2, 8
	movlw	2
	subwf	SYSSELECT1,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	8
	subwf	SYSSELECT1,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:13: Y = 1
	movlw	1
	movwf	Y
;prog.bas:14: CASE K2 TO K7
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	2
	subwf	SYSSELECT1,W
	btfss	STATUS, C
	goto	ENDIF3
	movlw	7
	movwf	SysIFTemp
	movf	SYSSELECT1,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase1_2
ENDIF3		
	goto	SysCase1_2Next
SysCase1_2		
;prog.bas:15: Y = 3
	movlw	3
	movwf	Y
;prog.bas:16: CASE ELSE
	goto	SysSelectEnd1
SysCase1_2Next		
;prog.bas:17: Y = 2
	movlw	2
	movwf	Y
;prog.bas:18: END SELECT
SysSelectEnd1		
;prog.bas:20: CASE K7
	movlw	7
	subwf	X,W
	btfss	STATUS, Z
	goto	ENDIF4
;prog.bas:21: Z = 1
	movlw	1
	movwf	Z?
;prog.bas:22: CASE ELSE
	goto	SysSelectEnd2
ENDIF4		
;prog.bas:23: Z = 2
	movlw	2
	movwf	Z?
;prog.bas:24: END SELECT
SysSelectEnd2		
;prog.bas:26: CASE IS < K7
	movlw	7
	subwf	X,W
	btfsc	STATUS, C
	goto	ENDIF5
;prog.bas:27: V = 1
	movlw	1
	movwf	V
;prog.bas:28: CASE ELSE
	goto	SysSelectEnd3
ENDIF5		
;prog.bas:29: V = 2
	movlw	2
	movwf	V
;prog.bas:30: END SELECT
SysSelectEnd3		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
