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
I	equ	12
N	equ	13
SysCalcTempA	equ	14
SysCalcTempB	equ	15
SysCalcTempX	equ	16
SysIFTemp	equ	17
SysTemp1	equ	18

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
;prog.bas:2: FOR I = 1 TO N+1
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:3: I=1-1
	clrf	I
;prog.bas:4: I=I+1
	incf	I,F
;prog.bas:5: IF I < N+1 THEN
	movlw	1
	addwf	N,W
	movwf	SysTemp1
	movf	I,W
	movwf	SysCalcTempA
	movf	SysTemp1,W
	movwf	SysCalcTempB
	call	SYSCOMPLESSTHAN
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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

 END
