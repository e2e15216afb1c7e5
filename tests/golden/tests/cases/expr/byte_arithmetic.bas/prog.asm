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
ANDY	equ	13
C1	equ	14
C2	equ	15
C3	equ	16
C4	equ	17
C5	equ	18
C6	equ	19
C7	equ	20
C8	equ	21
M	equ	22
N	equ	23
Q	equ	24
SysIFTemp	equ	25
SysTemp1	equ	26
SysTemp2	equ	27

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
;prog.bas:15: DIR PORTB.0 OUT
	banksel	TRISB
	bcf	TRISB,0
;prog.bas:16: DIR PORTB.1 OUT
	bcf	TRISB,1
;prog.bas:17: DIR PORTB.2 OUT
	bcf	TRISB,2
;prog.bas:18: PORTB = 0
	banksel	PORTB
	clrf	PORTB
;prog.bas:19: A = 200
	movlw	200
	movwf	A
;prog.bas:20: Q = 100
	movlw	100
	movwf	Q
;prog.bas:21: C1 = A + Q
	movf	Q,W
	addwf	A,W
	movwf	C1
;prog.bas:22: C2 = Q - A
	movf	A,W
	subwf	Q,W
	movwf	C2
;prog.bas:23: C3 = A AND Q
	movf	A,W
	andwf	Q,W
	movwf	C3
;prog.bas:24: C4 = A OR Q
	movf	A,W
	iorwf	Q,W
	movwf	C4
;prog.bas:25: C5 = A XOR Q
	movf	A,W
	xorwf	Q,W
	movwf	C5
;prog.bas:26: C6 = NOT A
	comf	A,W
	movwf	C6
;prog.bas:27: C7 = (A + Q) AND 0xF0
	movf	Q,W
	addwf	A,W
	movwf	SysTemp1
	movlw	240
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	C7
;prog.bas:28: C8 = 0x0F + b'101' + 10
	movlw	30
	movwf	C8
;prog.bas:29: ANDY = 9
	movlw	9
	movwf	ANDY
;prog.bas:30: N = 0
	clrf	N
;prog.bas:31: IF A > Q THEN N = N + 1
	movf	A,W
	subwf	Q,W
	btfss	STATUS, C
	incf	N,F
;prog.bas:32: IF A < Q THEN N = N + 16
	movf	Q,W
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF2
	movlw	16
	addwf	N,F
ENDIF2		
;prog.bas:33: IF ANDY THEN N = N + 4
	movf	ANDY,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	4
	addwf	N,F
ENDIF3		
;prog.bas:34: M = 255
	movlw	255
	movwf	M
;prog.bas:35: IF NOT M THEN N = N + 32
	comf	M,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF4
	movlw	32
	addwf	N,F
ENDIF4		
;prog.bas:36: DO WHILE A > 195
SysDoLoop_S1		
	movlw	195
	movwf	SysIFTemp
	movf	A,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
;prog.bas:37: A = A - 1
	decf	A,F
;prog.bas:38: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:39: PORTB.0 = ANDY
	movf	ANDY,W
	btfsc	STATUS, Z
	bcf	PORTB,0
	btfss	STATUS, Z
	bsf	PORTB,0
;prog.bas:40: PORTB.2 = 1
	bsf	PORTB,2
;prog.bas:41: PORTB.1 = N - 5
	movlw	5
	subwf	N,W
	movwf	SysTemp1
	movf	SysTemp1,W
	btfsc	STATUS, Z
	bcf	PORTB,1
	btfss	STATUS, Z
	bsf	PORTB,1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
