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
SysArrayTemp1	equ	55
SYSCALCTEMPA	equ	56
SYSCALCTEMPA_H	equ	57
SYSCALCTEMPB	equ	58
SYSCALCTEMPB_H	equ	59
SYSCALCTEMPX	equ	60
SYSCALCTEMPX_H	equ	61
SysDivLoop	equ	62
SysIFTemp	equ	63
SysIntSave1	equ	64
SysIntSave2	equ	65
SysTemp1	equ	66
SysTemp1_H	equ	67
SysTemp2	equ	68
SysTemp2_H	equ	69
SYSTEMPERATURE	equ	70
TOTAL	equ	71
TOTAL_H	equ	72
TWICE	equ	73
VALUE	equ	74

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
SysIntSavePCLATH	equ	125
SysIntSaveFSR	equ	124
	movwf	SysIntSaveW
	swapf	STATUS, W
	clrf	STATUS
	movwf	SysIntSaveStatus
	movf	PCLATH, W
	movwf	SysIntSavePCLATH
	movf	FSR, W
	movwf	SysIntSaveFSR
	movlw	high SysInterruptHandler
	movwf	PCLATH
	call	SysInterruptHandler
	movf	SysIntSaveFSR, W
	movwf	FSR
	movf	SysIntSavePCLATH, W
	movwf	PCLATH
	swapf	SysIntSaveStatus, W
	movwf	STATUS
	swapf	SysIntSaveW, F
	swapf	SysIntSaveW, W
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:35: TRISB = 0
	banksel	TRISB
	clrf	TRISB
;prog.bas:36: PORTB = 0
	banksel	PORTB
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
	banksel	OPTION_REG
	movwf	OPTION_REG
;prog.bas:41: ON INTERRUPT Timer0Overflow CALL TICK
	banksel	INTCON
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
	clrf	SysTemp1
	btfsc	PAT_H,7
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	LASTBIT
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
	movf	PAT,W
	movwf	SysTemp1
	movf	PAT_H,W
	movwf	SysTemp1_H
	bcf	STATUS,C
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	PAT
	movf	SysTemp1_H,W
	movwf	PAT_H
;prog.bas:48: IF BITIN = 1 THEN PAT = PAT + 1
	movlw	1
	subwf	BITIN,W
	btfss	STATUS, Z
	goto	ENDIF1
	bcf	STATUS, C
	movlw	1
	addwf	PAT,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	PAT_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	PAT
	movf	SysTemp1_H,W
	movwf	PAT_H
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
	movwf	SYSCALCTEMPA
	movlw	37
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	11
	addwf	SysTemp1,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	235
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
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
	movlw	235
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	bcf	STATUS, C
	movf	SysArrayTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:58: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:59: OTHER = TOTAL + SAMPLES(3)
	movlw	238
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	bcf	STATUS, C
	movf	SysArrayTemp1,W
	addwf	TOTAL,W
	movwf	OTHER
	clrf	OTHER_H
	btfsc	STATUS,C
	incf	OTHER_H,F
	movf	TOTAL_H,W
	addwf	OTHER_H,F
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
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	SysTemp1,W
	addwf	TOTAL,W
	movwf	GROWN
	clrf	GROWN_H
	btfsc	STATUS,C
	incf	GROWN_H,F
	movf	TOTAL_H,W
	addwf	GROWN_H,F
	movf	SysTemp1_H,W
	addwf	GROWN_H,F
;prog.bas:63: INSIDE = 0
	clrf	INSIDE
;prog.bas:64: OUTSIDE = 0
	clrf	OUTSIDE
;prog.bas:65: IF HIGHS = 9 THEN INSIDE = PAT.0
	movlw	9
	subwf	HIGHS,W
	btfss	STATUS, Z
	goto	ENDIF5
	clrf	SysTemp1
	btfsc	PAT,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	INSIDE
ENDIF5		
;prog.bas:66: IF HIGHS = 8 THEN OUTSIDE = PAT.0
	movlw	8
	subwf	HIGHS,W
	btfss	STATUS, Z
	goto	ENDIF6
	clrf	SysTemp1
	btfsc	PAT,0
	incf	SysTemp1,F
	movf	SysTemp1,W
	movwf	OUTSIDE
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
	movwf	SysTemp1
	movlw	5
	addwf	SysTemp1,W
	movwf	SUMS
;prog.bas:71: ACC = ACC + 5
	movlw	5
	addwf	ACC,F
;prog.bas:72: NEXT
	movlw	5
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:73: FROMFN = TWICE(PAT_H) + 5
	movf	PAT_H,W
	movwf	VALUE
	call	FN_TWICE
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
SysInterruptHandler		
	banksel	SysTemp1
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
	call	TICK
SysIntNext1		
	movf	SysIntSave1, W
	movwf	SysTemp1
	movf	SysIntSave2, W
	movwf	SysTemp1_H
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:77: FUNCTION TWICE(VALUE)
FN_TWICE		
;prog.bas:78: TWICE = VALUE + VALUE
	movf	VALUE,W
	addwf	VALUE,W
	movwf	TWICE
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
		
;prog.bas:81: SUB TICK
TICK		
;prog.bas:82: IF BITIN > 1 THEN NOTED = 0x1FF
	movlw	1
	movwf	SysIFTemp
	movf	BITIN,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF8
	movlw	1
	movwf	NOTED_H
	movlw	255
	movwf	NOTED
ENDIF8		
;prog.bas:83: NOTED = NOTED OR 0x3F
	movlw	63
	movwf	SysTemp1
	movf	NOTED,W
	iorwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp1_H
	movf	NOTED_H,W
	iorwf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	NOTED
	movf	SysTemp2_H,W
	movwf	NOTED_H
	return	
		
;********************************************************************************

 END
