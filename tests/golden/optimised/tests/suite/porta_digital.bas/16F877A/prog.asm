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
BIT2	equ	32
I	equ	33
READBACK	equ	34

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1

;********************************************************************************

;Start of the main program
;prog.bas:16: ADCON1 = 6
	movwf	ADCON1
;prog.bas:22: DIR PORTA B'11110000'
	movlw	B'11110000'
	movwf	TRISA
;prog.bas:23: PORTA = 0
	bcf	STATUS,RP0
	clrf	PORTA
;prog.bas:24: SET PORTA.0 ON
	bsf	PORTA,0
;prog.bas:25: SET PORTA.2 ON
	bsf	PORTA,2
;prog.bas:26: READBACK = PORTA AND 0x0F
	movlw	15
	andwf	PORTA,W
	movwf	READBACK
;prog.bas:27: BIT2 = 0
	clrf	BIT2
;prog.bas:28: IF PORTA.2 = 1 THEN BIT2 = 1
	btfss	PORTA,2
	goto	ENDIF1
	movlw	1
	movwf	BIT2
ENDIF1		
;prog.bas:30: DIR PORTD 0
	bsf	STATUS,RP0
	clrf	TRISD
;prog.bas:31: PORTD = 0
	bcf	STATUS,RP0
	clrf	PORTD
;prog.bas:32: FOR I = 1 TO 10
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:33: PORTD = PORTD + 1
	incf	PORTD,F
;prog.bas:34: NEXT
	movlw	10
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
