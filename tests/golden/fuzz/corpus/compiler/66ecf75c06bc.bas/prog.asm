;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
A	equ	12
B?	equ	13
C?	equ	14
SysCalcTempA	equ	15
SysCalcTempB	equ	16
SysCalcTempX	equ	17
SysIFTemp	equ	18
SysTemp1	equ	19
SysTemp2	equ	20
X	equ	21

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

;********************************************************************************

;Start of the main program
;prog.bas:2: IF A = 1 THEN
	movlw	1
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:3: B = 2
	movlw	2
	movwf	B?
;prog.bas:4: C = 3
	movlw	3
	movwf	C?
;prog.bas:5: END IF
ENDIF1		
;prog.bas:6: IF A > 1 THEN
	movlw	1
	movwf	SysIFTemp
	movf	A,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF2
;prog.bas:7: END IF
ENDIF2		
;prog.bas:8: IF A ~ 1 AND B <> 2 THEN
	movf	A,W
	movwf	SysCalcTempA
	movlw	1
	movwf	SysCalcTempB
	call	SYSCOMPNOTEQUAL
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movf	B?,W
	movwf	SysCalcTempA
	movlw	2
	movwf	SysCalcTempB
	call	SYSCOMPNOTEQUAL
	movf	SysCalcTempX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF3
;prog.bas:9: X = 1
	movlw	1
	movwf	X
;prog.bas:10: END IF
ENDIF3		
;prog.bas:11: X = A } B
	movf	A,W
	movwf	SysCalcTempA
	movf	B?,W
	movwf	SysCalcTempB
	call	SYSCOMPMOREOREQUAL
	movf	SysCalcTempX,W
	movwf	X
;prog.bas:12: X = A } B
	movf	A,W
	movwf	SysCalcTempA
	movf	B?,W
	movwf	SysCalcTempB
	call	SYSCOMPMOREOREQUAL
	movf	SysCalcTempX,W
	movwf	X
;prog.bas:13: X = A { B
	movf	A,W
	movwf	SysCalcTempA
	movf	B?,W
	movwf	SysCalcTempB
	call	SYSCOMPLESSOREQUAL
	movf	SysCalcTempX,W
	movwf	X
;prog.bas:14: X = A { B
	movf	A,W
	movwf	SysCalcTempA
	movf	B?,W
	movwf	SysCalcTempB
	call	SYSCOMPLESSOREQUAL
	movf	SysCalcTempX,W
	movwf	X
;prog.bas:15: X = A < B
	movf	A,W
	movwf	SysCalcTempA
	movf	B?,W
	movwf	SysCalcTempB
	call	SYSCOMPLESSTHAN
	movf	SysCalcTempX,W
	movwf	X
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:58: SUB SysCompLessOrEqual
SYSCOMPLESSOREQUAL		
	movf	SysCalcTempA,0
	subwf	SysCalcTempB,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
;compare.h:38: SUB SysCompLessThan
SYSCOMPLESSTHAN		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
;compare.h:68: SUB SysCompMoreOrEqual
SYSCOMPMOREOREQUAL		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************

 END
