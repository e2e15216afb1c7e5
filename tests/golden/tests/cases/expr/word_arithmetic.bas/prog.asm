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
DV	equ	12
DV_H	equ	13
HITS	equ	14
Q	equ	15
R1	equ	16
R1_H	equ	17
R2	equ	18
R2_H	equ	19
R3	equ	20
R3_H	equ	21
R4	equ	22
R4_H	equ	23
R5	equ	24
R5_H	equ	25
SUM	equ	26
SUM_H	equ	27
SysIFTemp	equ	28
SysTemp1	equ	29
SysTemp1_H	equ	30
V	equ	31
V_H	equ	32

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
;prog.bas:21: SUM = 0x00FF
	clrf	SUM_H
	movlw	255
	movwf	SUM
;prog.bas:22: SUM = SUM + 1
	bcf	STATUS, C
	movlw	1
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
;prog.bas:23: DV = 0x0100
	movlw	1
	movwf	DV_H
	clrf	DV
;prog.bas:24: DV = DV - 1
	bcf	STATUS, C
	movlw	1
	subwf	DV,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	DV_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	DV
	movf	SysTemp1_H,W
	movwf	DV_H
;prog.bas:25: V = 1000
	movlw	3
	movwf	V_H
	movlw	232
	movwf	V
;prog.bas:26: V = V + b'1000'
	bcf	STATUS, C
	movlw	8
	addwf	V,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	V_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	V
	movf	SysTemp1_H,W
	movwf	V_H
;prog.bas:27: R1 = V - 1009
	bcf	STATUS, C
	movlw	241
	subwf	V,W
	movwf	R1
	clrf	R1_H
	btfss	STATUS,C
	decf	R1_H,F
	movf	V_H,W
	addwf	R1_H,F
	movlw	3
	subwf	R1_H,F
;prog.bas:28: R2 = V + SUM + 1052
	bcf	STATUS, C
	movf	SUM,W
	addwf	V,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	V_H,W
	addwf	SysTemp1_H,F
	movf	SUM_H,W
	addwf	SysTemp1_H,F
	bcf	STATUS, C
	movlw	28
	addwf	SysTemp1,W
	movwf	R2
	clrf	R2_H
	btfsc	STATUS,C
	incf	R2_H,F
	movf	SysTemp1_H,W
	addwf	R2_H,F
	movf	R2_H, W
	addlw	4
	movwf	R2_H
;prog.bas:29: Q = 0x1F
	movlw	0X1F
	movwf	Q
;prog.bas:30: R3 = V OR Q
	movf	V,W
	iorwf	Q,W
	movwf	R3
	movf	V_H,W
	iorlw	0
	movwf	R3_H
;prog.bas:31: R4 = NOT V
	comf	V,W
	movwf	R4
	comf	V_H,W
	movwf	R4_H
;prog.bas:32: R5 = 0x1234
	movlw	18
	movwf	R5_H
	movlw	52
	movwf	R5
;prog.bas:33: HITS = 0
	clrf	HITS
;prog.bas:34: IF SUM THEN HITS = HITS + 1
	movf	SUM,W
	iorwf	SUM_H,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	incf	HITS,F
;prog.bas:35: IF DV - 255 THEN HITS = HITS + 8
	bcf	STATUS, C
	movlw	255
	subwf	DV,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movf	DV_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	iorwf	SysTemp1_H,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	8
	addwf	HITS,F
ENDIF2		
;prog.bas:36: IF V.4 1 THEN HITS = HITS + 2
	btfss	V,4
	goto	ENDIF3
	movlw	2
	addwf	HITS,F
ENDIF3		
;prog.bas:37: IF V.9 1 THEN HITS = HITS + 16
	btfss	V_H,1
	goto	ENDIF4
	movlw	16
	addwf	HITS,F
ENDIF4		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
