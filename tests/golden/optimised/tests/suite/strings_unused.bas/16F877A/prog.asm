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
CALLEDLEN	equ	32
FIRSTCH	equ	33
FIRSTLEN	equ	34
LASTCH	equ	35
LASTLEN	equ	36
StringPointer	equ	37

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:22: TEXT = "OK"
	movlw	233
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup3
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	3
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:23: FIRSTLEN = TEXT(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	FIRSTLEN
;prog.bas:24: FIRSTCH = TEXT(1)
	incf	FSR,F
	movf	INDF,W
	movwf	FIRSTCH
;prog.bas:28: CALLED
;CALLED stands here, in place of its only call:
;prog.bas:17: SUB CALLED
CALLED		
;prog.bas:18: TEXT = "CALL"
	movlw	233
	movwf	FSR
	clrf	StringPointer
SysReadString3		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	5
	btfss	STATUS, Z
	goto	SysReadString3
;prog.bas:19: CALLEDLEN = TEXT(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	CALLEDLEN
;prog.bas:29: TEXT = "BYE"
	movlw	233
	movwf	FSR
	clrf	StringPointer
SysReadString2		
	call	StringLookup5
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	4
	btfss	STATUS, Z
	goto	SysReadString2
;prog.bas:30: LASTLEN = TEXT(0)
	movlw	233
	movwf	FSR
	movf	INDF,W
	movwf	LASTLEN
;prog.bas:31: LASTCH = TEXT(2)
	movlw	235
	movwf	FSR
	movf	INDF,W
	movwf	LASTCH
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup2		
	movlw	high SysStringTable2
	movwf	PCLATH
	movlw	low SysStringTable2
	addwf	StringPointer, W
	movwf	PCL
SysStringTable2		
	retlw	4
	retlw	67	;C
	retlw	65	;A
	retlw	76	;L
	retlw	76	;L
	return	
		
StringLookup3		
	movlw	high SysStringTable3
	movwf	PCLATH
	movlw	low SysStringTable3
	addwf	StringPointer, W
	movwf	PCL
SysStringTable3		
	retlw	2
	retlw	79	;O
	retlw	75	;K
	return	
		
StringLookup5		
	movlw	high SysStringTable5
	movwf	PCLATH
	movlw	low SysStringTable5
	addwf	StringPointer, W
	movwf	PCL
SysStringTable5		
	retlw	3
	retlw	66	;B
	retlw	89	;Y
	retlw	69	;E
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
