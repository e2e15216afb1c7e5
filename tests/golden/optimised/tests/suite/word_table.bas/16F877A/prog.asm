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
ABOVE	equ	32
AT	equ	33
BEST	equ	34
BEST_H	equ	35
BIGAT	equ	36
BIGGEST	equ	37
BIGGEST_H	equ	38
DOUBLED	equ	39
DOUBLED_H	equ	40
J	equ	41
K	equ	42
LOWBYTE	equ	43
PASS	equ	44
PICK	equ	45
PICK_H	equ	46
SMALLEST	equ	47
SMALLEST_H	equ	48
SWAPS	equ	49
SYSARRAYWORD1	equ	50
SYSARRAYWORD1_H	equ	51
SYSARRAYWORD2	equ	52
SYSARRAYWORD2_H	equ	53
SYSCALCTEMPA	equ	54
SYSCALCTEMPA_H	equ	55
SYSCALCTEMPB	equ	56
SYSCALCTEMPB_H	equ	57
SYSCALCTEMPX	equ	58
SYSCALCTEMPX_H	equ	59
SYSDIVLOOP	equ	60
SysTemp1	equ	61
SysVALUESHandler	equ	63
SysVALUESHandler_H	equ	64
TOTAL	equ	65
TOTAL_H	equ	66
WHERE	equ	67

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:36: FOR K = 0 TO 9
	movlw	255
	movwf	K
SysForLoop1		
	incf	K,F
;prog.bas:37: PICK = K * 370
	movf	K,W
	movwf	SYSCALCTEMPA
	movlw	114
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
;SYSMULTSUB16 stands here, in place of its only call:
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
SYSMULT16STEP		
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	rlf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
	btfss	STATUS,0
	goto	SYSMULT16COUNT
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	btfsc	STATUS,0
	incf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPA_H,0
	addwf	SYSCALCTEMPX_H,1
SYSMULT16COUNT		
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16STEP
;prog.bas:37: PICK = K * 370
	movf	SYSCALCTEMPX_H,W
	movwf	PICK_H
	movf	SYSCALCTEMPX,W
	movwf	PICK
;prog.bas:38: TABLE(K) = PICK + 730
	movlw	218
	addwf	PICK,W
	movwf	SYSARRAYWORD1
	movf	PICK_H,W
	btfsc	STATUS,C
	incf	PICK_H,W
	addlw	2
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	rlf	K,W
	addlw	219
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:39: NEXT
	movlw	9
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:41: FOR K = 0 TO 4
	movlw	255
	movwf	K
SysForLoop2		
	incf	K,F
;prog.bas:42: J = 9 - K
	movlw	9
	movwf	SysTemp1
	movf	K,W
	subwf	SysTemp1,W
	movwf	J
;prog.bas:43: PICK = TABLE(K)
	bcf	STATUS, C
	rlf	K,W
	addlw	219
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	PICK
	movf	SYSARRAYWORD1_H,W
	movwf	PICK_H
;prog.bas:44: TABLE(K) = TABLE(J)
	bcf	STATUS, C
	rlf	J,W
	addlw	219
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	movf	SYSARRAYWORD2,W
	movwf	SYSARRAYWORD1
	movf	SYSARRAYWORD2_H,W
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	rlf	K,W
	addlw	219
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:45: TABLE(J) = PICK
	movf	PICK,W
	movwf	SYSARRAYWORD1
	movf	PICK_H,W
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	rlf	J,W
	addlw	219
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:46: NEXT
	movlw	4
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:47: TABLE(3) = TABLE(3) + 1
	movlw	225
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	movlw	1
	addwf	SYSARRAYWORD2,W
	movwf	SYSARRAYWORD1
	movf	SYSARRAYWORD2_H,W
	btfsc	STATUS,C
	incf	SYSARRAYWORD2_H,W
	movwf	SYSARRAYWORD1_H
	decf	FSR,F
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:48: TABLE(3) = TABLE(3) - 1
	decf	FSR,F
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	movlw	1
	subwf	SYSARRAYWORD2,W
	movwf	SYSARRAYWORD1
	movlw	0
	btfss	STATUS,C
	movlw	1
	subwf	SYSARRAYWORD2_H,W
	movwf	SYSARRAYWORD1_H
	decf	FSR,F
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:49: TOTAL = 0
	clrf	TOTAL_H
	clrf	TOTAL
;prog.bas:50: FOR K = 0 TO 9
	movlw	255
	movwf	K
SysForLoop3		
	incf	K,F
;prog.bas:51: TOTAL = TOTAL + TABLE(K)
	bcf	STATUS, C
	rlf	K,W
	addlw	219
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	addwf	TOTAL,F
	movf	SYSARRAYWORD1_H,W
	btfsc	STATUS,C
	incf	SYSARRAYWORD1_H,W
	addwf	TOTAL_H,F
;prog.bas:52: NEXT
	movlw	9
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:53: SWAPS = 0
	clrf	SWAPS
;prog.bas:54: FOR PASS = 1 TO 9
	clrf	PASS
SysForLoop4		
	incf	PASS,F
;prog.bas:55: FOR K = 0 TO 8
	movlw	255
	movwf	K
SysForLoop5		
	incf	K,F
;prog.bas:56: J = K + 1
	movlw	1
	addwf	K,W
	movwf	J
;prog.bas:57: IF TABLE(K) > TABLE(J) THEN
	bcf	STATUS, C
	rlf	K,W
	addlw	219
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	rlf	J,W
	addlw	219
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	movf	SYSARRAYWORD1_H,W
	subwf	SYSARRAYWORD2_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF4_1
	movf	SYSARRAYWORD1,W
	subwf	SYSARRAYWORD2,W
SysCondENDIF4_1		
	btfsc	STATUS, C
	goto	ENDIF4
;prog.bas:58: PICK = TABLE(K)
	bcf	STATUS, C
	rlf	K,W
	addlw	219
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	PICK
	movf	SYSARRAYWORD1_H,W
	movwf	PICK_H
;prog.bas:59: TABLE(K) = TABLE(J)
	bcf	STATUS, C
	rlf	J,W
	addlw	219
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	movf	SYSARRAYWORD2,W
	movwf	SYSARRAYWORD1
	movf	SYSARRAYWORD2_H,W
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	rlf	K,W
	addlw	219
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:60: TABLE(J) = PICK
	movf	PICK,W
	movwf	SYSARRAYWORD1
	movf	PICK_H,W
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	rlf	J,W
	addlw	219
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:61: SWAPS = SWAPS + 1
	incf	SWAPS,F
;prog.bas:62: END IF
ENDIF4		
;prog.bas:63: NEXT
	movlw	8
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop5
;prog.bas:64: NEXT
	movlw	9
	subwf	PASS,W
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:65: SMALLEST = TABLE(0)
	movlw	219
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	SMALLEST
	movf	SYSARRAYWORD1_H,W
	movwf	SMALLEST_H
;prog.bas:66: ABOVE = 0
	clrf	ABOVE
;prog.bas:67: FOR K = 0 TO 9
	movlw	255
	movwf	K
SysForLoop6		
	incf	K,F
;prog.bas:68: IF TABLE(K) > 2500 THEN ABOVE = ABOVE + 1
	bcf	STATUS, C
	rlf	K,W
	addlw	219
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	sublw	9
	btfss	STATUS, Z
	goto	SysCondENDIF7_1
	movf	SYSARRAYWORD1,W
	sublw	196
SysCondENDIF7_1		
	btfss	STATUS, C
	incf	ABOVE,F
;prog.bas:69: NEXT
	movlw	9
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop6
;prog.bas:70: LARGESTOF TABLE(), BIGGEST, BIGAT
	movlw	219
	movwf	SysVALUESHandler
	bcf	SysVALUESHandler_H,0
	movf	BIGGEST,W
	movwf	BEST
	movf	BIGGEST_H,W
	movwf	BEST_H
	movf	BIGAT,W
	movwf	WHERE
;LARGESTOF stands here, in place of its only call:
;prog.bas:19: SUB LARGESTOF(VALUES() AS WORD, BEST AS WORD, WHERE)
LARGESTOF		
;prog.bas:20: BEST = 0
	clrf	BEST_H
	clrf	BEST
;prog.bas:21: WHERE = 0
	clrf	WHERE
;prog.bas:22: FOR K = 0 TO 9
	movlw	255
	movwf	K
SysForLoop8		
	incf	K,F
;prog.bas:23: IF VALUES(K) > BEST THEN
	bcf	STATUS, C
	rlf	K,W
	addwf	SysVALUESHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	subwf	BEST_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF10_1
	movf	SYSARRAYWORD1,W
	subwf	BEST,W
SysCondENDIF10_1		
	btfsc	STATUS, C
	goto	ENDIF10
;prog.bas:24: BEST = VALUES(K)
	bcf	STATUS, C
	rlf	K,W
	addwf	SysVALUESHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	BEST
	movf	SYSARRAYWORD1_H,W
	movwf	BEST_H
;prog.bas:25: WHERE = K
	movf	K,W
	movwf	WHERE
;prog.bas:26: END IF
ENDIF10		
;prog.bas:27: NEXT
	movlw	9
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop8
;prog.bas:70: LARGESTOF TABLE(), BIGGEST, BIGAT
	movf	WHERE,W
	movwf	BIGAT
	movf	BEST,W
	movwf	BIGGEST
	movf	BEST_H,W
	movwf	BIGGEST_H
;prog.bas:71: DOUBLEIT TABLE(), 1
	movlw	219
	movwf	SysVALUESHandler
	bcf	SysVALUESHandler_H,0
	movlw	1
	movwf	AT
;DOUBLEIT stands here, in place of its only call:
;prog.bas:30: SUB DOUBLEIT(VALUES() AS WORD, AT)
DOUBLEIT		
;prog.bas:31: PICK = VALUES(AT)
	bcf	STATUS, C
	rlf	AT,W
	addwf	SysVALUESHandler,W
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	PICK
	movf	SYSARRAYWORD1_H,W
	movwf	PICK_H
;prog.bas:32: VALUES(AT) = PICK + PICK
	movf	PICK,W
	addwf	PICK,W
	movwf	SYSARRAYWORD1
	movf	PICK_H,W
	btfsc	STATUS,C
	incf	PICK_H,W
	addwf	PICK_H,W
	movwf	SYSARRAYWORD1_H
	bcf	STATUS, C
	rlf	AT,W
	addwf	SysVALUESHandler,W
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:72: DOUBLED = TABLE(1)
	movlw	221
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	DOUBLED
	movf	SYSARRAYWORD1_H,W
	movwf	DOUBLED_H
;prog.bas:73: LOWBYTE = TABLE(9)
	movlw	237
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	LOWBYTE
;prog.bas:75: TABLE(2) = 7
	clrf	SYSARRAYWORD1_H
	movlw	7
	movwf	SYSARRAYWORD1
	movlw	223
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:76: J = 0
	clrf	J
;prog.bas:77: FOR K = 1 TO TABLE(2)
	clrf	K
SysForLoop7		
	incf	K,F
;prog.bas:78: J = J + 1
	incf	J,F
;prog.bas:79: NEXT
	movlw	223
	movwf	FSR
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	sublw	0
	btfss	STATUS, Z
	goto	SysCondENDIF9_1
	movf	SYSARRAYWORD1,W
	subwf	K,W
SysCondENDIF9_1		
	btfss	STATUS, C
	goto	SysForLoop7
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		

 END
