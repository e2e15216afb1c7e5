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
B?	equ	32
BD	equ	33
HALF	equ	34
L3	equ	35
L5	equ	36
R3	equ	37
R7	equ	38
SysTemp1	equ	39
SysTemp1_H	equ	40
WD	equ	41
WD_H	equ	42
WL3	equ	43
WL3_H	equ	44
WL7	equ	45
WL7_H	equ	46
WN	equ	47
WN_H	equ	48
WR3	equ	49
WR3_H	equ	50
WR6	equ	51
WR6_H	equ	52
WV	equ	53
WV_H	equ	54

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:23: B = 255
	movlw	255
	movwf	B?
;prog.bas:24: WV = 0xFFFF
	movwf	WV_H
	movwf	WV
;prog.bas:25: WN = 0x1234
	movlw	18
	movwf	WN_H
	movlw	52
	movwf	WN
	bsf	STATUS,C
;prog.bas:27: R3 = B / 8
	movf	B?,W
	movwf	SysTemp1
	rrf	SysTemp1,F
	rrf	SysTemp1,F
	rrf	SysTemp1,F
	movlw	31
	andwf	SysTemp1,F
	movf	SysTemp1,W
	movwf	R3
	bsf	STATUS,C
;prog.bas:29: R7 = B >> 7
	movf	B?,W
	movwf	SysTemp1
	swapf	SysTemp1,F
	movlw	15
	andwf	SysTemp1,F
	rrf	SysTemp1,F
	rrf	SysTemp1,F
	rrf	SysTemp1,F
	movlw	31
	andwf	SysTemp1,F
	movf	SysTemp1,W
	movwf	R7
	bsf	STATUS,C
;prog.bas:31: L3 = B * 8
	movf	B?,W
	movwf	SysTemp1
	rlf	SysTemp1,F
	rlf	SysTemp1,F
	rlf	SysTemp1,F
	movlw	248
	andwf	SysTemp1,F
	movf	SysTemp1,W
	movwf	L3
	bsf	STATUS,C
;prog.bas:33: L5 = B << 5
	movf	B?,W
	movwf	SysTemp1
	swapf	SysTemp1,F
	movlw	240
	andwf	SysTemp1,F
	bcf	STATUS,C
	rlf	SysTemp1,F
	movf	SysTemp1,W
	movwf	L5
	bsf	STATUS,C
;prog.bas:35: WR3 = WV / 8
	movf	WV,W
	movwf	WR3
	movf	WV_H,W
	movwf	WR3_H
	rrf	WR3_H,F
	rrf	WR3,F
	rrf	WR3_H,F
	rrf	WR3,F
	rrf	WR3_H,F
	rrf	WR3,F
	movlw	31
	andwf	WR3_H,F
	bsf	STATUS,C
;prog.bas:37: WR6 = WV >> 6
	movf	WV,W
	movwf	WR6
	movf	WV_H,W
	movwf	WR6_H
	rrf	WR6_H,F
	rrf	WR6,F
	rrf	WR6_H,F
	rrf	WR6,F
	rrf	WR6_H,F
	rrf	WR6,F
	rrf	WR6_H,F
	rrf	WR6,F
	rrf	WR6_H,F
	rrf	WR6,F
	rrf	WR6_H,F
	rrf	WR6,F
	movlw	3
	andwf	WR6_H,F
	bsf	STATUS,C
;prog.bas:39: WL3 = WV * 8
	movf	WV,W
	movwf	WL3
	movf	WV_H,W
	movwf	WL3_H
	rlf	WL3,F
	rlf	WL3_H,F
	rlf	WL3,F
	rlf	WL3_H,F
	rlf	WL3,F
	rlf	WL3_H,F
	movlw	248
	andwf	WL3,F
	bsf	STATUS,C
;prog.bas:41: WL7 = WV << 7
	movf	WV,W
	movwf	WL7
	movf	WV_H,W
	movwf	WL7_H
	rlf	WL7,F
	rlf	WL7_H,F
	rlf	WL7,F
	rlf	WL7_H,F
	rlf	WL7,F
	rlf	WL7_H,F
	rlf	WL7,F
	rlf	WL7_H,F
	rlf	WL7,F
	rlf	WL7_H,F
	rlf	WL7,F
	rlf	WL7_H,F
	rlf	WL7,F
	rlf	WL7_H,F
	movlw	128
	andwf	WL7,F
	bsf	STATUS,C
;prog.bas:43: HALF = WV / 32
	movf	WV,W
	movwf	SysTemp1
	movf	WV_H,W
	movwf	SysTemp1_H
	rrf	SysTemp1_H,F
	rrf	SysTemp1,F
	rrf	SysTemp1_H,F
	rrf	SysTemp1,F
	rrf	SysTemp1_H,F
	rrf	SysTemp1,F
	rrf	SysTemp1_H,F
	rrf	SysTemp1,F
	rrf	SysTemp1_H,F
	rrf	SysTemp1,F
	movlw	7
	andwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	HALF
	bsf	STATUS,C
;prog.bas:45: WD = WN / 16
	movf	WN,W
	movwf	WD
	movf	WN_H,W
	movwf	WD_H
	rrf	WD_H,F
	rrf	WD,F
	rrf	WD_H,F
	rrf	WD,F
	rrf	WD_H,F
	rrf	WD,F
	rrf	WD_H,F
	rrf	WD,F
	movlw	15
	andwf	WD_H,F
	bsf	STATUS,C
;prog.bas:47: BD = WN / 128
	movf	WN,W
	movwf	BD
	movf	WN_H,W
	movwf	SysTemp1_H
	rrf	SysTemp1_H,F
	rrf	BD,F
	rrf	SysTemp1_H,F
	rrf	BD,F
	rrf	SysTemp1_H,F
	rrf	BD,F
	rrf	SysTemp1_H,F
	rrf	BD,F
	rrf	SysTemp1_H,F
	rrf	BD,F
	rrf	SysTemp1_H,F
	rrf	BD,F
	rrf	SysTemp1_H,F
	rrf	BD,F
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
