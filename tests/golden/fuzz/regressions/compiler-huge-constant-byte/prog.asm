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
A	equ	12
B?	equ	13
D	equ	14
Q	equ	15
SUM	equ	16
SYSCALCTEMPA	equ	17
SYSCALCTEMPA_H	equ	18
SYSCALCTEMPB	equ	19
SYSCALCTEMPB_H	equ	20
SYSCALCTEMPX	equ	21
SYSCALCTEMPX_H	equ	22
SysIFTemp	equ	23
SysTemp1	equ	24
SysTemp2	equ	25
SysTemp3	equ	26
V	equ	27
X	equ	28
X_H	equ	29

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
;prog.bas:2: IF A = 1 THEN
	movlw	1
	subwf	A,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:3: B = 2
	movlw	2
	movwf	B?
C		1 THEN
EÉND	IF	
;prog.bas:6: IF A ~ 1 AN0x00FF
	clrf	SysIFTemp
	movf	SysIFTemp,F
	btfsc	STATUS, Z
	goto	ENDIF2
;prog.bas:7: SUM =  > 10DIM X ASOW RD
;SUM =  > 10DIM X ASOW RD
A	100	
;prog.bas:11: D =SUM + 1
	movlw	1
	addwf	SUM,W
	movwf	D
D\	=	0N0100
;prog.bas:13: D = D - 1
	decf	D,F
;prog.bas:14: V = 1000
	movlw	232
	movwf	V
;prog.bas:15: Q = 0x1= A }X = A { B
	movlw	1
	movwf	SYSCALCTEMPA
	movf	A,W
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA_H
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movf	X,W
	movwf	SYSCALCTEMPB_H
	movf	X_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp2,W
	movwf	SYSCALCTEMPA
	movf	A,W
	movwf	SYSCALCTEMPB
	movf	SysTemp2,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp3
	movf	SysTemp3,W
	movwf	SYSCALCTEMPA_H
	movf	SysTemp3,W
	movwf	SYSCALCTEMPA
	movf	B?,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	Q
;prog.bas:16: X = A { B
	movf	A,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movf	B?,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	X
	movwf	X_H
;prog.bas:17: X= 3
	clrf	X_H
	movlw	3
	movwf	X
100		
;prog.bas:19: D =SUM + 1
	movlw	1
	addwf	SUM,W
	movwf	D
;prog.bas:20: D =â0x0100
	clrf	D
;prog.bas:21: D = D - 1
	decf	D,F
;prog.bas:22: V = 1000
	movlw	232
	movwf	V
;prog.bas:23: Q == Ax1  0}X RTB.1ÊIN
;Q == AX1  0}X RTB.1ÊIN
;prog.bas:24: DIR PORTA.2 OUT
	banksel	TRISA
	bcf	TRISA,2
SET	POC~	0X00FF
;prog.bas:26: SUM =  > 10DIM X ASOW RD
;SUM =  > 10DIM X ASOW RD
A	100	
;prog.bas:30: D =SUM + 1
	movlw	1
	banksel	SUM
	addwf	SUM,W
	movwf	D
D\	=	0N0100
;prog.bas:32: D = D - 1
	decf	D,F
;prog.bas:33: V = 1000
	movlw	232
	movwf	V
;prog.bas:34: Q = 0x1aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa= A }X = A { B
	clrf	SYSCALCTEMPA
	movf	A,W
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA_H
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movf	X,W
	movwf	SYSCALCTEMPB_H
	movf	X_H,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPMOREOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp2,W
	movwf	SYSCALCTEMPA
	movf	A,W
	movwf	SYSCALCTEMPB
	movf	SysTemp2,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysTemp3
	movf	SysTemp3,W
	movwf	SYSCALCTEMPA_H
	movf	SysTemp3,W
	movwf	SYSCALCTEMPA
	movf	B?,W
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPLESSOREQUAL16
	movf	SYSCALCTEMPX,W
	movwf	Q
;prog.bas:35: X = A {SCRIP^
	clrf	X
	clrf	X_H
;prog.bas:36: X = 5
	clrf	X_H
	movlw	5
	movwf	X
&&&DSCRIPT		
;prog.bas:41: B = 41  0}X RTB.1ÊIN
;B = 41  0}X RTB.1ÊIN
;prog.bas:42: DIR PORTA.2 OUT
	banksel	TRISA
	bcf	TRISA,2
1	AN0X0	CALL FN_B
;prog.bas:44: movf A, WRTX = A < ÉB
	banksel	A
	movf	A, WRTX = A < ÉB
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;compare.h:78: SUB SysCompEqual16
SYSCOMPEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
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

 END
