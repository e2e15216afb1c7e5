;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BV	equ	32
BV1	equ	33
DBLP	equ	34
N	equ	35
P	equ	36
P1	equ	37
P3	equ	38
P4	equ	39
P4_H	equ	40
P5	equ	41
R	equ	42
R4	equ	43
SysArrayTemp1	equ	44
SYSCALCTEMPA	equ	45
SYSCALCTEMPA_H	equ	46
SYSCALCTEMPB	equ	47
SYSCALCTEMPB_H	equ	48
SYSCALCTEMPX	equ	49
SYSCALCTEMPX_H	equ	50
SysTemp1	equ	51
V5	equ	52
VV	equ	53
WA	equ	54
WA_H	equ	55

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
	movlw	7
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:15: ARR(1) = 7
	movlw	7
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	76
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:16: TWICE ARR(1)
	movlw	76
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	N
	call	TWICE 
	movf	N,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	76
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:17: R4 = ARR(1)
	movlw	76
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	R4
;prog.bas:18: VV = 3
	movlw	3
	movwf	VV
;prog.bas:19: KEEP VV
	movf	VV,W
	movwf	P
	call	KEEP 
	movf	P,W
	movwf	VV
;prog.bas:20: BV1 = 0
	clrf	BV1
;prog.bas:21: SETP BV1.0
	clrf	SysTemp1
	btfsc	BV1,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	P1
	call	SETP 
	movf	P1,W
	btfsc	STATUS, Z
	bcf	BV1,0
	btfss	STATUS, Z
	bsf	BV1,0
;prog.bas:22: WA = 1000
	movlw	3
	movwf	WA_H
	movlw	232
	movwf	WA
;prog.bas:23: BYTEP WA
	movf	WA,W
	movwf	P3
	call	BYTEP 
	movf	P3,W
	movwf	WA
	clrw	
	movwf	WA_H
;prog.bas:24: BV = 7
	movlw	7
	movwf	BV
;prog.bas:25: WORDP BV
	movf	BV,W
	movwf	P4
	clrw	
	movwf	P4_H
	call	WORDP 
	movf	P4,W
	movwf	BV
;prog.bas:26: V5 = 5
	movlw	5
	movwf	V5
;prog.bas:27: R = DBLP(V5)
	movf	V5,W
	movwf	P5
	call	FN_DBLP
	movf	DBLP,W
	movwf	R
;prog.bas:28: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:39: SUB BYTEP(P3)
BYTEP		
;prog.bas:40: P3 = P3 + 1
	incf	P3,F
	return	
		
;********************************************************************************
		
;prog.bas:45: FUNCTION DBLP(P5)
FN_DBLP		
;prog.bas:46: P5 = P5 * 2
	movf	P5,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	P5
;prog.bas:47: DBLP = P5 + 1
	movlw	1
	addwf	P5,W
	movwf	DBLP
	return	
		
;********************************************************************************
		
;prog.bas:33: SUB KEEP(P)
KEEP		
;prog.bas:34: VV = 9
	movlw	9
	movwf	VV
	return	
		
;********************************************************************************
		
;prog.bas:36: SUB SETP(P1)
SETP		
;prog.bas:37: P1 = 2
	movlw	2
	movwf	P1
	return	
		
;********************************************************************************
		
;math.h:16: SUB SysMultSub
SYSMULTSUB		
	clrf	SYSCALCTEMPX
	movf	SYSCALCTEMPA,0
	btfsc	SYSCALCTEMPB,7
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,6
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,5
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,4
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,3
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,2
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,1
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPX,1
	return	
		
;********************************************************************************
		
;prog.bas:30: SUB TWICE(N)
TWICE		
;prog.bas:31: N = N * 2
	movf	N,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	N
	return	
		
;********************************************************************************
		
;prog.bas:42: SUB WORDP(P4 AS WORD)
WORDP		
;prog.bas:43: P4 = 300
	movlw	1
	movwf	P4_H
	movlw	44
	movwf	P4
	return	
		
;********************************************************************************

 END
