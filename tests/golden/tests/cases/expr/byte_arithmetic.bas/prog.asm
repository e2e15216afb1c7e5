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
SysTemp3	equ	28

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
	banksel	TRISB
	bcf	TRISB,0
	bcf	TRISB,1
	bcf	TRISB,2
	banksel	PORTB
	clrf	PORTB
	movlw	200
	movwf	A
	movlw	100
	movwf	Q
	movf	Q,W
	addwf	A,W
	movwf	C1
	movf	A,W
	subwf	Q,W
	movwf	C2
	movf	A,W
	andwf	Q,W
	movwf	C3
	movf	A,W
	iorwf	Q,W
	movwf	C4
	movf	A,W
	xorwf	Q,W
	movwf	C5
	comf	A,W
	movwf	C6
	movf	Q,W
	addwf	A,W
	movwf	SysTemp1
	movlw	240
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	C7
	movlw	30
	movwf	C8
	movlw	9
	movwf	ANDY
	clrf	N
	movf	A,W
	subwf	Q,W
	btfss	STATUS, C
	incf	N,F
	movf	Q,W
	subwf	A,W
	btfsc	STATUS, C
	goto	ENDIF2
	movlw	16
	addwf	N,F
ENDIF2		
	movf	ANDY,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	4
	addwf	N,F
ENDIF3		
	movlw	255
	movwf	M
	comf	M,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF4
	movlw	32
	addwf	N,F
ENDIF4		
SysDoLoop_S1		
	movlw	195
	movwf	SysIFTemp
	movf	A,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
	decf	A,F
	goto	SysDoLoop_S1
SysDoLoop_E1		
	movf	ANDY,W
	btfsc	STATUS, Z
	bcf	PORTB,0
	btfss	STATUS, Z
	bsf	PORTB,0
	bsf	PORTB,2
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
