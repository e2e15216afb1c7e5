;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
BV1	equ	12
BV2	equ	13
FNB	equ	14
FNB_H	equ	15
FR	equ	16
FR_H	equ	17
GOT	equ	18
GOT_H	equ	19
P	equ	20
P_H	equ	21
SYSCALCTEMPA	equ	22
SYSCALCTEMPA_H	equ	23
SYSCALCTEMPB	equ	24
SYSCALCTEMPB_H	equ	25
SYSCALCTEMPX	equ	26
SYSCALCTEMPX_H	equ	27
SysTemp1	equ	28
W1	equ	29
W1_H	equ	30
W2	equ	31
W2_H	equ	32
W3	equ	33
W3_H	equ	34
W4	equ	35
W4_H	equ	36
W5	equ	37
W5_H	equ	38
W6	equ	39
W6_H	equ	40
W7	equ	41
W7_H	equ	42
W8	equ	43
W8_H	equ	44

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

;********************************************************************************

;Start of the main program
;prog.bas:26: BV1 = 8
	movlw	8
	movwf	BV1
;prog.bas:27: BV2 = 0
	clrf	BV2
;prog.bas:28: W1 = 65535
	movlw	255
	movwf	W1_H
	movlw	255
	movwf	W1
;prog.bas:29: W2 = 65535
	movlw	255
	movwf	W2_H
	movlw	255
	movwf	W2
;prog.bas:30: W3 = 65535
	movlw	255
	movwf	W3_H
	movlw	255
	movwf	W3
;prog.bas:31: W4 = 65535
	movlw	255
	movwf	W4_H
	movlw	255
	movwf	W4
;prog.bas:32: W5 = 65535
	movlw	255
	movwf	W5_H
	movlw	255
	movwf	W5
;prog.bas:33: W6 = 0x4000
	movlw	64
	movwf	W6_H
	clrf	W6
;prog.bas:34: W7 = 0
	clrf	W7_H
	clrf	W7
;prog.bas:35: W8 = 0x8000
	movlw	128
	movwf	W8_H
	clrf	W8
;prog.bas:36: W1 = BV1.3
	clrf	W1
	btfsc	BV1,3
	incf	W1,F
	clrf	W1_H
;prog.bas:37: W2 = BV1.2
	clrf	W2
	btfsc	BV1,2
	incf	W2,F
	clrf	W2_H
;prog.bas:38: W3 = NOT BV1.2
	clrf	W3
	btfss	BV1,2
	incf	W3,F
	clrf	W3_H
;prog.bas:39: W4 = NOT BV1.3
	clrf	W4
	btfss	BV1,3
	incf	W4,F
	clrf	W4_H
;prog.bas:40: W5 = W6.14
	clrf	W5
	btfsc	W6_H,6
	incf	W5,F
	clrf	W5_H
;prog.bas:41: W7 = BV1 > 2
	movf	BV1,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	W7
	movwf	W7_H
;prog.bas:42: W8 = W8.15
	clrf	SysTemp1
	btfsc	W8_H,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	W8
	clrf	W8_H
;prog.bas:43: SHOW W6.14
	clrf	P
	btfsc	W6_H,6
	incf	P,F
	clrf	P_H
	call	SHOW 
	movf	P,W
	iorwf	P_H,W
	btfsc	STATUS, Z
	bcf	W6_H,6
	btfss	STATUS, Z
	bsf	W6_H,6
;prog.bas:44: FR = FNB
	call	FN_FNB
	movf	FNB,W
	movwf	FR
	movf	FNB_H,W
	movwf	FR_H
;prog.bas:45: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:51: FUNCTION FNB
FN_FNB		
;prog.bas:52: FNB = 65535
	movlw	255
	movwf	FNB_H
	movlw	255
	movwf	FNB
;prog.bas:53: FNB = NOT BV2.1
	clrf	FNB
	btfss	BV2,1
	incf	FNB,F
	clrf	FNB_H
	return	
		
;********************************************************************************
		
;prog.bas:47: SUB SHOW(P AS WORD)
SHOW		
;prog.bas:48: GOT = P
	movf	P,W
	movwf	GOT
	movf	P_H,W
	movwf	GOT_H
	return	
		
;********************************************************************************
		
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
	return	
		
;********************************************************************************

 END
