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
AREA	equ	12
AREA_H	equ	13
AVERAGE	equ	14
AVERAGE_H	equ	15
BACK	equ	16
BACK_H	equ	17
DIFF	equ	18
DIFF_H	equ	19
HIGHBYTE	equ	20
I	equ	21
RATIO	equ	22
RATIO_H	equ	23
READING	equ	24
SCALED	equ	25
SCALED_H	equ	26
SUM	equ	27
SUM_H	equ	28
SYSCALCTEMPA	equ	29
SYSCALCTEMPA_H	equ	30
SYSCALCTEMPB	equ	31
SYSCALCTEMPB_H	equ	32
SYSCALCTEMPX	equ	33
SYSCALCTEMPX_H	equ	34
SysDivLoop	equ	35
SysTemp1	equ	36
SysTemp1_H	equ	37
TALL	equ	38
TALL_H	equ	39
WIDE	equ	40
WIDE_H	equ	41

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
	bcf	STATUS, C
	movf	READING,W
	addwf	SUM,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUM_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUM
	movf	SysTemp1_H,W
	movwf	SUM_H
;prog.bas:27: READING = READING + 10
	movlw	10
	addwf	READING,F
;prog.bas:28: NEXT
	movlw	10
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
	movf	AVERAGE,W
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
	movf	AREA,W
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
	bcf	STATUS, C
	movlw	8
	subwf	BACK,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	BACK_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	BACK
	movf	SysTemp1_H,W
	movwf	BACK_H
;prog.bas:37: DIFF = SCALED - 1566
	bcf	STATUS, C
	movlw	30
	subwf	SCALED,W
	movwf	DIFF
	clrf	DIFF_H
	btfss	STATUS,C
	decf	DIFF_H,F
	movf	SCALED_H,W
	addwf	DIFF_H,F
	movlw	6
	subwf	DIFF_H,F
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
