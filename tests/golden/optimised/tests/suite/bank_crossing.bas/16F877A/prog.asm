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
SYSDIVMULTA	equ	44
SYSDIVMULTA_H	equ	45
SYSDIVMULTB	equ	46
SYSDIVMULTB_H	equ	47
SYSDIVMULTX	equ	48
SYSDIVMULTX_H	equ	49
SysTemp1	equ	50
SysTemp1_H	equ	51
SysTemp2	equ	52
SysTemp2_H	equ	53
TOTAL	equ	54
TOTAL_H	equ	55
TWO30	equ	56
ZERO1	equ	57

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	bcf	STATUS,RP0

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
	movwf	SysTemp1
	bcf	STATUS,C
	rlf	SysTemp1,F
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
	bsf	STATUS,RP0
	movwf	TRISB
;prog.bas:30: PR2 = 0
	clrf	PR2
;prog.bas:31: CHANGES = 0
	bcf	STATUS,RP0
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
	movf	SysArrayTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOTAL_H,W
	addwf	SysTemp1_H,F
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
	movf	I,W
	sublw	29
	btfsc	STATUS, C
	goto	ENDIF4
;prog.bas:39: CHANGES = CHANGES + 1
	incf	CHANGES,F
;prog.bas:40: PR2 = PR2 + 5
	movlw	5
	bsf	STATUS,RP0
	addwf	PR2,F
;prog.bas:41: END IF
ENDIF4		
;prog.bas:42: NEXT
	movlw	59
	bcf	STATUS,RP0
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:43: PR2 = PR2 + 50
	movlw	50
	bsf	STATUS,RP0
	addwf	PR2,F
;prog.bas:44: EEADR = THIRD(9) + 1
	movlw	208
	bcf	STATUS,RP0
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	1
	addwf	SysArrayTemp1,W
	bsf	STATUS,RP1
	movwf	EEADR
;prog.bas:45: COPIED = EEADR
	movf	EEADR,W
	bcf	STATUS,RP1
	movwf	COPIED
;prog.bas:46: ZERO1 = FIRST(0)
	movlw	179
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movwf	ZERO1
;prog.bas:47: ONE40 = SECOND(40)
	movlw	91
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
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
		

 END
