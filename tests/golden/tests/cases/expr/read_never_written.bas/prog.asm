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
COPY	equ	32
K	equ	33
MINE	equ	34
OWN	equ	35
PROTB	equ	36
SysArrayTemp1	equ	37
TOTAL	equ	38
TOTAL_H	equ	39
X	equ	40
Y	equ	41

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
;prog.bas:16: DIR PORTB.1 OUT
	banksel	TRISB
	bcf	TRISB,1
;prog.bas:17: SET PORTB.1 ON
	banksel	PORTB
	bsf	PORTB,1
;prog.bas:18: TOTAL = 7
	clrf	TOTAL_H
	movlw	7
	movwf	TOTAL
;prog.bas:19: TOTAL_H = 1
	movlw	1
	movwf	TOTAL_H
;prog.bas:20: X = Y + 1
	movlw	1
	addwf	Y,W
	movwf	X
;prog.bas:21: SET PROTB.1 ON
	bsf	PROTB,1
;prog.bas:22: BUF(2) = 9
	movlw	9
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	77
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:23: COPY = BUF(2)
	movlw	77
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	COPY
;prog.bas:24: FOR K = 1 TO 3
	clrf	K
SysForLoop1		
	incf	K,F
;prog.bas:25: NEXT
	movlw	3
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop1
	movlw	5
	movwf	OWN
;prog.bas:28: MINE = OWN
	movf	OWN,W
	movwf	MINE
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
