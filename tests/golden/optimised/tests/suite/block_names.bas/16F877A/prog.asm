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
DONE	equ	32
DOWN	equ	33
ENDIFFY	equ	34
FORMAT	equ	35
I	equ	36
J	equ	37
LOOPY	equ	38
NEXTVAL	equ	39
TOTAL	equ	40

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:12: TOTAL = 0
	clrf	TOTAL
;prog.bas:13: LOOPY = 0
	clrf	LOOPY
;prog.bas:14: NEXTVAL = 0
	clrf	NEXTVAL
;prog.bas:15: ENDIFFY = 0
	clrf	ENDIFFY
;prog.bas:16: FORMAT = 0
	clrf	FORMAT
;prog.bas:17: DONE = 0
	clrf	DONE
;prog.bas:18: FOR I = 1 TO 3
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:19: NEXTVAL = NEXTVAL + 1
	incf	NEXTVAL,F
;prog.bas:20: FOR J = 1 TO 2
	clrf	J
SysForLoop2		
	incf	J,F
;prog.bas:21: FORMAT = FORMAT + 1
	incf	FORMAT,F
;prog.bas:22: IF J = 2 THEN
	movlw	2
	subwf	J,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:23: ENDIFFY = ENDIFFY + 1
	incf	ENDIFFY,F
;prog.bas:24: IF I = 3 THEN
	movlw	3
	subwf	I,W
	btfss	STATUS, Z
	goto	ENDIF4
;prog.bas:25: DONE = 7
	movlw	7
	movwf	DONE
;prog.bas:26: END IF
ENDIF4		
;prog.bas:27: END IF
ENDIF1		
;prog.bas:28: NEXT
	movlw	2
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:29: DOWN = 0
	clrf	DOWN
;prog.bas:30: DO
SysDoLoop_S1		
;prog.bas:31: LOOPY = LOOPY + 1
	incf	LOOPY,F
;prog.bas:32: DOWN = DOWN + 1
	incf	DOWN,F
;prog.bas:33: DO WHILE DOWN < 3
SysDoLoop_S2		
	movlw	3
	subwf	DOWN,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
;prog.bas:34: DOWN = DOWN + 1
	incf	DOWN,F
;prog.bas:35: TOTAL = TOTAL + 1
	incf	TOTAL,F
;prog.bas:36: LOOP
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:37: LOOP UNTIL DOWN >= 4
	movlw	4
	subwf	DOWN,W
	btfss	STATUS, C
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:38: NEXT I
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
