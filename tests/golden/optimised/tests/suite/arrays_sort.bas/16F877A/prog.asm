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
FIRST	equ	32
FOUNDAT	equ	33
K	equ	34
LAST	equ	35
NEXTK	equ	36
PASS	equ	37
SECOND	equ	38
SEED	equ	39
SUM	equ	40
SUM_H	equ	41
SWAPS	equ	42
SYSARRAYTEMP1	equ	43
SysArrayTemp2	equ	44
TEMP	equ	47

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:14: SEED = 50
	movlw	50
	movwf	SEED
;prog.bas:15: FOR K = 1 TO 8
	clrf	K
SysForLoop1		
	incf	K,F
;prog.bas:16: SEED = SEED + 37
	movlw	37
	addwf	SEED,F
;prog.bas:17: IF SEED > 96 THEN SEED = SEED - 97
	movf	SEED,W
	sublw	96
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	97
	subwf	SEED,F
ENDIF1		
;prog.bas:18: VALUES(K) = SEED
	movf	K,W
	addlw	229
	movwf	FSR
	movf	SEED,W
	movwf	INDF
;prog.bas:19: NEXT
	movlw	8
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:20: SWAPS = 0
	clrf	SWAPS
;prog.bas:21: FOR PASS = 1 TO 7
	clrf	PASS
SysForLoop2		
	incf	PASS,F
;prog.bas:22: FOR K = 1 TO 7
	clrf	K
SysForLoop3		
	incf	K,F
;prog.bas:23: NEXTK = K + 1
	movlw	1
	addwf	K,W
	movwf	NEXTK
;prog.bas:24: IF VALUES(K) > VALUES(NEXTK) THEN
	movf	K,W
	addlw	229
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYTEMP1
	movf	NEXTK,W
	addlw	229
	movwf	FSR
	movf	SYSARRAYTEMP1,W
	subwf	INDF,W
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:25: TEMP = VALUES(K)
	movf	K,W
	addlw	229
	movwf	FSR
	movf	INDF,W
	movwf	TEMP
;prog.bas:26: VALUES(K) = VALUES(NEXTK)
	movf	NEXTK,W
	addlw	229
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	K,W
	addlw	229
	movwf	FSR
	movf	SysArrayTemp2,W
	movwf	INDF
;prog.bas:27: VALUES(NEXTK) = TEMP
	movf	NEXTK,W
	addlw	229
	movwf	FSR
	movf	TEMP,W
	movwf	INDF
;prog.bas:28: SWAPS = SWAPS + 1
	incf	SWAPS,F
;prog.bas:29: END IF
ENDIF3		
;prog.bas:30: NEXT
	movlw	7
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:31: NEXT
	movlw	7
	subwf	PASS,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:32: FIRST = VALUES(1)
	movlw	230
	movwf	FSR
	movf	INDF,W
	movwf	FIRST
;prog.bas:33: SECOND = VALUES(2)
	incf	FSR,F
	movf	INDF,W
	movwf	SECOND
;prog.bas:34: LAST = VALUES(8)
	movlw	237
	movwf	FSR
	movf	INDF,W
	movwf	LAST
;prog.bas:35: FOUNDAT = 0
	clrf	FOUNDAT
;prog.bas:36: FOR K = 1 TO 8
	clrf	K
SysForLoop4		
	incf	K,F
;prog.bas:37: IF VALUES(K) = 55 THEN FOUNDAT = K
	movf	K,W
	addlw	229
	movwf	FSR
	movlw	55
	subwf	INDF,W
	btfss	STATUS, Z
	goto	ENDIF6
	movf	K,W
	movwf	FOUNDAT
ENDIF6		
;prog.bas:38: NEXT
	movlw	8
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:39: SUM = 0
	clrf	SUM_H
	clrf	SUM
;prog.bas:40: FOR K = 1 TO 8
	clrf	K
SysForLoop5		
	incf	K,F
;prog.bas:41: SUM = SUM + VALUES(K)
	movf	K,W
	addlw	229
	movwf	FSR
	movf	INDF,W
	addwf	SUM,F
	btfsc	STATUS,C
	incf	SUM_H,F
;prog.bas:42: NEXT
	movlw	8
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop5
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
