;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=, r=DEC
#include <P.inc>
 __CONFIG _HS_OSC

;********************************************************************************

;Set aside memory locations for variables
I	equ	0
N	equ	0
STATUS	equ	0
SysCalcTempA	equ	0
SysCalcTempB	equ	0
SysCalcTempX	equ	0
SysIFTemp	equ	0
SysTemp1	equ	0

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
;prog.bas:1: FOR I = 1 TO N + 1 STEP 2
	movlw	255
	movwf	I
SysForLoop1		
	movlw	2
	addwf	I,F
;prog.bas:2: I=1-2
	movlw	255
	movwf	I
;prog.bas:3: I=I+2
	movlw	2
	addwf	I,F
;prog.bas:4: IF I < N+1 THEN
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
