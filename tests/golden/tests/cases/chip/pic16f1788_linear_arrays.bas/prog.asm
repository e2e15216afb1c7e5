;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BAD	equ	32
FIRST	equ	33
I	equ	34
LAST	equ	35
SysArrayTemp1	equ	36
SYSARRAYWORD1	equ	37
SYSARRAYWORD1_H	equ	38
SYSCALCTEMPA	equ	39
SYSCALCTEMPA_H	equ	40
SYSCALCTEMPB	equ	41
SYSCALCTEMPB_H	equ	42
SYSCALCTEMPX	equ	43
SYSCALCTEMPX_H	equ	44
SysIFTemp	equ	45
SysTemp1	equ	46
SysTemp1_H	equ	47
V	equ	48
V_H	equ	49
WFIRST	equ	50
WFIRST_H	equ	51
WLAST	equ	52
WLAST_H	equ	53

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
;prog.bas:17: FOR I = 0 TO 199
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:18: BYTES(I) = I + 1
	movlw	1
	addwf	I,W
	movwf	SysArrayTemp1
	movlw	39
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	39
	movwf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:19: NEXT
	movlw	199
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:20: V = 1000
	movlw	3
	movwf	V_H
	movlw	232
	movwf	V
;prog.bas:21: FOR I = 0 TO 59
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:22: WORDS(I) = V
	movf	V,W
	movwf	SYSARRAYWORD1
	movf	V_H,W
	movwf	SYSARRAYWORD1_H
	movf	I,W
	movwf	FSR0L
	lslf	FSR0L, F
	movlw	136
	addwf	FSR0L, F
	movlw	38
	movwf	FSR0H
	movf	SYSARRAYWORD1,W
	movwi	0[FSR0]
	movf	SYSARRAYWORD1_H,W
	movwi	1[FSR0]
;prog.bas:23: V = V + 200
	movlw	200
	addwf	V,W
	movwf	SysTemp1
	movlw	0
	addwfc	V_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	V
	movf	SysTemp1_H,W
	movwf	V_H
;prog.bas:24: NEXT
	movlw	59
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:25: BAD = 0
	clrf	BAD
;prog.bas:26: FOR I = 0 TO 199
	movlw	255
	movwf	I
SysForLoop3		
	incf	I,F
;prog.bas:27: IF BYTES(I) <> I + 1 THEN BAD = BAD + 1
	movlw	39
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	39
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	1
	addwf	I,W
	movwf	SysTemp1
	movf	SysArrayTemp1,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPNOTEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:28: NEXT
	movlw	199
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:29: V = 1000
	movlw	3
	movwf	V_H
	movlw	232
	movwf	V
;prog.bas:30: FOR I = 0 TO 59
	movlw	255
	movwf	I
SysForLoop4		
	incf	I,F
;prog.bas:31: IF WORDS(I) <> V THEN BAD = BAD + 1
	movf	I,W
	movwf	FSR0L
	lslf	FSR0L, F
	movlw	136
	addwf	FSR0L, F
	movlw	38
	movwf	FSR0H
	moviw	0[FSR0]
	movwf	SYSARRAYWORD1
	moviw	1[FSR0]
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	SYSCALCTEMPA
	movf	V,W
	movwf	SYSCALCTEMPB
	movf	SYSARRAYWORD1_H,W
	movwf	SYSCALCTEMPA_H
	movf	V_H,W
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:32: V = V + 200
	movlw	200
	addwf	V,W
	movwf	SysTemp1
	movlw	0
	addwfc	V_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	V
	movf	SysTemp1_H,W
	movwf	V_H
;prog.bas:33: NEXT
	movlw	59
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop4
;prog.bas:34: FIRST = BYTES(0)
	movlw	39
	movwf	FSR0L
	movlw	39
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	FIRST
;prog.bas:35: LAST = BYTES(199)
	movlw	238
	movwf	FSR0L
	movlw	39
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LAST
;prog.bas:36: WFIRST = WORDS(0)
	movlw	136
	movwf	FSR0L
	movlw	38
	movwf	FSR0H
	moviw	0[FSR0]
	movwf	SYSARRAYWORD1
	moviw	1[FSR0]
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	WFIRST
	movf	SYSARRAYWORD1_H,W
	movwf	WFIRST_H
;prog.bas:37: WLAST = WORDS(59)
	movlw	254
	movwf	FSR0L
	movlw	38
	movwf	FSR0H
	moviw	0[FSR0]
	movwf	SYSARRAYWORD1
	moviw	1[FSR0]
	movwf	SYSARRAYWORD1_H
	movf	SYSARRAYWORD1,W
	movwf	WLAST
	movf	SYSARRAYWORD1_H,W
	movwf	WLAST_H
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:28: SUB SysCompNotEqual
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:92: SUB SysCompNotEqual16
SYSCOMPNOTEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
