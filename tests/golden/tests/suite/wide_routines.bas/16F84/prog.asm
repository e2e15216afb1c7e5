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
ABSMIN	equ	12
ABSMIN_H	equ	13
ACC	equ	14
ACC_E	equ	15
ACC_H	equ	16
ACC_U	equ	17
CONSTABS	equ	18
CONSTABS_H	equ	19
DA?	equ	20
DA_H	equ	21
DB?	equ	22
DB_H	equ	23
DELTA	equ	24
DELTA_H	equ	25
DIFF	equ	26
DIFFERENCE	equ	27
DIFFERENCE_H	equ	28
DIFF_H	equ	29
DOUBLED	equ	30
DOUBLED_E	equ	31
DOUBLED_H	equ	32
DOUBLED_U	equ	33
DW?	equ	34
DW_H	equ	35
LOWEST	equ	36
LOWEST_H	equ	37
MAGNITUDE	equ	38
MAGNITUDE_H	equ	39
OFFSET	equ	40
OFFSET_H	equ	41
SCALED	equ	42
SCALED_E	equ	43
SCALED_H	equ	44
SCALED_U	equ	45
SMALL	equ	46
SMALL_H	equ	47
SysWideTemp1	equ	48
SysWideTemp1_E	equ	49
SysWideTemp1_H	equ	50
SysWideTemp1_U	equ	51
SysWideTemp2	equ	52
TOTAL	equ	53
TOTAL_E	equ	54
TOTAL_H	equ	55
TOTAL_U	equ	56
WIDEABS	equ	57
WIDEABS_E	equ	58
WIDEABS_H	equ	59
WIDEABS_U	equ	60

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
;prog.bas:28: OFFSET = -300
	movlw	212
	movwf	OFFSET
	movlw	254
	movwf	OFFSET_H
;prog.bas:29: TOTAL = 100550
	movlw	198
	movwf	TOTAL
	movlw	136
	movwf	TOTAL_H
	movlw	1
	movwf	TOTAL_U
	clrf	TOTAL_E
;prog.bas:30: ADDOFFSET OFFSET, TOTAL
	movf	OFFSET,W
	movwf	DELTA
	movf	OFFSET_H,W
	movwf	DELTA_H
	movf	TOTAL,W
	movwf	ACC
	movf	TOTAL_H,W
	movwf	ACC_H
	movf	TOTAL_U,W
	movwf	ACC_U
	movf	TOTAL_E,W
	movwf	ACC_E
	call	ADDOFFSET 
	movf	ACC,W
	movwf	TOTAL
	movf	ACC_H,W
	movwf	TOTAL_H
	movf	ACC_U,W
	movwf	TOTAL_U
	movf	ACC_E,W
	movwf	TOTAL_E
	movf	DELTA,W
	movwf	OFFSET
	movf	DELTA_H,W
	movwf	OFFSET_H
;prog.bas:31: DIFF = DIFFERENCE(100, 125)
	movlw	100
	movwf	DA?
	clrf	DA_H
	movlw	125
	movwf	DB?
	clrf	DB_H
	call	FN_DIFFERENCE
	movf	DIFFERENCE,W
	movwf	DIFF
	movf	DIFFERENCE_H,W
	movwf	DIFF_H
;prog.bas:32: SCALED = DOUBLED(65535)
	movlw	255
	movwf	DW_H
	movlw	255
	movwf	DW?
	call	FN_DOUBLED
	movf	DOUBLED,W
	movwf	SCALED
	movf	DOUBLED_H,W
	movwf	SCALED_H
	movf	DOUBLED_U,W
	movwf	SCALED_U
	movf	DOUBLED_E,W
	movwf	SCALED_E
;prog.bas:33: MAGNITUDE = ABS(DIFF)
	movf	DIFF,W
	movwf	SysWideTemp1
	movf	DIFF_H,W
	movwf	SysWideTemp1_H
	movlw	0
	btfsc	SysWideTemp1_H,7
	movlw	255
	movwf	SysWideTemp2
	movf	SysWideTemp2,W
	xorwf	SysWideTemp1,F
	movf	SysWideTemp2,W
	xorwf	SysWideTemp1_H,F
	movf	SysWideTemp2,W
	andlw	1
	addwf	SysWideTemp1,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	MAGNITUDE
	movf	SysWideTemp1_H,W
	movwf	MAGNITUDE_H
;prog.bas:34: LOWEST = -32768
	clrf	LOWEST
	movlw	128
	movwf	LOWEST_H
;prog.bas:35: ABSMIN = ABS(LOWEST)
	movf	LOWEST,W
	movwf	SysWideTemp1
	movf	LOWEST_H,W
	movwf	SysWideTemp1_H
	movlw	0
	btfsc	SysWideTemp1_H,7
	movlw	255
	movwf	SysWideTemp2
	movf	SysWideTemp2,W
	xorwf	SysWideTemp1,F
	movf	SysWideTemp2,W
	xorwf	SysWideTemp1_H,F
	movf	SysWideTemp2,W
	andlw	1
	addwf	SysWideTemp1,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	ABSMIN
	movf	SysWideTemp1_H,W
	movwf	ABSMIN_H
;prog.bas:36: SMALL = -7
	movlw	249
	movwf	SMALL
	movlw	255
	movwf	SMALL_H
;prog.bas:37: WIDEABS = ABS(SMALL)
	movf	SMALL,W
	movwf	SysWideTemp1
	movf	SMALL_H,W
	movwf	SysWideTemp1_H
	movlw	0
	btfsc	SMALL_H,7
	movlw	255
	movwf	SysWideTemp1_U
	movwf	SysWideTemp1_E
	movlw	0
	btfsc	SysWideTemp1_E,7
	movlw	255
	movwf	SysWideTemp2
	movf	SysWideTemp2,W
	xorwf	SysWideTemp1,F
	movf	SysWideTemp2,W
	xorwf	SysWideTemp1_H,F
	movf	SysWideTemp2,W
	xorwf	SysWideTemp1_U,F
	movf	SysWideTemp2,W
	xorwf	SysWideTemp1_E,F
	movf	SysWideTemp2,W
	andlw	1
	addwf	SysWideTemp1,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movf	SysWideTemp1,W
	movwf	WIDEABS
	movf	SysWideTemp1_H,W
	movwf	WIDEABS_H
	movf	SysWideTemp1_U,W
	movwf	WIDEABS_U
	movf	SysWideTemp1_E,W
	movwf	WIDEABS_E
;prog.bas:38: CONSTABS = ABS(-12)
	movlw	12
	movwf	CONSTABS
	clrf	CONSTABS_H
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:18: SUB ADDOFFSET(DELTA AS INTEGER, ACC AS LONG)
ADDOFFSET		
;prog.bas:19: ACC = ACC + DELTA
	movf	DELTA,W
	movwf	SysWideTemp1
	movf	DELTA_H,W
	movwf	SysWideTemp1_H
	movlw	0
	btfsc	DELTA_H,7
	movlw	255
	movwf	SysWideTemp1_U
	movwf	SysWideTemp1_E
	movf	SysWideTemp1,W
	addwf	ACC,F
	movf	SysWideTemp1_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	ACC_H,F
	movf	SysWideTemp1_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	ACC_U,F
	movf	SysWideTemp1_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	ACC_E,F
	return	
		
;********************************************************************************
		
;prog.bas:21: FUNCTION DIFFERENCE(DA AS INTEGER, DB AS INTEGER)
FN_DIFFERENCE		
;prog.bas:22: DIFFERENCE = DA - DB
	movf	DA?,W
	movwf	SysWideTemp1
	movf	DA_H,W
	movwf	SysWideTemp1_H
	movf	DB?,W
	subwf	SysWideTemp1,F
	comf	DB_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	DIFFERENCE
	movf	SysWideTemp1_H,W
	movwf	DIFFERENCE_H
	return	
		
;********************************************************************************
		
;prog.bas:24: FUNCTION DOUBLED(DW AS WORD)
FN_DOUBLED		
;prog.bas:25: DOUBLED = DW
	movf	DW?,W
	movwf	DOUBLED
	movf	DW_H,W
	movwf	DOUBLED_H
	clrf	DOUBLED_U
	clrf	DOUBLED_E
;prog.bas:26: DOUBLED = DOUBLED + DW
	movf	DW?,W
	addwf	DOUBLED,F
	movf	DW_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	DOUBLED_H,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	DOUBLED_U,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	DOUBLED_E,F
	return	
		
;********************************************************************************

 END
