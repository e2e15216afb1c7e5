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
SysCalcTempA	equ	32
SysCalcTempB	equ	33
SysCalcTempX	equ	34
SysIntSave1	equ	35
SysIntSave2	equ	36
SysIntSave3	equ	37
X	equ	38
Y	equ	39

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
;Save the context, run the handlers in bank 0 and page 0, restore the context
SysIntSaveW	equ	127
SysIntSaveStatus	equ	126
SysIntSavePCLATH	equ	125
SysIntSaveFSR	equ	124
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
	movf	PCLATH, W
	movwf	SysIntSavePCLATH
	movf	FSR, W
	movwf	SysIntSaveFSR
	movlw	high SysInterruptHandler
	movwf	PCLATH
	call	SysInterruptHandler
	movf	SysIntSaveFSR, W
	movwf	FSR
	movf	SysIntSavePCLATH, W
	movwf	PCLATH
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:10: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:11: X = 3
	movlw	3
	movwf	X
;prog.bas:12: SCALE
	call	SCALE
;prog.bas:13: GOSUB BUMP
	call	BUMP
;prog.bas:14: END
	goto	BASPROGRAMEND
BUMP		
;prog.bas:17: Y = Y + 1
	incf	Y,F
	return	
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
SysInterruptHandler		
	banksel	SysCalcTempA
	movf	SysCalcTempA, W
	movwf	SysIntSave1
	movf	SysCalcTempB, W
	movwf	SysIntSave2
	movf	SysCalcTempX, W
	movwf	SysIntSave3
;prog.bas:10: ON INTERRUPT Timer0Overflow CALL TICK
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
	call	TICK
SysIntNext1		
	movf	SysIntSave1, W
	movwf	SysCalcTempA
	movf	SysIntSave2, W
	movwf	SysCalcTempB
	movf	SysIntSave3, W
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:20: SUB SCALE
SCALE		
;prog.bas:21: X = X * 3
	movf	X,W
	movwf	SysCalcTempA
	movlw	3
	movwf	SysCalcTempB
	call	SYSMULTSUB
	movf	SysCalcTempX,W
	movwf	X
	return	
		
;********************************************************************************
		
;math.h:16: SUB SysMultSub
SYSMULTSUB		
	clrf	SysCalcTempX
	movf	SysCalcTempA,0
	btfsc	SysCalcTempB,7
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,6
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,5
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,4
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,3
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,2
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,1
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,0
	addwf	SysCalcTempX,1
	return	
		
;********************************************************************************
		
;prog.bas:24: SUB TICK
TICK		
;prog.bas:25: SCALE
	call	SCALE
;prog.bas:26: GOSUB BUMP
	call	BUMP
	return	
		
;********************************************************************************

 END
