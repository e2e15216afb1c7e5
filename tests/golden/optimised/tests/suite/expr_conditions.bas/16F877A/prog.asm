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
A	equ	32
BB	equ	33
BITCMP	equ	34
COUNT	equ	35
FLAGS	equ	36
FOLDED	equ	37
PV	equ	38
QV	equ	39
SYSCALCTEMPA	equ	40
SYSCALCTEMPA_H	equ	41
SYSCALCTEMPB	equ	42
SYSCALCTEMPB_H	equ	43
SYSCALCTEMPX	equ	44
SYSCALCTEMPX_H	equ	45
SysIFTemp	equ	46
SysTemp1	equ	47
TWOCHAR	equ	48
WORDBIT	equ	49
WV	equ	50
WV_H	equ	51
Z0	equ	52

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:13: PV = 5
	movlw	5
	movwf	PV
;prog.bas:14: QV = 7
	movlw	7
	movwf	QV
;prog.bas:15: A = 1
	movlw	1
	movwf	A
;prog.bas:16: BB = 2
	movlw	2
	movwf	BB
;prog.bas:17: TWOCHAR = 0
	clrf	TWOCHAR
;prog.bas:18: IF PV <> 1 AND QV <> 2 THEN TWOCHAR = TWOCHAR OR 1
	decf	PV,W
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	2
	subwf	QV,W
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF1		
;prog.bas:19: IF A >= 1 AND BB >= 2 THEN TWOCHAR = TWOCHAR OR 2
	movf	A,W
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	2
	subwf	BB,W
	btfss	STATUS, C
	goto	ENDIF2
	movlw	2
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF2		
;prog.bas:20: IF A <= 1 OR BB <> 2 THEN TWOCHAR = TWOCHAR OR 4
	movf	A,W
	sublw	1
	btfsc	STATUS, C
	goto	SysCondENDIF3_1
	movlw	2
	subwf	BB,W
	btfsc	STATUS, Z
	goto	ENDIF3
SysCondENDIF3_1		
	movlw	4
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF3		
;prog.bas:21: IF PV <> 5 OR QV <> 7 THEN TWOCHAR = TWOCHAR OR 8
	movlw	5
	subwf	PV,W
	btfss	STATUS, Z
	goto	SysCondENDIF4_1
	movlw	7
	subwf	QV,W
	btfsc	STATUS, Z
	goto	ENDIF4
SysCondENDIF4_1		
	movlw	8
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF4		
;prog.bas:22: IF A >= 2 OR BB <= 1 THEN TWOCHAR = TWOCHAR OR 64
	movlw	2
	subwf	A,W
	btfsc	STATUS, C
	goto	SysCondENDIF5_1
	movf	BB,W
	sublw	1
	btfss	STATUS, C
	goto	ENDIF5
SysCondENDIF5_1		
	movlw	64
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF5		
;prog.bas:23: IF PV <= 5 AND QV >= 7 AND A <> BB THEN TWOCHAR = TWOCHAR OR 16
	movf	PV,W
	sublw	5
	btfss	STATUS, C
	goto	ENDIF6
	movlw	7
	subwf	QV,W
	btfss	STATUS, C
	goto	ENDIF6
	movf	BB,W
	subwf	A,W
	btfsc	STATUS, Z
	goto	ENDIF6
	movlw	16
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF6		
;prog.bas:24: IF PV >= 5 AND QV <= 6 THEN TWOCHAR = TWOCHAR OR 128
	movlw	5
	subwf	PV,W
	btfss	STATUS, C
	goto	ENDIF7
	movf	QV,W
	sublw	6
	btfss	STATUS, C
	goto	ENDIF7
	movlw	128
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF7		
;prog.bas:25: IF QV >= PV AND BB <= QV AND PV <> QV THEN TWOCHAR = TWOCHAR OR 32
	movf	PV,W
	subwf	QV,W
	btfss	STATUS, C
	goto	ENDIF8
	movf	BB,W
	subwf	QV,W
	btfss	STATUS, C
	goto	ENDIF8
	movf	QV,W
	subwf	PV,W
	btfsc	STATUS, Z
	goto	ENDIF8
	movlw	32
	movwf	SysTemp1
	movf	TWOCHAR,W
	iorwf	SysTemp1,W
	movwf	TWOCHAR
ENDIF8		
;prog.bas:27: FLAGS = 1
	movlw	1
	movwf	FLAGS
;prog.bas:28: Z0 = 0
	clrf	Z0
;prog.bas:29: BITCMP = 0
	clrf	BITCMP
;prog.bas:30: IF Z0 < FLAGS.0 THEN BITCMP = BITCMP OR 1
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	subwf	Z0,W
	btfsc	STATUS, C
	goto	ENDIF9
	movlw	1
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF9		
;prog.bas:31: IF FLAGS.0 = A THEN BITCMP = BITCMP OR 2
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	A,W
	subwf	SysTemp1,W
	btfss	STATUS, Z
	goto	ENDIF10
	movlw	2
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF10		
;prog.bas:32: IF FLAGS.1 = A THEN BITCMP = BITCMP OR 4
	clrf	SysTemp1
	btfsc	FLAGS,1
	incf	SysTemp1,F
	movf	A,W
	subwf	SysTemp1,W
	btfss	STATUS, Z
	goto	ENDIF11
	movlw	4
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF11		
;prog.bas:33: IF FLAGS.0 < Z0 THEN BITCMP = BITCMP OR 16
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	Z0,W
	subwf	SysTemp1,W
	btfsc	STATUS, C
	goto	ENDIF12
	movlw	16
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF12		
;prog.bas:34: IF A = FLAGS.0 THEN BITCMP = BITCMP OR 8
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF13
	movlw	8
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF13		
;prog.bas:35: IF FLAGS.1 <> A THEN BITCMP = BITCMP OR 32
	clrf	SysTemp1
	btfsc	FLAGS,1
	incf	SysTemp1,F
	movf	A,W
	subwf	SysTemp1,W
	btfsc	STATUS, Z
	goto	ENDIF14
	movlw	32
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF14		
;prog.bas:36: IF FLAGS.0 > A THEN BITCMP = BITCMP OR 64
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF15
	movlw	64
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF15		
;prog.bas:38: IF FLAGS.0 > 0 THEN BITCMP = BITCMP OR 128
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	clrf	SysIFTemp
	movf	SysTemp1,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF16
	movlw	128
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF16		
;prog.bas:39: IF FLAGS.0 = 2 THEN BITCMP = BITCMP OR 4
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movlw	2
	subwf	SysTemp1,W
	btfss	STATUS, Z
	goto	ENDIF17
	movlw	4
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF17		
;prog.bas:40: IF FLAGS.1 < 1 THEN BITCMP = BITCMP OR 16
	clrf	SysTemp1
	btfsc	FLAGS,1
	incf	SysTemp1,F
	movlw	1
	subwf	SysTemp1,W
	btfsc	STATUS, C
	goto	ENDIF18
	movlw	16
	movwf	SysTemp1
	movf	BITCMP,W
	iorwf	SysTemp1,W
	movwf	BITCMP
ENDIF18		
;prog.bas:42: FOLDED = 0
	clrf	FOLDED
;prog.bas:43: IF 0 + 1 THEN FOLDED = FOLDED OR 1
	movlw	1
	movwf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	ENDIF19
	movlw	1
	movwf	SysTemp1
	movf	FOLDED,W
	iorwf	SysTemp1,W
	movwf	FOLDED
ENDIF19		
;prog.bas:44: IF 1 - 1 THEN FOLDED = FOLDED OR 2
	clrf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	ENDIF20
	movlw	2
	movwf	SysTemp1
	movf	FOLDED,W
	iorwf	SysTemp1,W
	movwf	FOLDED
ENDIF20		
;prog.bas:45: IF (2 - 2) * 3 + 4 THEN FOLDED = FOLDED OR 4
	movlw	1
	movwf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	ENDIF21
	movlw	4
	movwf	SysTemp1
	movf	FOLDED,W
	iorwf	SysTemp1,W
	movwf	FOLDED
ENDIF21		
;prog.bas:46: IF 3 * 0 THEN FOLDED = FOLDED OR 8
	clrf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	ENDIF22
	movlw	8
	movwf	SysTemp1
	movf	FOLDED,W
	iorwf	SysTemp1,W
	movwf	FOLDED
ENDIF22		
;prog.bas:48: WV = 0x0100
	movlw	1
	movwf	WV_H
	clrf	WV
;prog.bas:49: WORDBIT = 0
	clrf	WORDBIT
;prog.bas:50: IF WV.8 = A THEN WORDBIT = WORDBIT OR 1
	clrf	SysTemp1
	btfsc	WV_H,0
	incf	SysTemp1,F
	movf	A,W
	subwf	SysTemp1,W
	btfss	STATUS, Z
	goto	ENDIF23
	movlw	1
	movwf	SysTemp1
	movf	WORDBIT,W
	iorwf	SysTemp1,W
	movwf	WORDBIT
ENDIF23		
;prog.bas:51: IF WV > FLAGS.0 THEN WORDBIT = WORDBIT OR 2
	clrf	SysTemp1
	btfsc	FLAGS,0
	incf	SysTemp1,F
	movf	WV,W
	movwf	SYSCALCTEMPA_H
	movf	WV_H,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
;SYSCOMPMORETHAN16 stands here, in place of its only call:
;compare.h:121: SUB SysCompMoreThan16
SYSCOMPMORETHAN16		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	btfss	STATUS,2
	goto	SYSCOMPGT16DONE
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPGT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
;prog.bas:51: IF WV > FLAGS.0 THEN WORDBIT = WORDBIT OR 2
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF24
	movlw	2
	movwf	SysTemp1
	movf	WORDBIT,W
	iorwf	SysTemp1,W
	movwf	WORDBIT
ENDIF24		
;prog.bas:52: IF WV.0 = A THEN WORDBIT = WORDBIT OR 4
	clrf	SysTemp1
	btfsc	WV,0
	incf	SysTemp1,F
	movf	A,W
	subwf	SysTemp1,W
	btfss	STATUS, Z
	goto	ENDIF25
	movlw	4
	movwf	SysTemp1
	movf	WORDBIT,W
	iorwf	SysTemp1,W
	movwf	WORDBIT
ENDIF25		
;prog.bas:54: COUNT = 0
	clrf	COUNT
;prog.bas:55: DO WHILE COUNT <> 3 AND COUNT <= 10
SysDoLoop_S1		
	movlw	3
	subwf	COUNT,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
	movf	COUNT,W
	sublw	10
	btfss	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:56: COUNT = COUNT + 1
	incf	COUNT,F
;prog.bas:57: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		

 END
