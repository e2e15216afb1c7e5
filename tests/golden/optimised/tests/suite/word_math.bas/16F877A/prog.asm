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
AREA	equ	32
AREA_H	equ	33
AVERAGE	equ	34
AVERAGE_H	equ	35
BACK	equ	36
BACK_H	equ	37
DIFF	equ	38
DIFF_H	equ	39
HIGHBYTE	equ	40
I	equ	41
RATIO	equ	42
RATIO_H	equ	43
READING	equ	44
SCALED	equ	45
SCALED_H	equ	46
SUM	equ	47
SUM_H	equ	48
SYSCALCTEMPA	equ	49
SYSCALCTEMPA_H	equ	50
SYSCALCTEMPB	equ	51
SYSCALCTEMPB_H	equ	52
SYSCALCTEMPX	equ	53
SYSCALCTEMPX_H	equ	54
SysDivLoop	equ	55
SysTemp1	equ	56
SysTemp1_H	equ	57
TALL	equ	58
TALL_H	equ	59
WIDE	equ	60
WIDE_H	equ	61

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:22: SUM = 0
	clrf	SUM_H
	clrf	SUM
;prog.bas:24: READING = 120
	movlw	120
	movwf	READING
;prog.bas:25: FOR I = 1 TO 10
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:26: SUM = SUM + READING
	movf	READING,W
	addwf	SUM,W
	movwf	SysTemp1
	movf	SUM_H,W
	btfsc	STATUS,C
	incf	SUM_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SUM
	movf	SysTemp1_H,W
	movwf	SUM_H
;prog.bas:27: READING = READING + 10
	movlw	10
	addwf	READING,F
;prog.bas:28: NEXT
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:29: AVERAGE = SUM / 10
	movf	SUM,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	movf	SUM_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	AVERAGE_H
	movf	SYSCALCTEMPA,W
	movwf	AVERAGE
;prog.bas:30: SCALED = AVERAGE * 30
	movwf	SYSCALCTEMPA
	movlw	30
	movwf	SYSCALCTEMPB
	movf	AVERAGE_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SCALED_H
	movf	SYSCALCTEMPX,W
	movwf	SCALED
;prog.bas:31: WIDE = 250
	clrf	WIDE_H
	movlw	250
	movwf	WIDE
;prog.bas:32: TALL = 240
	clrf	TALL_H
	movlw	240
	movwf	TALL
;prog.bas:33: AREA = WIDE * TALL
	movf	WIDE,W
	movwf	SYSCALCTEMPA
	movf	TALL,W
	movwf	SYSCALCTEMPB
	movf	WIDE_H,W
	movwf	SYSCALCTEMPA_H
	movf	TALL_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	AREA_H
	movf	SYSCALCTEMPX,W
	movwf	AREA
;prog.bas:34: RATIO = AREA / 140
	movwf	SYSCALCTEMPA
	movlw	140
	movwf	SYSCALCTEMPB
	movf	AREA_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	RATIO_H
	movf	SYSCALCTEMPA,W
	movwf	RATIO
;prog.bas:35: BACK = 3
	clrf	BACK_H
	movlw	3
	movwf	BACK
;prog.bas:36: BACK = BACK - 8
	movlw	8
	subwf	BACK,W
	movwf	SysTemp1
	movlw	0
	btfss	STATUS,C
	movlw	1
	subwf	BACK_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	BACK
	movf	SysTemp1_H,W
	movwf	BACK_H
;prog.bas:37: DIFF = SCALED - 1566
	movlw	30
	subwf	SCALED,W
	movwf	DIFF
	movlw	6
	btfss	STATUS,C
	movlw	7
	subwf	SCALED_H,W
	movwf	DIFF_H
;prog.bas:38: HIGHBYTE = DIFF_H + 6
	movlw	6
	addwf	DIFF_H,W
	movwf	HIGHBYTE
BASPROGRAMEND		
	sleep	
	goto	$
		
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
	return	
		
;********************************************************************************

 END
