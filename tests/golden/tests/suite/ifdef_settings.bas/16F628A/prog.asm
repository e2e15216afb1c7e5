;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _PWRTE_ON & _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
KEPTV	equ	32
KQ	equ	33
KW	equ	34
KW_H	equ	35
NQ	equ	36
NW	equ	37
OSCV	equ	38
SCRV	equ	39
SK	equ	40
SQ	equ	41
SSV	equ	42
SW	equ	43
SYSCALCTEMPA	equ	44
SYSCALCTEMPA_H	equ	45
SYSCALCTEMPB	equ	46
SYSCALCTEMPB_H	equ	47
SYSCALCTEMPX	equ	48
SYSCALCTEMPX_H	equ	49
SysDivLoop	equ	50
SysTemp1	equ	51
SysTemp1_H	equ	52
V1	equ	53
V2	equ	54
V3	equ	55
V4	equ	56
V5	equ	57
V6	equ	58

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
;prog.bas:43: OSCV = 0
	clrf	OSCV
;prog.bas:45: OSCV = 1
	movlw	1
	movwf	OSCV
;prog.bas:47: SCRV = 0
	clrf	SCRV
;prog.bas:51: SSV = 0
	clrf	SSV
;prog.bas:55: KEPTV = KEPT
	movlw	1
	movwf	KEPTV
;prog.bas:56: V1 = 1
	movlw	1
	movwf	V1
;prog.bas:57: V2 = 2
	movlw	2
	movwf	V2
;prog.bas:58: V3 = 3
	movlw	3
	movwf	V3
;prog.bas:59: V4 = 4
	movlw	4
	movwf	V4
;prog.bas:60: V5 = 5
	movlw	5
	movwf	V5
;prog.bas:61: V6 = 6
	movlw	6
	movwf	V6
;prog.bas:62: NW = 300
	movlw	44
	movwf	NW
;prog.bas:63: NQ = NW / 2
	movf	NW,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	NQ
;prog.bas:64: KW = 300
	movlw	1
	movwf	KW_H
	movlw	44
	movwf	KW
;prog.bas:65: KQ = KW / 2
	movf	KW,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	KW_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	KQ
;prog.bas:66: SETUP
	call	SETUP
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:67: SUB SETUP
SETUP		
;prog.bas:80: SK = SUBKEPT
	movlw	2
	movwf	SK
;prog.bas:84: SW = 300
	movlw	44
	movwf	SW
;prog.bas:85: SQ = SW / 2
	movf	SW,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	SQ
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
		
;math.h:98: SUB SysDivSub16
SYSDIVSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSDIV16STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,0
	btfss	STATUS,2
	goto	SYSDIV16FITS
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
	bsf	STATUS,0
SYSDIV16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	return	
		
;********************************************************************************

 END
