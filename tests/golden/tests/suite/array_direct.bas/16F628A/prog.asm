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
AGAIN	equ	32
BAD	equ	33
COUNTED	equ	34
FIRST	equ	35
I	equ	36
LASTBIG	equ	37
MIDBIG	equ	38
SCHAR	equ	39
SLEN	equ	40
StringPointer	equ	41
SUM	equ	42
SysArrayTemp1	equ	43
SysArrayTemp2	equ	44
SysArrayTemp3	equ	45
SysArrayTemp4	equ	46
SYSARRAYWORD1	equ	47
SYSARRAYWORD1_H	equ	48
SYSARRAYWORD2	equ	49
SYSARRAYWORD2_H	equ	50
SYSARRAYWORD3	equ	51
SYSARRAYWORD3_H	equ	52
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
SysTemp3	equ	63
SysTemp4	equ	64
THIRD	equ	65
WHIGH	equ	66
WSUM	equ	67
WSUM_H	equ	68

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
;prog.bas:26: SMALL(0) = 7
	movlw	7
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	222
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:27: SMALL(1) = 10
	movlw	10
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	223
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:28: SMALL(2) = 30
	movlw	30
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	224
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:29: SMALL(7) = 99
	movlw	99
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	229
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:30: FOR I = 3 TO 6
	movlw	2
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:31: SMALL(I) = SMALL(I - 1) + 1
	movlw	222
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	subwf	SysTemp2,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movlw	1
	addwf	SysArrayTemp2,W
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	222
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:32: NEXT
	movlw	6
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:33: FIRST = SMALL(0)
	movlw	222
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRST
;prog.bas:34: THIRD = SMALL(2)
	movlw	224
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	THIRD
;prog.bas:35: I = 4
	movlw	4
	movwf	I
;prog.bas:36: AGAIN = SMALL(I)
	movlw	222
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	AGAIN
;prog.bas:37: I = 3
	movlw	3
	movwf	I
;prog.bas:38: AGAIN = AGAIN + SMALL(I) - SMALL(I + 1) + SMALL(I - 1) - SMALL(I) + 1
	movlw	222
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	222
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	addwf	SysTemp2,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movlw	222
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	subwf	SysTemp2,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp3
	movlw	222
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp4
	movf	SysArrayTemp1,W
	addwf	AGAIN,W
	movwf	SysTemp1
	movf	SysArrayTemp2,W
	subwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysArrayTemp3,W
	addwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysArrayTemp4,W
	subwf	SysTemp3,W
	movwf	SysTemp4
	movlw	1
	addwf	SysTemp4,W
	movwf	AGAIN
;prog.bas:40: AGAIN = AGAIN + SMALL(7) - 87
	movlw	229
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	addwf	AGAIN,W
	movwf	SysTemp1
	movlw	87
	subwf	SysTemp1,W
	movwf	AGAIN
;prog.bas:41: BAD = 0
	clrf	BAD
;prog.bas:42: IF SMALL(1) <> 10 THEN BAD = BAD + 1
	movlw	223
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	10
	subwf	SysArrayTemp1,W
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:43: IF SMALL(0) > SMALL(1) THEN BAD = BAD + 1
	movlw	222
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	223
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp1,W
	subwf	SysArrayTemp2,W
	btfss	STATUS, C
	incf	BAD,F
;prog.bas:44: IF SMALL(6) <> 34 THEN BAD = BAD + 1
	movlw	228
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	34
	subwf	SysArrayTemp1,W
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:45: SUM = 0
	clrf	SUM
;prog.bas:46: I = 0
	clrf	I
;prog.bas:47: DO
SysDoLoop_S1		
;prog.bas:48: SUM = SUM + SMALL(I)
	movlw	222
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	addwf	SUM,F
;prog.bas:49: SMALL(I) = 0
	clrf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	222
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:50: I = I + 1
	incf	I,F
;prog.bas:51: LOOP WHILE SMALL(I) < 12
	movlw	222
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	12
	subwf	SysArrayTemp1,W
	btfss	STATUS, C
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:53: SUM = SUM + SMALL(0) + SMALL(1) + 11
	movlw	222
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	223
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp1,W
	addwf	SUM,W
	movwf	SysTemp1
	movf	SysArrayTemp2,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	11
	addwf	SysTemp2,W
	movwf	SUM
;prog.bas:54: FOR I = 0 TO 43
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:55: BIG(I) = I * 3 + 24
	movf	I,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	24
	addwf	SysTemp1,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	35
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:56: NEXT
	movlw	43
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:57: LASTBIG = BIG(43)
	movlw	78
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LASTBIG
;prog.bas:58: MIDBIG = BIG(32) + BIG(0) - 24 + 1
	movlw	67
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	35
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp2,W
	addwf	SysArrayTemp1,W
	movwf	SysTemp1
	movlw	24
	subwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	addwf	SysTemp2,W
	movwf	MIDBIG
;prog.bas:59: BIG(20) = 5
	movlw	5
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	55
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:60: IF BIG(20) = 5 THEN MIDBIG = MIDBIG - 1
	movlw	55
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	5
	subwf	SysArrayTemp1,W
	btfsc	STATUS, Z
	decf	MIDBIG,F
;prog.bas:61: IF BIG(19) <> 81 THEN MIDBIG = 0
	movlw	54
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	81
	subwf	SysArrayTemp1,W
	btfss	STATUS, Z
	clrf	MIDBIG
;prog.bas:62: MIDBIG = MIDBIG + 1
	incf	MIDBIG,F
;prog.bas:63: WORDS(0) = 1000
	movlw	3
	movwf	SYSARRAYWORD1_H
	movlw	232
	movwf	SYSARRAYWORD1
	bcf	STATUS, IRP
	movlw	215
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:64: WORDS(1) = 800
	movlw	3
	movwf	SYSARRAYWORD1_H
	movlw	32
	movwf	SYSARRAYWORD1
	bcf	STATUS, IRP
	movlw	217
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:65: WORDS(2) = WORDS(0) - WORDS(1) - 199
	movlw	215
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	movlw	217
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD3
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD3_H
	bcf	STATUS, C
	movf	SYSARRAYWORD3,W
	subwf	SYSARRAYWORD2,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	SYSARRAYWORD2_H,W
	addwf	SysTemp1_H,F
	movf	SYSARRAYWORD3_H,W
	subwf	SysTemp1_H,F
	bcf	STATUS, C
	movlw	199
	subwf	SysTemp1,W
	movwf	SYSARRAYWORD1
	clrf	SYSARRAYWORD1_H
	btfss	STATUS,C
	decf	SYSARRAYWORD1_H,F
	movf	SysTemp1_H,W
	addwf	SYSARRAYWORD1_H,F
	bcf	STATUS, IRP
	movlw	219
	movwf	FSR
	movf	SYSARRAYWORD1,W
	movwf	INDF
	incf	FSR, F
	movf	SYSARRAYWORD1_H,W
	movwf	INDF
;prog.bas:66: WSUM = WORDS(0) + WORDS(1) + WORDS(2)
	movlw	215
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movlw	217
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD2
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD2_H
	movlw	219
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD3
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD3_H
	bcf	STATUS, C
	movf	SYSARRAYWORD2,W
	addwf	SYSARRAYWORD1,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SYSARRAYWORD1_H,W
	addwf	SysTemp1_H,F
	movf	SYSARRAYWORD2_H,W
	addwf	SysTemp1_H,F
	bcf	STATUS, C
	movf	SYSARRAYWORD3,W
	addwf	SysTemp1,W
	movwf	WSUM
	clrf	WSUM_H
	btfsc	STATUS,C
	incf	WSUM_H,F
	movf	SysTemp1_H,W
	addwf	WSUM_H,F
	movf	SYSARRAYWORD3_H,W
	addwf	WSUM_H,F
;prog.bas:67: WHIGH = WORDS(1) / 256
	movlw	217
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SYSARRAYWORD1
	incf	FSR, F
	movf	INDF,W
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	movf	SYSARRAYWORD1_H,W
	movwf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	WHIGH
;prog.bas:68: TEXT = "HELLO"
	bcf	STATUS, IRP
	movlw	231
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	6
	btfss	STATUS, Z
	goto	SysReadString1
;prog.bas:69: SLEN = TEXT(0)
	movlw	231
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SLEN
;prog.bas:70: SCHAR = TEXT(3)
	movlw	234
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SCHAR
;prog.bas:71: COUNTED = 0
	clrf	COUNTED
;prog.bas:72: FOR I = 1 TO 5
	clrf	I
SysForLoop3		
	incf	I,F
;prog.bas:73: IF TEXT(I) = TEXT(3) THEN COUNTED = COUNTED + 1
	movlw	231
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	234
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp2,W
	subwf	SysArrayTemp1,W
	btfsc	STATUS, Z
	incf	COUNTED,F
;prog.bas:74: NEXT
	movlw	5
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:75: IF TEXT(2) = 69 THEN COUNTED = COUNTED + 1
	movlw	233
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	69
	subwf	SysArrayTemp1,W
	btfsc	STATUS, Z
	incf	COUNTED,F
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup1		
	movlw	high SysStringTable1
	movwf	PCLATH
	movlw	low SysStringTable1
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable1		
	retlw	5
	retlw	72	;H
	retlw	69	;E
	retlw	76	;L
	retlw	76	;L
	retlw	79	;O
	return	
		
;********************************************************************************
;Subroutines included in program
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
