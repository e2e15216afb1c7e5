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
BV1	equ	32
R	equ	33
SYSCALCTEMPA	equ	34
SYSCALCTEMPA_H	equ	35
SYSCALCTEMPB	equ	36
SYSCALCTEMPB_H	equ	37
SYSCALCTEMPX	equ	38
SYSCALCTEMPX_H	equ	39
SysDivLoop	equ	40
SysIFTemp	equ	41
SYSSELECT1	equ	42
SYSSELECT1_H	equ	43
SYSSELECT2	equ	44
SysTemp1	equ	45
SysTemp1_H	equ	46
SysTemp2	equ	47
WQ	equ	48
WQ_H	equ	49
X	equ	50
Y	equ	51
ZQ	equ	52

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

;********************************************************************************

;Start of the main program
;prog.bas:12: BV1 = 1
	movlw	1
	movwf	BV1
;prog.bas:13: X = 0
	clrf	X
;prog.bas:14: SELECT CASE 1 OR 2919
	movlw	103
	movwf	SysTemp1
	movlw	1
	iorwf	SysTemp1,W
	movwf	SYSSELECT1
	movlw	11
	movwf	SysTemp1_H
	movlw	0
	iorwf	SysTemp1_H,W
	movwf	SYSSELECT1_H
;prog.bas:15: CASE 1430 TO 3421
	movf	SYSSELECT1,W
	movwf	SYSCALCTEMPA_H
	movf	SYSSELECT1_H,W
	movwf	SYSCALCTEMPA
	movlw	150
	movwf	SYSCALCTEMPB_H
	movlw	5
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
	movf	SYSSELECT1,W
	movwf	SYSCALCTEMPA_H
	movf	SYSSELECT1_H,W
	movwf	SYSCALCTEMPA
	movlw	93
	movwf	SYSCALCTEMPB_H
	movlw	13
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysCase1_1
ENDIF1		
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:16: X = 1
	movlw	1
	movwf	X
;prog.bas:17: CASE ELSE
	goto	SysSelectEnd1
SysCase1_1Next		
;prog.bas:18: X = 2
	movlw	2
	movwf	X
;prog.bas:19: END SELECT
SysSelectEnd1		
;prog.bas:20: Y = 0
	clrf	Y
;prog.bas:21: SELECT CASE 1 XOR b'00010001'
	movlw	17
	movwf	SysTemp1
	movlw	1
	xorwf	SysTemp1,W
	movwf	SYSSELECT2
;prog.bas:22: CASE 0x10
	movlw	0X10
	subwf	SYSSELECT2,W
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:23: Y = 1
	movlw	1
	movwf	Y
;prog.bas:24: CASE 0x17
	goto	SysSelectEnd2
ENDIF2		
	movlw	0X17
	subwf	SYSSELECT2,W
	btfss	STATUS, Z
	goto	ENDIF3
;prog.bas:25: Y = 2
	movlw	2
	movwf	Y
;prog.bas:26: END SELECT
ENDIF3		
SysSelectEnd2		
;prog.bas:27: ZQ = 1 MOD BV1 >> -11
	movlw	1
	movwf	SYSCALCTEMPA
	movf	BV1,W
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	clrf	SysTemp2
	movf	SysTemp2,W
	movwf	ZQ
;prog.bas:28: R = (BV1 + 3) << 8
	movlw	3
	addwf	BV1,W
	movwf	SysTemp1
	clrf	SysTemp2
	movf	SysTemp2,W
	movwf	R
;prog.bas:29: WQ = (BV1 + 300) >> 16
	bcf	STATUS, C
	movlw	44
	addwf	BV1,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	clrf	WQ
	clrf	WQ_H
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:136: SUB SysCompLessOrEqual16
SYSCOMPLESSOREQUAL16		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	btfss	STATUS,2
	goto	SYSCOMPLE16DONE
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPLE16DONE		
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:151: SUB SysCompMoreOrEqual16
SYSCOMPMOREOREQUAL16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	btfss	STATUS,2
	goto	SYSCOMPGE16DONE
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPGE16DONE		
	movlw	0
	btfsc	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;math.h:77: SUB SysDivSub
SYSDIVSUB		
	clrf	SYSCALCTEMPX
	movlw	8
	movwf	SysDivLoop
SYSDIV8STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
	btfsc	STATUS,0
	movwf	SYSCALCTEMPX
	decfsz	SysDivLoop,1
	goto	SYSDIV8STEP
	rlf	SYSCALCTEMPA,1
	return	
		
;********************************************************************************

 END
