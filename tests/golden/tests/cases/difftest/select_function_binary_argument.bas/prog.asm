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
CNT	equ	32
FNR1	equ	33
FNR1P1	equ	34
SYSSELECT1	equ	35
SYSSELECT2	equ	36
Y	equ	37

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
;prog.bas:10: CNT = 0
	clrf	CNT
;prog.bas:11: SELECT CASE FNR1(b'00001010')
	movlw	B'00001010'
	movwf	FNR1P1
	call	FN_FNR1
	movf	FNR1,W
	movwf	SYSSELECT1
;prog.bas:12: END SELECT
SysSelectEnd1		
;prog.bas:13: SELECT CASE FNR1(0x0A)
	movlw	0X0A
	movwf	FNR1P1
	call	FN_FNR1
	movf	FNR1,W
	movwf	SYSSELECT2
;prog.bas:14: CASE 0
	movlw	0
	subwf	SYSSELECT2,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:15: Y = 1
	movlw	1
	movwf	Y
;prog.bas:16: CASE 5
	goto	SysSelectEnd2
ENDIF1		
	movlw	5
	subwf	SYSSELECT2,W
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:17: Y = 3
	movlw	3
	movwf	Y
;prog.bas:18: CASE 1
	goto	SysSelectEnd2
ENDIF2		
	movlw	1
	subwf	SYSSELECT2,W
	btfss	STATUS, Z
	goto	ENDIF3
;prog.bas:19: Y = 2
	movlw	2
	movwf	Y
;prog.bas:20: END SELECT
ENDIF3		
SysSelectEnd2		
;prog.bas:21: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:23: FUNCTION FNR1(FNR1P1)
FN_FNR1		
;prog.bas:24: CNT = CNT + 1
	incf	CNT,F
;prog.bas:25: FNR1 = 1
	movlw	1
	movwf	FNR1
	return	
		
;********************************************************************************

 END
