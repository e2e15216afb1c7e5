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
CH	equ	32
COMMA	equ	33
COPYLAST	equ	34
COPYLEN	equ	35
GREETLEN	equ	36
I	equ	37
LCOUNT	equ	38
SENTFIRST	equ	39
SENTLEN	equ	40
StringPointer	equ	41
SysArrayTemp2	equ	42
SysMESSAGEHandler	equ	43
SysMESSAGEHandler_H	equ	44
UPPERS	equ	45

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:22: GREETING$ = "Hi, Bob!"
	movlw	199
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	9
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:23: GREETLEN = GREETING(0)
	movlw	199
	movwf	FSR
	movf	INDF,W
	movwf	GREETLEN
;prog.bas:24: COMMA = 0
	clrf	COMMA
;prog.bas:25: LCOUNT = 0
	clrf	LCOUNT
;prog.bas:26: UPPERS = 0
	clrf	UPPERS
;prog.bas:27: FOR I = 1 TO GREETLEN
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:28: CH = GREETING(I)
	movf	I,W
	addlw	199
	movwf	FSR
	movf	INDF,W
	movwf	CH
;prog.bas:29: IF CH = 44 THEN COMMA = I
	movlw	44
	subwf	CH,W
	btfss	STATUS, Z
	goto	ENDIF1
	movf	I,W
	movwf	COMMA
ENDIF1		
;prog.bas:30: IF CH = 98 THEN LCOUNT = LCOUNT + 1
	movlw	98
	subwf	CH,W
	btfsc	STATUS, Z
	incf	LCOUNT,F
;prog.bas:31: IF CH < 91 THEN
	movlw	91
	subwf	CH,W
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:32: IF CH > 64 THEN UPPERS = UPPERS + 1
	movf	CH,W
	sublw	64
	btfss	STATUS, C
	incf	UPPERS,F
;prog.bas:33: END IF
ENDIF3		
;prog.bas:34: NEXT
	movf	GREETLEN,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:35: SEND "PING"
	movlw	219
	movwf	FSR
	clrf	StringPointer
SysReadString2		
	call	StringLookup2
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	5
	btfss	STATUS, Z
	goto	SysReadString2
	movlw	219
	movwf	SysMESSAGEHandler
	bcf	SysMESSAGEHandler_H,0
;SEND stands here, in place of its only call:
;prog.bas:17: SUB SEND(MESSAGE())
SEND		
;prog.bas:18: SENTLEN = MESSAGE(0)
	movlw	0
	addwf	SysMESSAGEHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	SENTLEN
;prog.bas:19: SENTFIRST = MESSAGE(1)
	movlw	1
	addwf	SysMESSAGEHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	SENTFIRST
;prog.bas:36: COPY(0) = GREETLEN
	movlw	209
	movwf	FSR
	movf	GREETLEN,W
	movwf	INDF
;prog.bas:37: FOR I = 1 TO GREETLEN
	clrf	I
SysForLoop2		
	incf	I,F
;prog.bas:38: COPY(I) = GREETING(I)
	movf	I,W
	addlw	199
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp2
	movlw	10
	addwf	FSR,F
	movf	SysArrayTemp2,W
	movwf	INDF
;prog.bas:39: NEXT
	movf	GREETLEN,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:40: COPYLEN = COPY(0)
	movlw	209
	movwf	FSR
	movf	INDF,W
	movwf	COPYLEN
;prog.bas:41: COPYLAST = COPY(COPYLEN)
	addlw	209
	movwf	FSR
	movf	INDF,W
	movwf	COPYLAST
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup1		
	movlw	high SysStringTable1
	movwf	PCLATH
	movlw	low SysStringTable1
	addwf	StringPointer, W
	movwf	PCL
SysStringTable1		
	retlw	8
	retlw	72	;H
	retlw	105	;i
	retlw	44	;,
	retlw	32	; 
	retlw	66	;B
	retlw	111	;o
	retlw	98	;b
	retlw	33	;!
	return	
		
StringLookup2		
	movlw	high SysStringTable2
	movwf	PCLATH
	movlw	low SysStringTable2
	addwf	StringPointer, W
	movwf	PCL
SysStringTable2		
	retlw	4
	retlw	80	;P
	retlw	73	;I
	retlw	78	;N
	retlw	71	;G
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
