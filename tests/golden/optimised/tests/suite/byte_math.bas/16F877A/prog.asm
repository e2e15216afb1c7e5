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
AVERAGE	equ	33
BB	equ	34
BELOW	equ	35
BRACKETED	equ	36
DIGITS	equ	37
DIGITS_H	equ	38
HUNDREDS	equ	39
MIXED	equ	40
NUMBER	equ	41
ONES	equ	42
PART	equ	43
PERCENT	equ	44
PERCENT_H	equ	45
PRODUCT	equ	46
QUOTIENT	equ	47
R1	equ	48
R2	equ	49
R3	equ	50
R4	equ	51
REMAINDER	equ	52
SYSCALCTEMPA	equ	53
SYSCALCTEMPA_H	equ	54
SYSCALCTEMPB	equ	55
SYSCALCTEMPB_H	equ	56
SYSCALCTEMPX	equ	57
SYSCALCTEMPX_H	equ	58
SysDivLoop	equ	59
SysTemp1	equ	60
SysTemp1_H	equ	61
SysTemp2	equ	62
SysTemp2_H	equ	63
SysTemp3	equ	64
SysTemp3_H	equ	65
TENS	equ	67
WHOLE	equ	68
WRAPPED	equ	69

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:18: A = 12
	movlw	12
	movwf	A
;prog.bas:19: BB = 7
	movlw	7
	movwf	BB
;prog.bas:20: PRODUCT = A * BB
	movf	A,W
	movwf	SYSCALCTEMPA
	movf	BB,W
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	movwf	PRODUCT
;prog.bas:21: QUOTIENT = 100 / BB
	movlw	100
	movwf	SYSCALCTEMPA
	movf	BB,W
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	QUOTIENT
;prog.bas:22: REMAINDER = 100 - QUOTIENT * BB
	movwf	SYSCALCTEMPA
	movf	BB,W
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	100
	movwf	SysTemp2
	movf	SysTemp1,W
	subwf	SysTemp2,W
	movwf	REMAINDER
;prog.bas:24: R1 = 20
	movlw	20
	movwf	R1
;prog.bas:25: R2 = 25
	movlw	25
	movwf	R2
;prog.bas:26: R3 = 21
	movlw	21
	movwf	R3
;prog.bas:27: R4 = 26
	movlw	26
	movwf	R4
;prog.bas:28: AVERAGE = (R1 + R2 + R3 + R4) / 4
	movf	R2,W
	addwf	R1,W
	addwf	R3,W
	addwf	R4,W
	movwf	AVERAGE
	bcf	STATUS,C
	rrf	AVERAGE,F
	bcf	STATUS,C
	rrf	AVERAGE,F
;prog.bas:30: PART = 30
	movlw	30
	movwf	PART
;prog.bas:31: WHOLE = 75
	movlw	75
	movwf	WHOLE
;prog.bas:32: PERCENT = PART * 100 / WHOLE
	movf	PART,W
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
;SYSMULTSUB16 stands here, in place of its only call:
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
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
	decfsz	SysDivLoop,1
	goto	SYSMULT16STEP
;prog.bas:32: PERCENT = PART * 100 / WHOLE
	movf	SYSCALCTEMPX_H,W
	movwf	SYSCALCTEMPA_H
	movf	SYSCALCTEMPX,W
	movwf	SYSCALCTEMPA
	movf	WHOLE,W
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPB_H
;SYSDIVSUB16 stands here, in place of its only call:
;math.h:98: SUB SysDivSub16
SYSDIVSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSDIV16STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,0
	btfss	STATUS,2
	goto	SYSDIV16FITS
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
	bsf	STATUS,0
SYSDIV16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
;prog.bas:32: PERCENT = PART * 100 / WHOLE
	movf	SYSCALCTEMPA_H,W
	movwf	PERCENT_H
	movf	SYSCALCTEMPA,W
	movwf	PERCENT
;prog.bas:33: MIXED = 2 + A * BB
	movf	A,W
	movwf	SYSCALCTEMPA
	movf	BB,W
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	addlw	2
	movwf	MIXED
;prog.bas:34: BRACKETED = (2 + A) * (BB + 5) + 8
	movlw	2
	addwf	A,W
	movwf	SYSCALCTEMPA
	movlw	5
	addwf	BB,W
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	addlw	8
	movwf	BRACKETED
;prog.bas:35: WRAPPED = 150 + 150
	movlw	44
	movwf	WRAPPED
;prog.bas:36: BELOW = 3 - 13
	movlw	246
	movwf	BELOW
;prog.bas:38: NUMBER = 255
	movlw	255
	movwf	NUMBER
;prog.bas:39: HUNDREDS = NUMBER / 100
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	HUNDREDS
;prog.bas:40: TENS = (NUMBER - HUNDREDS * 100) / 10
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	subwf	NUMBER,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	TENS
;prog.bas:41: ONES = NUMBER - HUNDREDS * 100 - TENS * 10
	movf	HUNDREDS,W
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	TENS,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	subwf	NUMBER,W
	movwf	SysTemp3
	movf	SysTemp2,W
	subwf	SysTemp3,W
	movwf	ONES
;prog.bas:42: DIGITS = HUNDREDS * 256 + TENS * 16 + ONES
	movf	HUNDREDS,W
	movwf	SysTemp1_H
	clrf	SysTemp1
	movf	TENS,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	rlf	SysTemp2,F
	rlf	SysTemp2_H,F
	rlf	SysTemp2,F
	rlf	SysTemp2_H,F
	rlf	SysTemp2,F
	rlf	SysTemp2_H,F
	rlf	SysTemp2,F
	rlf	SysTemp2_H,F
	movlw	240
	andwf	SysTemp2,F
	movf	SysTemp2,W
	addwf	SysTemp1,W
	movwf	SysTemp3
	movf	SysTemp2_H,W
	btfsc	STATUS,C
	incf	SysTemp2_H,W
	addwf	SysTemp1_H,W
	movwf	SysTemp3_H
	movf	ONES,W
	addwf	SysTemp3,W
	movwf	DIGITS
	movf	SysTemp3_H,W
	btfsc	STATUS,C
	incf	SysTemp3_H,W
	movwf	DIGITS_H
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;math.h:77: SUB SysDivSub
SYSDIVSUB		
	clrf	SYSCALCTEMPX
	movlw	8
	movwf	SysDivLoop
SYSDIV8STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
	btfsc	STATUS,0
	movwf	SYSCALCTEMPX
	decfsz	SysDivLoop,1
	goto	SYSDIV8STEP
	rlf	SYSCALCTEMPA,1
	return	
		
;********************************************************************************
		
		
		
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
	return	
		
;********************************************************************************

 END
