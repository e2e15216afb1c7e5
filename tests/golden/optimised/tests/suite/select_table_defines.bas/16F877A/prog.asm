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
K	equ	32
LAPS	equ	33
ONLYHERE	equ	34
PICKED	equ	35
PICKED_H	equ	36
SECOND	equ	37
SYSSELECT2	equ	38
SysTemp1	equ	39
SysTemp1_H	equ	40
SysTemp2	equ	41
SysTemp2_H	equ	42
TICKS	equ	43
V	equ	44

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	call	INITCOUNTERS

;********************************************************************************

;Start of the main program
;prog.bas:12: PICKED = 0
	clrf	PICKED_H
	clrf	PICKED
;prog.bas:13: FOR K = 0 TO 15
	movlw	255
	movwf	K
SysForLoop1		
	incf	K,F
;prog.bas:14: SELECT CASE K
	movlw	3
	subwf	K, W
	sublw	5
	movlw	3
	btfsc	STATUS, C
	call	SysSelectTable1
	movwf	V
	goto	SysSelectEnd1
SysSelectTable1		
	movlw	high SysSelectData1
	movwf	PCLATH
	movlw	3
	subwf	K, W
	addlw	low SysSelectData1
	movwf	PCL
SysSelectData1		
	retlw	12
	retlw	1
	retlw	1
	retlw	2
	retlw	2
	retlw	2
SysSelectEnd1		
;prog.bas:24: PICKED = PICKED * 2 + V
	movf	PICKED,W
	movwf	SysTemp1
	movf	PICKED_H,W
	movwf	SysTemp1_H
	bcf	STATUS,C
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	movf	V,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	PICKED
	movf	SysTemp2_H,W
	movwf	PICKED_H
;prog.bas:25: NEXT
	movlw	15
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:26: K = 16
	movlw	16
	movwf	K
;prog.bas:27: SELECT CASE K + 3
	movlw	3
	addwf	K,W
	movwf	SYSSELECT2
	movlw	17
	subwf	SYSSELECT2, W
	sublw	2
	movlw	8
	btfsc	STATUS, C
	call	SysSelectTable2
	movwf	SECOND
	goto	SysSelectEnd2
SysSelectTable2		
	movlw	high SysSelectData2
	movwf	PCLATH
	movlw	17
	subwf	SYSSELECT2, W
	addlw	low SysSelectData2
	movwf	PCL
SysSelectData2		
	retlw	5
	retlw	6
	retlw	7
SysSelectEnd2		
;prog.bas:38: SELECT CASE K
	movlw	16
	subwf	K, W
	sublw	2
	btfss	STATUS, C
	goto	SysSelectEnd3
	call	SysSelectTable3
	movwf	ONLYHERE
	goto	SysSelectEnd3
SysSelectTable3		
	movlw	high SysSelectData3
	movwf	PCLATH
	movlw	16
	subwf	K, W
	addlw	low SysSelectData3
	movwf	PCL
SysSelectData3		
	retlw	4
	retlw	5
	retlw	6
SysSelectEnd3		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;counter_lib.h:8: SUB INITCOUNTERS
INITCOUNTERS		
;counter_lib.h:9: TICKS = STARTVALUE
	movlw	42
	movwf	TICKS
;counter_lib.h:10: LAPS = 0
	clrf	LAPS
	return	
		
;********************************************************************************

 END
