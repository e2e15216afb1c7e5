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
B1	equ	32
R1	equ	33
R10	equ	34
R10_H	equ	35
R11	equ	36
R11_H	equ	37
R1_H	equ	38
R2	equ	39
R2_H	equ	40
R3	equ	41
R3_H	equ	42
R4	equ	43
R4_H	equ	44
R5	equ	45
R5_H	equ	46
R6	equ	47
R6_H	equ	48
R7	equ	49
R7_H	equ	50
R8	equ	51
R8_H	equ	52
R9	equ	53
R9_H	equ	54
SysTemp1	equ	55
SysTemp1_H	equ	56
V1	equ	57
V1_H	equ	58
V2	equ	59
V2_H	equ	60
V3	equ	61
V3_H	equ	62

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:30: V1 = 4863
	movlw	18
	movwf	V1_H
	movlw	255
	movwf	V1
;prog.bas:31: V2 = 65281
	movwf	V2_H
	movlw	1
	movwf	V2
;prog.bas:32: V3 = 511
	movwf	V3_H
	movlw	255
	movwf	V3
;prog.bas:33: B1 = 200
	movlw	200
	movwf	B1
;prog.bas:34: R1 = V1 + V2
	movf	V2,W
	addwf	V1,W
	movwf	R1
	movf	V2_H,W
	btfsc	STATUS,C
	incf	V2_H,W
	addwf	V1_H,W
	movwf	R1_H
;prog.bas:35: R2 = V1 - V2
	movf	V2,W
	subwf	V1,W
	movwf	R2
	movf	V2_H,W
	btfss	STATUS,C
	incf	V2_H,W
	subwf	V1_H,W
	movwf	R2_H
;prog.bas:36: R3 = V2 - V1
	movf	V1,W
	subwf	V2,W
	movwf	R3
	movf	V1_H,W
	btfss	STATUS,C
	incf	V1_H,W
	subwf	V2_H,W
	movwf	R3_H
;prog.bas:37: R4 = V1 + 65535
	movlw	255
	addwf	V1,W
	movwf	R4
	movf	V1_H,W
	btfsc	STATUS,C
	incf	V1_H,W
	addlw	255
	movwf	R4_H
;prog.bas:38: R5 = V1 - 65280
	movlw	0
	subwf	V1,W
	movwf	R5
	movlw	255
	btfss	STATUS,C
	movlw	0
	subwf	V1_H,W
	movwf	R5_H
;prog.bas:39: R6 = B1 - V2
	movf	V2,W
	subwf	B1,W
	movwf	R6
	movf	V2_H,W
	btfss	STATUS,C
	incf	V2_H,W
	sublw	0
	movwf	R6_H
;prog.bas:40: R7 = B1 + 300
	movlw	44
	addwf	B1,W
	movwf	R7
	movlw	1
	btfsc	STATUS,C
	movlw	2
	movwf	R7_H
;prog.bas:41: R8 = V3 - 511
	movlw	255
	subwf	V3,W
	movwf	R8
	movlw	1
	btfss	STATUS,C
	movlw	2
	subwf	V3_H,W
	movwf	R8_H
;prog.bas:42: R9 = V3 + V3 - V2
	movf	V3,W
	addwf	V3,W
	movwf	SysTemp1
	movf	V3_H,W
	btfsc	STATUS,C
	incf	V3_H,W
	addwf	V3_H,W
	movwf	SysTemp1_H
	movf	V2,W
	subwf	SysTemp1,W
	movwf	R9
	movf	V2_H,W
	btfss	STATUS,C
	incf	V2_H,W
	subwf	SysTemp1_H,W
	movwf	R9_H
;prog.bas:43: R10 = 510 - V3
	movlw	254
	movwf	SysTemp1
	movf	V3,W
	subwf	SysTemp1,W
	movwf	R10
	movf	V3_H,W
	btfss	STATUS,C
	incf	V3_H,W
	sublw	1
	movwf	R10_H
;prog.bas:44: R11 = V2 + B1
	movf	B1,W
	addwf	V2,W
	movwf	R11
	movf	V2_H,W
	btfsc	STATUS,C
	incf	V2_H,W
	movwf	R11_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
