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
BV4	equ	13
R1	equ	14
R2	equ	15
R3	equ	16
R4	equ	17
R5	equ	18
R6	equ	19
R7	equ	20
R8	equ	21
R9	equ	22
SYSCALCTEMPA	equ	23
SYSCALCTEMPA_H	equ	24
SYSCALCTEMPB	equ	25
SYSCALCTEMPB_H	equ	26
SYSCALCTEMPX	equ	27
SYSCALCTEMPX_H	equ	28
SysDivLoop	equ	29
SysTemp1	equ	30
SysTemp1_H	equ	31
SysTemp2	equ	32
SysTemp3	equ	33
W1	equ	34
W1_H	equ	35
W2	equ	36
W2_H	equ	37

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
;prog.bas:18: BV1 = 2
	movlw	2
	movwf	BV1
;prog.bas:19: BV4 = 2
	movlw	2
	movwf	BV4
;prog.bas:20: R1 = 1 - -6 / BV1
	movlw	250
	movwf	SYSCALCTEMPA
	movf	BV1,W
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	SysTemp1
	movlw	1
	movwf	SysTemp2
	movf	SysTemp1,W
	subwf	SysTemp2,W
	movwf	R1
;prog.bas:21: W1 = 1 + -15 / BV4
	movlw	241
	movwf	SYSCALCTEMPA
	movf	BV4,W
	movwf	SYSCALCTEMPB
	movlw	255
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	SysTemp1
	bcf	STATUS, C
	movlw	1
	movwf	SysTemp2
	movf	SysTemp1,W
	addwf	SysTemp2,W
	movwf	W1
	clrf	W1_H
	btfsc	STATUS,C
	incf	W1_H,F
	movlw	0
	addwf	W1_H,F
	movf	SysTemp1_H,W
	addwf	W1_H,F
;prog.bas:22: W2 = 5 - -1 / BV1
	movlw	255
	movwf	SYSCALCTEMPA
	movf	BV1,W
	movwf	SYSCALCTEMPB
	movlw	255
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	SysTemp1
	bcf	STATUS, C
	movlw	5
	movwf	SysTemp2
	movf	SysTemp1,W
	subwf	SysTemp2,W
	movwf	W2
	clrf	W2_H
	btfss	STATUS,C
	decf	W2_H,F
	movlw	0
	addwf	W2_H,F
	movf	SysTemp1_H,W
	subwf	W2_H,F
;prog.bas:23: R2 = 10 - - 1
	movlw	11
	movwf	R2
;prog.bas:24: R3 = 12 / - -1
	movlw	12
	movwf	R3
;prog.bas:25: R4 = 1 - -6 * BV1
	movlw	6
	movwf	SYSCALCTEMPA
	movf	BV1,W
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	1
	movwf	SysTemp2
	movf	SysTemp1,W
	addwf	SysTemp2,W
	movwf	R4
;prog.bas:26: R5 = 1 - -6 * BV1 / 4
	movlw	250
	movwf	SYSCALCTEMPA
	movf	BV1,W
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	SysTemp2
	movlw	1
	movwf	SysTemp3
	movf	SysTemp2,W
	subwf	SysTemp3,W
	movwf	R5
;prog.bas:27: R6 = 2 - -100 / 2
	movlw	180
	movwf	R6
;prog.bas:28: R7 = 3 + (- -8 / BV1)
	movlw	8
	movwf	SYSCALCTEMPA
	movf	BV1,W
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	SysTemp1
	movlw	3
	movwf	SysTemp2
	movf	SysTemp1,W
	addwf	SysTemp2,W
	movwf	R7
;prog.bas:29: R8 = 20 + -4 / BV1
	movlw	252
	movwf	SYSCALCTEMPA
	movf	BV1,W
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	SysTemp1
	movlw	20
	movwf	SysTemp2
	movf	SysTemp1,W
	addwf	SysTemp2,W
	movwf	R8
;prog.bas:30: R9 = BV1 - + -6 / BV1 - 2
	movlw	250
	movwf	SYSCALCTEMPA
	movf	BV1,W
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	SysTemp1
	movf	SysTemp1,W
	subwf	BV1,W
	movwf	SysTemp2
	movlw	2
	subwf	SysTemp2,W
	movwf	R9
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

 END
