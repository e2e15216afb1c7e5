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
FNR1	equ	32
FNR1_H	equ	33
SYSCALCTEMPA	equ	34
SYSCALCTEMPA_H	equ	35
SYSCALCTEMPB	equ	36
SYSCALCTEMPB_H	equ	37
SYSCALCTEMPX	equ	38
SYSCALCTEMPX_H	equ	39
SYSFNRESULT1	equ	40
SYSFNRESULT1_H	equ	41
SysIFTemp	equ	42
SysTemp1	equ	43
SysTemp1_H	equ	44
WV2	equ	45
WV2_H	equ	46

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
;prog.bas:10: WV2 = 12793
	movlw	49
	movwf	WV2_H
	movlw	249
	movwf	WV2
;prog.bas:11: IF FNR1 + FNR1 <= WV2 THEN
	call	FN_FNR1
	movf	FNR1,W
	movwf	SYSFNRESULT1
	movf	FNR1_H,W
	movwf	SYSFNRESULT1_H
	call	FN_FNR1
	bcf	STATUS, C
	movf	FNR1,W
	addwf	SYSFNRESULT1,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SYSFNRESULT1_H,W
	addwf	SysTemp1_H,F
	movf	FNR1_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA_H
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA
	movf	WV2,W
	movwf	SYSCALCTEMPB_H
	movf	WV2_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
;prog.bas:12: WV2 = 1
	clrf	WV2_H
	movlw	1
	movwf	WV2
;prog.bas:13: END IF
ENDIF1		
;prog.bas:14: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:16: FUNCTION FNR1
FN_FNR1		
;prog.bas:17: FNR1 = 65534
	movlw	255
	movwf	FNR1_H
	movlw	254
	movwf	FNR1
	return	
		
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

 END
