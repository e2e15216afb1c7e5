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
BV2	equ	32
BV3	equ	33
BV4	equ	34
SysCalcTempA	equ	35
SysCalcTempB	equ	36
SysCalcTempX	equ	37
SysDivLoop	equ	38
SysTemp1	equ	39
SysTemp2	equ	40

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
;prog.bas:9: BV2 = 1
	movlw	1
	movwf	BV2
;prog.bas:10: BV3 = 1
	movlw	1
	movwf	BV3
;prog.bas:11: BV4 = 2
	movlw	2
	movwf	BV4
;prog.bas:12: BV2 = 1 - -1 / BV4
	movlw	255
	movwf	SysCalcTempA
	movf	BV4,W
	movwf	SysCalcTempB
	call	SYSDIVSUB
	movf	SysCalcTempA,W
	movwf	SysTemp1
	movlw	1
	movwf	SysTemp2
	movf	SysTemp1,W
	subwf	SysTemp2,W
	movwf	BV2
;prog.bas:13: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;math.h:77: SUB SysDivSub
SYSDIVSUB		
	clrf	SysCalcTempX
	movlw	8
	movwf	SysDivLoop
SYSDIV8STEP		
	rlf	SysCalcTempA,1
	rlf	SysCalcTempX,1
	movf	SysCalcTempB,0
	subwf	SysCalcTempX,0
	btfsc	STATUS,0
	movwf	SysCalcTempX
	decfsz	SysDivLoop,1
	goto	SYSDIV8STEP
	rlf	SysCalcTempA,1
	return	
		
;********************************************************************************

 END
