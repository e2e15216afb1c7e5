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
SysTemp1	equ	37
SysTemp1_H	equ	38
TOTAL	equ	41
TOTAL_H	equ	42
TWO30	equ	43
ZERO1	equ	44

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
	bcf	STATUS, IRP
	movf	I,W
	addlw	179
	movwf	FSR
	movlw	3
	addwf	I,W
	movwf	INDF
;prog.bas:24: SECOND(I) = I + 83
	bsf	STATUS, IRP
	movlw	83
	addwf	I,W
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
	bsf	STATUS, IRP
	movf	I,W
	addlw	71
	movwf	FSR
	movf	I,W
	movwf	SysTemp1
	bcf	STATUS,C
	rlf	SysTemp1,F
	movlw	2
	addwf	SysTemp1,W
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
	movf	I,W
	addlw	179
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movf	SysArrayTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp1
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	SysTemp1_H
	movf	INDF,W
	addwf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:35: IF I < 40 THEN
	movlw	40
	subwf	I,W
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:36: TOTAL = TOTAL + THIRD(I)
	movlw	148
	addwf	FSR,F
	bsf	STATUS, IRP
	movf	INDF,W
	addwf	TOTAL,F
	btfsc	STATUS,C
	incf	TOTAL_H,F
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
	movlw	80
	bcf	STATUS,RP0
	movwf	FSR
	bsf	STATUS, IRP
	movlw	1
	addwf	INDF,W
	bsf	STATUS,RP1
	movwf	EEADR
;prog.bas:45: COPIED = EEADR
	movf	EEADR,W
	bcf	STATUS,RP1
	movwf	COPIED
;prog.bas:46: ZERO1 = FIRST(0)
	movlw	179
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	ZERO1
;prog.bas:47: ONE40 = SECOND(40)
	movlw	219
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	ONE40
;prog.bas:48: TWO30 = THIRD(30)
	movlw	101
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	TWO30
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
