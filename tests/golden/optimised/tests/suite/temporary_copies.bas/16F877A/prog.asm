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
ACC	equ	32
BITIN	equ	33
COPY	equ	34
COPY_H	equ	35
FROMFN	equ	36
GROWN	equ	37
GROWN_H	equ	38
HALF	equ	39
HALF_H	equ	40
HIGHS	equ	41
I	equ	42
INSIDE	equ	43
K	equ	44
LASTBIT	equ	45
N	equ	46
NOTED	equ	47
NOTED_H	equ	48
OTHER	equ	49
OTHER_H	equ	50
OUTSIDE	equ	51
PAT	equ	52
PAT_H	equ	53
SUMS	equ	54
SYSCALCTEMPA	equ	55
SYSCALCTEMPB	equ	57
SYSCALCTEMPX	equ	59
SysIntSave1	equ	61
SysIntSave2	equ	62
SysTemp1	equ	63
SysTemp1_H	equ	64
SysTemp2	equ	65
SysTemp2_H	equ	66
SYSTEMPERATURE	equ	67
TOTAL	equ	68
TOTAL_H	equ	69
TWICE	equ	70
VALUE	equ	71

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
;Save the context, run the handlers in bank 0 and page 0, restore the context
SysIntSaveW	equ	127
SysIntSaveStatus	equ	126
SysIntSaveFSR	equ	124
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
	movf	FSR, W
	movwf	SysIntSaveFSR
;SysInterruptHandler stands here, in place of its only call:
SysInterruptHandler		
	movf	SysTemp1, W
	movwf	SysIntSave1
	movf	SysTemp1_H, W
	movwf	SysIntSave2
;prog.bas:41: ON INTERRUPT Timer0Overflow CALL TICK
	btfss	INTCON, T0IE
	goto	SysIntNext1
	btfss	INTCON, T0IF
	goto	SysIntNext1
	bcf	INTCON, T0IF
;TICK stands here, in place of its only call:
;prog.bas:81: SUB TICK
TICK		
;prog.bas:82: IF BITIN > 1 THEN NOTED = 0x1FF
	movf	BITIN,W
	sublw	1
	btfsc	STATUS, C
	goto	ENDIF8
	movlw	1
	movwf	NOTED_H
	movlw	255
	movwf	NOTED
ENDIF8		
;prog.bas:83: NOTED = NOTED OR 0x3F
	movlw	63
	iorwf	NOTED,W
	movwf	SysTemp2
	clrf	SysTemp1_H
	movf	NOTED_H,W
	iorwf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	NOTED
	movf	SysTemp2_H,W
	movwf	NOTED_H
;prog.bas:41: ON INTERRUPT Timer0Overflow CALL TICK
SysIntNext1		
	movf	SysIntSave1, W
	movwf	SysTemp1
	movf	SysIntSave2, W
	movwf	SysTemp1_H
	movf	SysIntSaveFSR, W
	movwf	FSR
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:35: TRISB = 0
	bsf	STATUS,RP0
	clrf	TRISB
;prog.bas:36: PORTB = 0
	bcf	STATUS,RP0
	clrf	PORTB
;prog.bas:37: PAT = 0xB54D
	movlw	181
	movwf	PAT_H
	movlw	77
	movwf	PAT
;prog.bas:38: HIGHS = 0
	clrf	HIGHS
;prog.bas:39: NOTED = 0
	clrf	NOTED_H
	clrf	NOTED
;prog.bas:40: OPTION_REG = B'10001000'
	movlw	B'10001000'
	bsf	STATUS,RP0
	movwf	OPTION_REG
;prog.bas:41: ON INTERRUPT Timer0Overflow CALL TICK
	bcf	STATUS,RP0
	bcf	INTCON, T0IF
	bsf	INTCON, T0IE
	bsf	INTCON, GIE
;prog.bas:42: FOR N = 1 TO 16
	clrf	N
SysForLoop1		
	incf	N,F
;prog.bas:43: BITIN = PAT_H.7
	clrf	SysTemp1
	btfsc	PAT_H,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	BITIN
;prog.bas:44: LASTBIT = PAT_H.7
	clrf	LASTBIT
	btfsc	PAT_H,7
	incf	LASTBIT,F
;prog.bas:45: PORTB.1 = PAT.2
	clrf	SysTemp1
	btfsc	PAT,2
	incf	SysTemp1,F
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,1
	btfss	STATUS, Z
	bsf	PORTB,1
;prog.bas:46: HIGHS = HIGHS + BITIN
	movf	BITIN,W
	addwf	HIGHS,F
;prog.bas:47: PAT = PAT << 1
	bcf	STATUS,C
	rlf	PAT,F
	rlf	PAT_H,F
;prog.bas:48: IF BITIN = 1 THEN PAT = PAT + 1
	decf	BITIN,W
	btfss	STATUS, Z
	goto	ENDIF1
	incf	PAT,F
	btfsc	STATUS,Z
	incf	PAT_H,F
ENDIF1		
;prog.bas:49: NEXT
	movlw	16
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:50: PORTB.0 = LASTBIT
	movf	LASTBIT,W
	btfsc	STATUS, Z
	bcf	PORTB,0
	btfss	STATUS, Z
	bsf	PORTB,0
;prog.bas:51: INTCON.5 = 0
	bcf	INTCON,5
;prog.bas:52: FOR I = 0 TO 3
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:53: SAMPLES(I) = I * 37 + 11
	movf	I,W
	addlw	235
	movwf	FSR
	movf	I,W
	movwf	SYSCALCTEMPA
	movlw	37
	movwf	SYSCALCTEMPB
;SYSMULTSUBLOOP stands here, in place of its only call:
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SYSCALCTEMPX
SYSMULTLOOPSTEP		
	movf	SYSCALCTEMPA,0
	bcf	STATUS,0
	rrf	SYSCALCTEMPB,1
	btfsc	STATUS,0
	addwf	SYSCALCTEMPX,1
	addwf	SYSCALCTEMPA,1
	movf	SYSCALCTEMPB,1
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
;prog.bas:53: SAMPLES(I) = I * 37 + 11
	movf	SYSCALCTEMPX,W
	addlw	11
	movwf	INDF
;prog.bas:54: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:55: TOTAL = 1000
	movlw	3
	movwf	TOTAL_H
	movlw	232
	movwf	TOTAL
;prog.bas:56: FOR I = 0 TO 3
	movlw	255
	movwf	I
SysForLoop3		
	incf	I,F
;prog.bas:57: TOTAL = TOTAL + SAMPLES(I)
	movf	I,W
	addlw	235
	movwf	FSR
	movf	INDF,W
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
;prog.bas:58: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:59: OTHER = TOTAL + SAMPLES(3)
	movlw	238
	movwf	FSR
	movf	INDF,W
	addwf	TOTAL,W
	movwf	OTHER
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	OTHER_H
;prog.bas:60: COPY = PAT << 1
	movf	PAT,W
	movwf	COPY
	movf	PAT_H,W
	movwf	COPY_H
	bcf	STATUS,C
	rlf	COPY,F
	rlf	COPY_H,F
;prog.bas:61: HALF = PAT >> 1
	movf	PAT,W
	movwf	HALF
	movf	PAT_H,W
	movwf	HALF_H
	bcf	STATUS,C
	rrf	HALF_H,F
	rrf	HALF,F
;prog.bas:62: GROWN = TOTAL + TOTAL / 2
	movf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	movwf	SysTemp1_H
	bcf	STATUS,C
	rrf	SysTemp1_H,F
	rrf	SysTemp1,F
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	GROWN
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	addwf	TOTAL_H,W
	movwf	GROWN_H
;prog.bas:63: INSIDE = 0
	clrf	INSIDE
;prog.bas:64: OUTSIDE = 0
	clrf	OUTSIDE
;prog.bas:65: IF HIGHS = 9 THEN INSIDE = PAT.0
	movlw	9
	subwf	HIGHS,W
	btfss	STATUS, Z
	goto	ENDIF5
	clrf	INSIDE
	btfsc	PAT,0
	incf	INSIDE,F
ENDIF5		
;prog.bas:66: IF HIGHS = 8 THEN OUTSIDE = PAT.0
	movlw	8
	subwf	HIGHS,W
	btfss	STATUS, Z
	goto	ENDIF6
	clrf	OUTSIDE
	btfsc	PAT,0
	incf	OUTSIDE,F
ENDIF6		
;prog.bas:67: SUMS = 0
	clrf	SUMS
;prog.bas:68: ACC = 5
	movlw	5
	movwf	ACC
;prog.bas:69: FOR K = 1 TO 5
	clrf	K
SysForLoop4		
	incf	K,F
;prog.bas:70: SUMS = SUMS + ACC + 5
	movf	ACC,W
	addwf	SUMS,W
	addlw	5
	movwf	SUMS
;prog.bas:71: ACC = ACC + 5
	movlw	5
	addwf	ACC,F
;prog.bas:72: NEXT
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:73: FROMFN = TWICE(PAT_H) + 5
	movf	PAT_H,W
	movwf	VALUE
;FN_TWICE stands here, in place of its only call:
;prog.bas:77: FUNCTION TWICE(VALUE)
FN_TWICE		
;prog.bas:78: TWICE = VALUE + VALUE
	movf	VALUE,W
	addwf	VALUE,W
	movwf	TWICE
;prog.bas:73: FROMFN = TWICE(PAT_H) + 5
	movlw	5
	addwf	TWICE,W
	movwf	FROMFN
;prog.bas:74: SYSTEMPERATURE = 5
	movlw	5
	movwf	SYSTEMPERATURE
;prog.bas:75: SYSTEMPERATURE = SYSTEMPERATURE + 1
	incf	SYSTEMPERATURE,F
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Interrupt handler: called by the code at the interrupt vector
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		

 END
