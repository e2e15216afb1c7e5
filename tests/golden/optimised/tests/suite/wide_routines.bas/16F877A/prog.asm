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
ABSMIN	equ	32
ABSMIN_H	equ	33
ACC	equ	34
ACC_E	equ	35
ACC_H	equ	36
ACC_U	equ	37
CONSTABS	equ	38
CONSTABS_H	equ	39
DA?	equ	40
DA_H	equ	41
DB?	equ	42
DB_H	equ	43
DELTA	equ	44
DELTA_H	equ	45
DIFF	equ	46
DIFFERENCE	equ	47
DIFFERENCE_H	equ	48
DIFF_H	equ	49
DOUBLED	equ	50
DOUBLED_E	equ	51
DOUBLED_H	equ	52
DOUBLED_U	equ	53
DW?	equ	54
DW_H	equ	55
LOWEST	equ	56
LOWEST_H	equ	57
MAGNITUDE	equ	58
MAGNITUDE_H	equ	59
OFFSET	equ	60
OFFSET_H	equ	61
SCALED	equ	62
SCALED_E	equ	63
SCALED_H	equ	64
SCALED_U	equ	65
SMALL	equ	66
SMALL_H	equ	67
SysWideTemp1	equ	68
SysWideTemp1_E	equ	69
SysWideTemp1_H	equ	70
SysWideTemp1_U	equ	71
SysWideTemp2	equ	72
TOTAL	equ	73
TOTAL_E	equ	74
TOTAL_H	equ	75
TOTAL_U	equ	76
WIDEABS	equ	77
WIDEABS_E	equ	78
WIDEABS_H	equ	79
WIDEABS_U	equ	80

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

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
;ADDOFFSET stands here, in place of its only call:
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
;prog.bas:30: ADDOFFSET OFFSET, TOTAL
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
;FN_DIFFERENCE stands here, in place of its only call:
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
;prog.bas:31: DIFF = DIFFERENCE(100, 125)
	movf	DIFFERENCE,W
	movwf	DIFF
	movf	DIFFERENCE_H,W
	movwf	DIFF_H
;prog.bas:32: SCALED = DOUBLED(65535)
	movlw	255
	movwf	DW_H
	movwf	DW?
;FN_DOUBLED stands here, in place of its only call:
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
;prog.bas:32: SCALED = DOUBLED(65535)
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
	xorwf	SysWideTemp1,F
	xorwf	SysWideTemp1_H,F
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
	xorwf	SysWideTemp1,F
	xorwf	SysWideTemp1_H,F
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
	xorwf	SysWideTemp1,F
	xorwf	SysWideTemp1_H,F
	xorwf	SysWideTemp1_U,F
	xorwf	SysWideTemp1_E,F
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
		
		
		

 END
