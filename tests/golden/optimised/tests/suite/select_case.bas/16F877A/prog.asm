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
BIG	equ	32
CALLS	equ	33
INNER	equ	34
K	equ	35
KINDS	equ	36
N	equ	37
NEXTONE	equ	38
NONE	equ	39
ODDS	equ	40
OTHER	equ	41
PICKED	equ	42
RANGE	equ	43
SMALL	equ	44
SYSCALCTEMPA	equ	45
SYSCALCTEMPA_H	equ	46
SYSCALCTEMPB	equ	47
SYSCALCTEMPB_H	equ	48
SYSCALCTEMPX	equ	49
SYSCALCTEMPX_H	equ	50
SYSDIVLOOP	equ	51
SysIFTemp	equ	52
SYSSELECT2	equ	53
SYSSELECT4	equ	54
SYSSELECT5	equ	55
SYSSELECT7	equ	56
SysTemp1_H	equ	58
WIDE	equ	59
WV	equ	60
WV_H	equ	61
ZERO	equ	62

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:27: ZERO = 0: ODDS = 0: RANGE = 0: BIG = 0: SMALL = 0: OTHER = 0
	clrf	ZERO
	clrf	ODDS
	clrf	RANGE
	clrf	BIG
	clrf	SMALL
	clrf	OTHER
;prog.bas:28: FOR K = 0 TO 255 STEP 5
	movlw	251
	movwf	K
SysForLoop1		
	movlw	5
	addwf	K,F
;prog.bas:30: CASE 0
	movf	K,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:31: ZERO += 1
	incf	ZERO,F
;prog.bas:32: CASE 1, 3, 5, 7
	goto	SysSelectEnd1
ENDIF1		
	decf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	3
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	5
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	7
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:33: ODDS += 1
	incf	ODDS,F
;prog.bas:34: CASE 10 TO 20
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	10
	subwf	K,W
	btfss	STATUS, C
	goto	SysCase1_2Next
	movf	K,W
	sublw	20
	btfsc	STATUS, C
	goto	SysCase1_2
ENDIF6		
	goto	SysCase1_2Next
SysCase1_2		
;prog.bas:35: RANGE += 1
	incf	RANGE,F
;prog.bas:36: CASE IS > 200
	goto	SysSelectEnd1
SysCase1_2Next		
	movf	K,W
	sublw	200
	btfsc	STATUS, C
	goto	ENDIF7
;prog.bas:37: BIG += 1
	incf	BIG,F
;prog.bas:38: CASE IS <= 30
	goto	SysSelectEnd1
ENDIF7		
	movf	K,W
	sublw	30
	btfss	STATUS, C
	goto	ENDIF8
;prog.bas:39: SMALL += 1
	incf	SMALL,F
;prog.bas:40: CASE ELSE
	goto	SysSelectEnd1
ENDIF8		
;prog.bas:41: OTHER += 1
	incf	OTHER,F
;prog.bas:42: END SELECT
SysSelectEnd1		
;prog.bas:43: NEXT
	movlw	255
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:46: CALLS = 0
	clrf	CALLS
;prog.bas:47: PICKED = 0
	clrf	PICKED
;prog.bas:48: FOR N = 1 TO 4
	clrf	N
SysForLoop2		
	incf	N,F
;prog.bas:49: SELECT CASE NEXTONE
;FN_NEXTONE stands here, in place of its only call:
;prog.bas:22: FUNCTION NEXTONE
FN_NEXTONE		
;prog.bas:23: CALLS = CALLS + 1
	incf	CALLS,F
;prog.bas:24: NEXTONE = CALLS
	movf	CALLS,W
	movwf	NEXTONE
;prog.bas:49: SELECT CASE NEXTONE
	movwf	SYSSELECT2
	xorlw	1
	btfsc	STATUS, Z
	goto	SysCase2_1
	xorlw	3
	btfsc	STATUS, Z
	goto	SysCase2_2
	xorlw	1
	btfsc	STATUS, Z
	goto	SysCase2_3
	xorlw	7
	btfsc	STATUS, Z
	goto	SysCase2_3
	goto	SysSelectEnd2
;prog.bas:50: CASE 1
SysCase2_1		
;prog.bas:51: PICKED = PICKED + 1
	incf	PICKED,F
;prog.bas:52: CASE 2
	goto	SysSelectEnd2
SysCase2_2		
;prog.bas:53: PICKED = PICKED + 2
	movlw	2
	addwf	PICKED,F
;prog.bas:54: CASE 3, 4
	goto	SysSelectEnd2
SysCase2_3		
;prog.bas:55: PICKED = PICKED + 10
	movlw	10
	addwf	PICKED,F
;prog.bas:56: END SELECT
SysSelectEnd2		
;prog.bas:57: NEXT
	movlw	4
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:60: TABLE(0) = 4: TABLE(1) = 9: TABLE(2) = 4
	movlw	236
	movwf	FSR
	movlw	4
	movwf	INDF
	incf	FSR,F
	movlw	9
	movwf	INDF
	incf	FSR,F
	movlw	4
	movwf	INDF
;prog.bas:61: WIDE = 0
	clrf	WIDE
;prog.bas:62: INNER = 0
	clrf	INNER
;prog.bas:63: FOR N = 0 TO 2
	movlw	255
	movwf	N
SysForLoop3		
	incf	N,F
;prog.bas:64: WV = N * 300 + 100
	movf	N,W
	movwf	SYSCALCTEMPA
	movlw	44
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
;prog.bas:64: WV = N * 300 + 100
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	addlw	100
	movwf	WV
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	WV_H
;prog.bas:66: CASE 100
	movf	WV_H,W
	btfss	STATUS, Z
	goto	ENDIF11
	movlw	100
	subwf	WV,W
	btfss	STATUS, Z
	goto	ENDIF11
;prog.bas:67: WIDE = WIDE + 1
	incf	WIDE,F
;prog.bas:68: SELECT CASE TABLE(N)
	movf	N,W
	addlw	236
	movwf	FSR
	movf	INDF,W
	movwf	SYSSELECT4
;prog.bas:69: CASE 4
	movlw	4
	subwf	SYSSELECT4,W
	btfss	STATUS, Z
	goto	ENDIF23
;prog.bas:70: INNER = INNER + 1
	incf	INNER,F
;prog.bas:71: CASE ELSE
	goto	SysSelectEnd3
ENDIF23		
;prog.bas:72: INNER = INNER + 100
	movlw	100
	addwf	INNER,F
;prog.bas:73: END SELECT
SysSelectEnd4		
;prog.bas:74: CASE 256 TO 511
	goto	SysSelectEnd3
ENDIF11		
	movlw	1
	subwf	WV_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF12_1
	movlw	0
	subwf	WV,W
SysCondENDIF12_1		
	btfss	STATUS, C
	goto	SysCase3_1Next
	movf	WV_H,W
	sublw	1
	btfss	STATUS, Z
	goto	SysCondENDIF24_1
	movf	WV,W
	sublw	255
SysCondENDIF24_1		
	btfsc	STATUS, C
	goto	SysCase3_1
ENDIF12		
	goto	SysCase3_1Next
SysCase3_1		
;prog.bas:75: WIDE = WIDE + 10
	movlw	10
	addwf	WIDE,F
;prog.bas:76: IF N = 1 THEN
	decf	N,W
	btfss	STATUS, Z
	goto	SysSelectEnd3
;prog.bas:77: SELECT CASE TABLE(N) + 1
	movf	N,W
	addlw	236
	movwf	FSR
	movlw	1
	addwf	INDF,W
	movwf	SYSSELECT5
;prog.bas:78: CASE IS < 10
	movlw	10
	subwf	SYSSELECT5,W
	btfsc	STATUS, C
	goto	ENDIF25
;prog.bas:79: INNER = INNER + 50
	movlw	50
	addwf	INNER,F
;prog.bas:80: CASE 10
	goto	SysSelectEnd3
ENDIF25		
	movlw	10
	subwf	SYSSELECT5,W
	btfss	STATUS, Z
	goto	SysSelectEnd3
;prog.bas:81: INNER = INNER + 20
	movlw	20
	addwf	INNER,F
;prog.bas:82: END SELECT
ENDIF26		
SysSelectEnd5		
;prog.bas:83: END IF
ENDIF13		
;prog.bas:84: CASE IS >= 700, 5
	goto	SysSelectEnd3
SysCase3_1Next		
	movlw	2
	subwf	WV_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF14_1
	movlw	188
	subwf	WV,W
SysCondENDIF14_1		
	btfsc	STATUS, C
	goto	SysCase3_2
	movf	WV_H,W
	btfss	STATUS, Z
	goto	SysCase3_2Next
	movlw	5
	subwf	WV,W
	btfsc	STATUS, Z
	goto	SysCase3_2
ENDIF15		
	goto	SysCase3_2Next
SysCase3_2		
;prog.bas:85: WIDE = WIDE + 120
	movlw	120
	addwf	WIDE,F
;prog.bas:86: END SELECT
SysCase3_2Next		
SysSelectEnd3		
;prog.bas:87: NEXT
	movlw	2
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:90: NONE = 0
	clrf	NONE
;prog.bas:92: CASE 7, 8
	movlw	7
	subwf	ZERO,W
	btfsc	STATUS, Z
	goto	SysCase6_1
	movlw	8
	subwf	ZERO,W
	btfsc	STATUS, Z
	goto	SysCase6_1
	goto	SysCase6_1Next
SysCase6_1		
;prog.bas:93: NONE = 1
	movlw	1
	movwf	NONE
;prog.bas:94: CASE IS > 1
	goto	SysSelectEnd6
SysCase6_1Next		
	movf	ZERO,W
	sublw	1
	btfsc	STATUS, C
	goto	ENDIF19
;prog.bas:95: NONE = 2
	movlw	2
	movwf	NONE
;prog.bas:96: END SELECT
ENDIF19		
SysSelectEnd6		
;prog.bas:99: KINDS = 0
	clrf	KINDS
;prog.bas:100: SELECT CASE ODDS + RANGE
	movf	RANGE,W
	addwf	ODDS,W
	movwf	SYSSELECT7
;prog.bas:101: CASE 2 * 2
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
;SYSCOMPEQUAL stands here, in place of its only call:
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:101: CASE 2 * 2
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF20
;prog.bas:102: KINDS = 3
	movlw	3
	movwf	KINDS
;prog.bas:103: CASE 4
	goto	SysSelectEnd7
ENDIF20		
	movlw	4
	subwf	SYSSELECT7,W
	btfss	STATUS, Z
	goto	ENDIF21
;prog.bas:104: KINDS = 4
	movlw	4
	movwf	KINDS
;prog.bas:105: END SELECT
ENDIF21		
SysSelectEnd7		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		

 END
