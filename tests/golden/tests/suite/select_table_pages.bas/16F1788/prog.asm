;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
ACROSS	equ	32
ACROSS_H	equ	33
CODE?	equ	34
CROSSES	equ	35
FAR	equ	36
FAR_H	equ	37
K	equ	38
L	equ	39
NEAR	equ	40
NEAR_H	equ	41
PICK	equ	42
R	equ	43
SYSCALCTEMPA	equ	44
SYSCALCTEMPA_H	equ	45
SYSCALCTEMPB	equ	46
SYSCALCTEMPB_H	equ	47
SYSCALCTEMPX	equ	48
SYSCALCTEMPX_H	equ	49
SYSDIVLOOP	equ	50
SysIFTemp	equ	51
SysTemp1	equ	52
SysTemp1_H	equ	53
SysTemp2	equ	54
SysTemp2_H	equ	55
TABLEHIGH	equ	56
TABLELOW	equ	57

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
;prog.bas:29: NEAR = 0: FAR = 0: ACROSS = 0
	clrf	NEAR_H
	clrf	NEAR
	clrf	FAR_H
	clrf	FAR
	clrf	ACROSS_H
	clrf	ACROSS
;prog.bas:30: K = 0
	clrf	K
;prog.bas:31: DO
SysDoLoop_S1		
;prog.bas:33: CASE 0
	movlw	0
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:34: R = 5
	movlw	5
	movwf	R
;prog.bas:35: CASE 1
	goto	SysSelectEnd1
ENDIF1		
	movlw	1
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:36: R = 6
	movlw	6
	movwf	R
;prog.bas:37: CASE 2 TO 4
	goto	SysSelectEnd1
ENDIF2		
	movlw	2
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF3
	movlw	4
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase1_1
ENDIF3		
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:38: R = 7
	movlw	7
	movwf	R
;prog.bas:39: CASE ELSE
	goto	SysSelectEnd1
SysCase1_1Next		
;prog.bas:40: R = 8
	movlw	8
	movwf	R
;prog.bas:41: END SELECT
SysSelectEnd1		
;prog.bas:42: NEAR = NEAR * 3 + R
	movf	NEAR,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	NEAR_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	movlp	8
	call	SYSMULTSUB16ENH
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	R,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	NEAR
	movf	SysTemp2_H,W
	movwf	NEAR_H
;prog.bas:43: FAR = FAR * 3 + PICK(K)
	movf	K,W
	movwf	CODE?
	call	FN_PICK
	movf	FAR,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	FAR_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16ENH
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	PICK,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	FAR
	movf	SysTemp2_H,W
	movwf	FAR_H
;prog.bas:44: K = K + 1
	incf	K,F
;prog.bas:45: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	movlp	0
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
	nop	
;prog.bas:1894: K = 0
	clrf	K
;prog.bas:1895: DO
SysDoLoop_S2		
;prog.bas:1897: CASE 0 TO 9
	movlw	0
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF4
	movlw	9
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_1
ENDIF4		
	goto	SysCase2_1Next
SysCase2_1		
;prog.bas:1898: L = 1
	movlw	1
	movwf	L
;prog.bas:1899: CASE 10 TO 19
	movlp	8
	goto	SysSelectEnd2
SysCase2_1Next		
	movlw	10
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF5
	movlw	19
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_2
ENDIF5		
	goto	SysCase2_2Next
SysCase2_2		
;prog.bas:1900: L = 8
	movlw	8
	movwf	L
;prog.bas:1901: CASE 20 TO 29
	movlp	8
	goto	SysSelectEnd2
SysCase2_2Next		
	movlw	20
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF6
	movlw	29
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_3
ENDIF6		
	goto	SysCase2_3Next
SysCase2_3		
;prog.bas:1902: L = 15
	movlw	15
	movwf	L
;prog.bas:1903: CASE 30 TO 39
	movlp	8
	goto	SysSelectEnd2
SysCase2_3Next		
	movlw	30
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF7
	movlw	39
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_4
ENDIF7		
	goto	SysCase2_4Next
SysCase2_4		
;prog.bas:1904: L = 22
	movlw	22
	movwf	L
;prog.bas:1905: CASE 40 TO 49
	movlp	8
	goto	SysSelectEnd2
SysCase2_4Next		
	movlw	40
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF8
	movlw	49
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_5
ENDIF8		
	goto	SysCase2_5Next
SysCase2_5		
;prog.bas:1906: L = 29
	movlw	29
	movwf	L
;prog.bas:1907: CASE 50 TO 59
	movlp	8
	goto	SysSelectEnd2
SysCase2_5Next		
	movlw	50
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF9
	movlw	59
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_6
ENDIF9		
	goto	SysCase2_6Next
SysCase2_6		
;prog.bas:1908: L = 36
	movlw	36
	movwf	L
;prog.bas:1909: CASE 60 TO 69
	movlp	8
	goto	SysSelectEnd2
SysCase2_6Next		
	movlw	60
	subwf	K,W
	movlp	8
	btfss	STATUS, C
	goto	ENDIF10
	movlw	69
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_7
ENDIF10		
	goto	SysCase2_7Next
SysCase2_7		
;prog.bas:1910: L = 43
	movlw	43
	movwf	L
;prog.bas:1911: CASE 70 TO 79
	goto	SysSelectEnd2
SysCase2_7Next		
	movlw	70
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF11
	movlw	79
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_8
ENDIF11		
	goto	SysCase2_8Next
SysCase2_8		
;prog.bas:1912: L = 50
	movlw	50
	movwf	L
;prog.bas:1913: CASE 80 TO 89
	goto	SysSelectEnd2
SysCase2_8Next		
	movlw	80
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF12
	movlw	89
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_9
ENDIF12		
	goto	SysCase2_9Next
SysCase2_9		
;prog.bas:1914: L = 57
	movlw	57
	movwf	L
;prog.bas:1915: CASE 90 TO 99
	goto	SysSelectEnd2
SysCase2_9Next		
	movlw	90
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF13
	movlw	99
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_10
ENDIF13		
	goto	SysCase2_10Next
SysCase2_10		
;prog.bas:1916: L = 64
	movlw	64
	movwf	L
;prog.bas:1917: CASE 100 TO 109
	goto	SysSelectEnd2
SysCase2_10Next		
	movlw	100
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF14
	movlw	109
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_11
ENDIF14		
	goto	SysCase2_11Next
SysCase2_11		
;prog.bas:1918: L = 71
	movlw	71
	movwf	L
;prog.bas:1919: CASE 110 TO 119
	goto	SysSelectEnd2
SysCase2_11Next		
	movlw	110
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF15
	movlw	119
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_12
ENDIF15		
	goto	SysCase2_12Next
SysCase2_12		
;prog.bas:1920: L = 78
	movlw	78
	movwf	L
;prog.bas:1921: CASE 120 TO 127
	goto	SysSelectEnd2
SysCase2_12Next		
	movlw	120
	subwf	K,W
	btfss	STATUS, C
	goto	ENDIF16
	movlw	127
	movwf	SysIFTemp
	movf	K,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_13
ENDIF16		
	goto	SysCase2_13Next
SysCase2_13		
;prog.bas:1922: L = 85
	movlw	85
	movwf	L
;prog.bas:1923: CASE ELSE
	goto	SysSelectEnd2
SysCase2_13Next		
;prog.bas:1924: L = 200
	movlw	200
	movwf	L
;prog.bas:1925: END SELECT
SysSelectEnd2		
;prog.bas:1926: ACROSS = ACROSS * 3 + L
	movf	ACROSS,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	ACROSS_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16ENH
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	L,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	clrw	
	addwfc	SysTemp1_H,W
	movwf	SysTemp2_H
	movf	SysTemp2,W
	movwf	ACROSS
	movf	SysTemp2_H,W
	movwf	ACROSS_H
;prog.bas:1927: K = K + 1
	incf	K,F
;prog.bas:1928: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	movlp	0
	btfss	STATUS, Z
	goto	SysDoLoop_S2
	movlp	8
SysDoLoop_E2		
;prog.bas:1929: TABLEHIGH = 0
	clrf	TABLEHIGH
;prog.bas:1930: TABLELOW = 0
	clrf	TABLELOW
	movlw	HIGH SYSSELECTDATA2
	movwf	TABLEHIGH
	movlw	LOW SYSSELECTDATA2
	movwf	TABLELOW
;prog.bas:1936: TABLEHIGH = TABLEHIGH AND 127
	movlw	127
	movwf	SysTemp1
	movf	TABLEHIGH,W
	andwf	SysTemp1,W
	movwf	TABLEHIGH
;prog.bas:1937: CROSSES = 0
	clrf	CROSSES
;prog.bas:1938: IF TABLEHIGH = 7 THEN
	movlw	7
	subwf	TABLEHIGH,W
	btfss	STATUS, Z
	goto	ENDIF17
;prog.bas:1939: IF TABLELOW > 128 THEN CROSSES = 1
	movlw	128
	movwf	SysIFTemp
	movf	TABLELOW,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF36
	movlw	1
	movwf	CROSSES
ENDIF36		
;prog.bas:1940: END IF
ENDIF17		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:16: FUNCTION PICK(CODE)
FN_PICK		
;prog.bas:18: CASE 20 TO 24
	movlw	20
	subwf	CODE?,W
	btfss	STATUS, C
	goto	ENDIF18
	movlw	24
	movwf	SysIFTemp
	movf	CODE?,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase3_1
ENDIF18		
	goto	SysCase3_1Next
SysCase3_1		
;prog.bas:19: PICK = 11
	movlw	11
	movwf	PICK
;prog.bas:20: CASE 25, 27
	goto	SysSelectEnd3
SysCase3_1Next		
	movlw	25
	subwf	CODE?,W
	btfsc	STATUS, Z
	goto	SysCase3_2
	movlw	27
	subwf	CODE?,W
	btfsc	STATUS, Z
	goto	SysCase3_2
	goto	SysCase3_2Next
SysCase3_2		
;prog.bas:21: PICK = 12
	movlw	12
	movwf	PICK
;prog.bas:22: CASE 26
	goto	SysSelectEnd3
SysCase3_2Next		
	movlw	26
	subwf	CODE?,W
	btfss	STATUS, Z
	goto	ENDIF21
;prog.bas:23: PICK = 13
	movlw	13
	movwf	PICK
;prog.bas:24: CASE ELSE
	goto	SysSelectEnd3
ENDIF21		
;prog.bas:25: PICK = 14
	movlw	14
	movwf	PICK
;prog.bas:26: END SELECT
SysSelectEnd3		
	return	
		
;********************************************************************************
		
;math.h:163: SUB SysMultSub16Enh
SYSMULTSUB16ENH		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
SYSMULT16ENHSTEP		
	lslf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	lslf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
	btfss	STATUS,0
	goto	SYSMULT16ENHCOUNT
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPA_H,0
	addwfc	SYSCALCTEMPX_H,1
SYSMULT16ENHCOUNT		
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16ENHSTEP
	return	
		
;********************************************************************************

 END
