;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F88, r=DEC
#include <p16f88.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
CHANGES	equ	32
COPIED	equ	33
I	equ	34
ONE40	equ	35
SysArrayTemp1	equ	36
SysArrayTemp2	equ	37
SYSCALCTEMPA	equ	38
SYSCALCTEMPA_H	equ	39
SYSCALCTEMPB	equ	40
SYSCALCTEMPB_H	equ	41
SYSCALCTEMPX	equ	42
SYSCALCTEMPX_H	equ	43
SysIFTemp	equ	44
SysTemp1	equ	45
SysTemp1_H	equ	46
SysTemp2	equ	47
SysTemp2_H	equ	48
TOTAL	equ	49
TOTAL_H	equ	50
TWO30	equ	51
ZERO1	equ	52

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
	banksel	CMCON
	movwf	CMCON
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:22: FOR I = 0 TO 59
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:23: FIRST(I) = I + 3
	movlw	3
	addwf	I,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	179
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:24: SECOND(I) = I + 83
	movlw	83
	addwf	I,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	51
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:25: NEXT
	movlw	59
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:26: FOR I = 0 TO 39
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:27: THIRD(I) = I * 2 + 2
	movf	I,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	2
	addwf	SysTemp1,W
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	199
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:28: NEXT
	movlw	39
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:29: TRISB = 0x0F
	movlw	0X0F
	banksel	TRISB
	movwf	TRISB
;prog.bas:30: PR2 = 0
	clrf	PR2
;prog.bas:31: CHANGES = 0
	banksel	CHANGES
	clrf	CHANGES
;prog.bas:32: TOTAL = 0
	clrf	TOTAL_H
	clrf	TOTAL
;prog.bas:33: FOR I = 0 TO 59
	movlw	255
	movwf	I
SysForLoop3		
	incf	I,F
;prog.bas:34: TOTAL = TOTAL + FIRST(I) + SECOND(I)
	movlw	179
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	51
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	bcf	STATUS, C
	movf	SysArrayTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
	bcf	STATUS, C
	movf	SysArrayTemp2,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
	movf	SysTemp2,W
	movwf	TOTAL
	movf	SysTemp2_H,W
	movwf	TOTAL_H
;prog.bas:35: IF I < 40 THEN
	movlw	40
	subwf	I,W
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:36: TOTAL = TOTAL + THIRD(I)
	movlw	199
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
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
;prog.bas:37: END IF
ENDIF3		
;prog.bas:38: IF I > 29 THEN
	movlw	29
	movwf	SysIFTemp
	movf	I,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF4
;prog.bas:39: CHANGES = CHANGES + 1
	incf	CHANGES,F
;prog.bas:40: PR2 = PR2 + 5
	movlw	5
	banksel	PR2
	addwf	PR2,F
;prog.bas:41: END IF
ENDIF4		
;prog.bas:42: NEXT
	movlw	59
	banksel	I
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:43: PR2 = PR2 + 50
	movlw	50
	banksel	PR2
	addwf	PR2,F
;prog.bas:44: EEADR = THIRD(9) + 1
	movlw	208
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	1
	addwf	SysArrayTemp1,W
	banksel	EEADR
	movwf	EEADR
;prog.bas:45: COPIED = EEADR
	movf	EEADR,W
	banksel	COPIED
	movwf	COPIED
;prog.bas:46: ZERO1 = FIRST(0)
	movlw	179
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ZERO1
;prog.bas:47: ONE40 = SECOND(40)
	movlw	91
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ONE40
;prog.bas:48: TWO30 = THIRD(30)
	movlw	229
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	TWO30
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
