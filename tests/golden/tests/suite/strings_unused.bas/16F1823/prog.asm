;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
CALLEDLEN	equ	32
FIRSTCH	equ	33
FIRSTLEN	equ	34
LASTCH	equ	35
LASTLEN	equ	36
StringPointer	equ	37
SysArrayTemp1	equ	38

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
;prog.bas:22: TEXT = "OK"
	clrf	FSR0H
	movlw	185
	movwf	FSR0L
	clrf	StringPointer
SysReadString1		
	call	StringLookup3
	movwi	FSR0++
	incf	StringPointer, F
	movf	StringPointer, W
	sublw	3
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:23: FIRSTLEN = TEXT(0)
	movlw	185
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRSTLEN
;prog.bas:24: FIRSTCH = TEXT(1)
	movlw	186
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRSTCH
;prog.bas:28: CALLED
	call	CALLED
;prog.bas:29: TEXT = "BYE"
	clrf	FSR0H
	movlw	185
	movwf	FSR0L
	clrf	StringPointer
SysReadString2		
	call	StringLookup5
	movwi	FSR0++
	incf	StringPointer, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString2
;prog.bas:30: LASTLEN = TEXT(0)
	movlw	185
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LASTLEN
;prog.bas:31: LASTCH = TEXT(2)
	movlw	187
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LASTCH
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup2		
	movf	StringPointer, W
	brw	
SysStringTable2		
	retlw	4
	retlw	67	;C
	retlw	65	;A
	retlw	76	;L
	retlw	76	;L
	return	
		
StringLookup3		
	movf	StringPointer, W
	brw	
SysStringTable3		
	retlw	2
	retlw	79	;O
	retlw	75	;K
	return	
		
StringLookup5		
	movf	StringPointer, W
	brw	
SysStringTable5		
	retlw	3
	retlw	66	;B
	retlw	89	;Y
	retlw	69	;E
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:17: SUB CALLED
CALLED		
;prog.bas:18: TEXT = "CALL"
	clrf	FSR0H
	movlw	185
	movwf	FSR0L
	clrf	StringPointer
SysReadString3		
	call	StringLookup2
	movwi	FSR0++
	incf	StringPointer, F
	movf	StringPointer, W
	sublw	5
	btfss	STATUS, Z
	goto	SysReadString3
;prog.bas:19: CALLEDLEN = TEXT(0)
	movlw	185
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	CALLEDLEN
	return	
		
;********************************************************************************

 END
