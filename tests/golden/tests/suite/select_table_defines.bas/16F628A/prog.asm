;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
K	equ	32
LAPS	equ	33
ONLYHERE	equ	34
PICKED	equ	35
PICKED_H	equ	36
SECOND	equ	37
SYSCALCTEMPA	equ	38
SYSCALCTEMPA_H	equ	39
SYSCALCTEMPB	equ	40
SYSCALCTEMPB_H	equ	41
SYSCALCTEMPX	equ	42
SYSCALCTEMPX_H	equ	43
SYSDIVLOOP	equ	44
SysIFTemp	equ	45
SYSSELECT2	equ	46
SysTemp1	equ	47
SysTemp1_H	equ	48
SysTemp2	equ	49
SysTemp2_H	equ	50
TICKS	equ	51
V	equ	52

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
	movwf	CMCON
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
;prog.bas:15: CASE COUNTSTEP
	movlw	3
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:16: V = COUNTLIMIT
	movlw	12
	movwf	V
;prog.bas:17: CASE 4, 5
	goto	SysSelectEnd1
ENDIF1		
	movlw	4
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	movlw	5
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysCase1_1
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:18: V = 1
	movlw	1
	movwf	V
;prog.bas:19: CASE 6 TO 8
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	6
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF4
	movlw	8
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase1_2
ENDIF4		
	goto	SysCase1_2Next
SysCase1_2		
;prog.bas:20: V = 2
	movlw	2
	movwf	V
;prog.bas:21: CASE ELSE
	goto	SysSelectEnd1
SysCase1_2Next		
;prog.bas:22: V = 3
	movlw	3
	movwf	V
;prog.bas:23: END SELECT
SysSelectEnd1		
;prog.bas:24: PICKED = PICKED * 2 + V
	movf	PICKED,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	PICKED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movf	V,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrf	SysTemp2_H
	btfsc	STATUS,C
	incf	SysTemp2_H,F
	movf	SysTemp1_H,W
	addwf	SysTemp2_H,F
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
;prog.bas:28: CASE 17
	movlw	17
	subwf	SYSSELECT2,W
	btfss	STATUS, Z
	goto	ENDIF6
;prog.bas:29: SECOND = 5
	movlw	5
	movwf	SECOND
;prog.bas:30: CASE 18
	goto	SysSelectEnd2
ENDIF6		
	movlw	18
	subwf	SYSSELECT2,W
	btfss	STATUS, Z
	goto	ENDIF7
;prog.bas:31: SECOND = 6
	movlw	6
	movwf	SECOND
;prog.bas:32: CASE 19
	goto	SysSelectEnd2
ENDIF7		
	movlw	19
	subwf	SYSSELECT2,W
	btfss	STATUS, Z
	goto	ENDIF8
;prog.bas:33: SECOND = 7
	movlw	7
	movwf	SECOND
;prog.bas:34: CASE ELSE
	goto	SysSelectEnd2
ENDIF8		
;prog.bas:35: SECOND = 8
	movlw	8
	movwf	SECOND
;prog.bas:36: END SELECT
SysSelectEnd2		
;prog.bas:39: CASE 16
	movlw	16
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF9
;prog.bas:40: ONLYHERE = 4
	movlw	4
	movwf	ONLYHERE
;prog.bas:41: CASE 17
	goto	SysSelectEnd3
ENDIF9		
	movlw	17
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF10
;prog.bas:42: ONLYHERE = 5
	movlw	5
	movwf	ONLYHERE
;prog.bas:43: CASE 18
	goto	SysSelectEnd3
ENDIF10		
	movlw	18
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF11
;prog.bas:44: ONLYHERE = 6
	movlw	6
	movwf	ONLYHERE
;prog.bas:45: END SELECT
ENDIF11		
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
		
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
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
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16STEP
	return	
		
;********************************************************************************

 END
