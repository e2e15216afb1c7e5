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
CNT	equ	32
SKIPPED	equ	33

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:7: CNT = 0
	clrf	CNT
;prog.bas:8: SKIPPED = 0
	clrf	SKIPPED
	goto	FORWARD
;prog.bas:10: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
FORWARD		
;prog.bas:12: CNT = CNT + 1
	incf	CNT,F
	goto	DOAGAIN
;prog.bas:14: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
DOAGAIN		
;prog.bas:16: CNT = CNT + 1
	incf	CNT,F
	goto	LOOPBACK
;prog.bas:18: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
LOOPBACK		
;prog.bas:20: CNT = CNT + 1
	incf	CNT,F
	goto	WAITHERE
;prog.bas:22: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
WAITHERE		
;prog.bas:24: CNT = CNT + 1
	incf	CNT,F
	goto	SETUP
;prog.bas:26: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
SETUP		
;prog.bas:28: CNT = CNT + 1
	incf	CNT,F
	goto	DIRTY
;prog.bas:30: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
DIRTY		
;prog.bas:32: CNT = CNT + 1
	incf	CNT,F
	goto	ENDHERE
;prog.bas:34: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
ENDHERE		
;prog.bas:36: CNT = CNT + 1
	incf	CNT,F
	goto	RETURNPOINT
;prog.bas:38: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
RETURNPOINT		
;prog.bas:40: CNT = CNT + 1
	incf	CNT,F
	goto	GOSUBX
;prog.bas:42: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
GOSUBX		
;prog.bas:44: CNT = CNT + 1
	incf	CNT,F
	goto	IFX
;prog.bas:46: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
IFX		
;prog.bas:48: CNT = CNT + 1
	incf	CNT,F
	goto	THENX
;prog.bas:50: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
THENX		
;prog.bas:52: CNT = CNT + 1
	incf	CNT,F
	goto	REMARK
;prog.bas:54: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
REMARK		
;prog.bas:56: CNT = CNT + 1
	incf	CNT,F
	goto	NEXTONE
;prog.bas:58: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
NEXTONE		
;prog.bas:60: CNT = CNT + 1
	incf	CNT,F
	goto	EXITNOW
;prog.bas:62: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
EXITNOW		
;prog.bas:64: CNT = CNT + 1
	incf	CNT,F
	goto	CALLX
;prog.bas:66: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
CALLX		
;prog.bas:68: CNT = CNT + 1
	incf	CNT,F
	goto	POTHOLE
;prog.bas:70: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
POTHOLE		
;prog.bas:72: CNT = CNT + 1
	incf	CNT,F
	goto	ROTATEIT
;prog.bas:74: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
ROTATEIT		
;prog.bas:76: CNT = CNT + 1
	incf	CNT,F
	goto	PULSEOUTX
;prog.bas:78: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
PULSEOUTX		
;prog.bas:80: CNT = CNT + 1
	incf	CNT,F
	goto	LETGO
;prog.bas:82: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
LETGO		
;prog.bas:84: CNT = CNT + 1
	incf	CNT,F
	goto	DIMLIGHT
;prog.bas:86: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
DIMLIGHT		
;prog.bas:88: CNT = CNT + 1
	incf	CNT,F
	goto	WHILEAWAY
;prog.bas:90: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
WHILEAWAY		
;prog.bas:92: CNT = CNT + 1
	incf	CNT,F
	goto	WENDX
;prog.bas:94: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
WENDX		
;prog.bas:96: CNT = CNT + 1
	incf	CNT,F
	goto	FUNCTIONX
;prog.bas:98: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
FUNCTIONX		
;prog.bas:100: CNT = CNT + 1
	incf	CNT,F
	goto	GOTOEND
;prog.bas:102: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
GOTOEND		
;prog.bas:104: CNT = CNT + 1
	incf	CNT,F
;prog.bas:105: IF CNT = 24 THEN GOTO GOTOTHEN
	movlw	24
	subwf	CNT,W
	btfsc	STATUS, Z
	goto	GOTOTHEN
;prog.bas:106: SKIPPED = SKIPPED + 1
	incf	SKIPPED,F
GOTOTHEN		
;prog.bas:108: CNT = CNT + 1
	incf	CNT,F
;prog.bas:109: GOSUB GOTOSUB
;GOTOSUB stands here, in place of its only call:
GOTOSUB		
;prog.bas:112: CNT = CNT + 1
	incf	CNT,F
FINISHED		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
