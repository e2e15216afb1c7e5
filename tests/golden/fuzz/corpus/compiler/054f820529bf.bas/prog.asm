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
I	equ	12
SysArrayTemp1	equ	13
SysArrayTemp2	equ	14
SysTemp1	equ	15
V	equ	16
V1	equ	17
X	equ	18
Y	equ	19
Z1	equ	20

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
;prog.bas:4: I = 3
	movlw	3
	movwf	I
;prog.bas:5: A(0) = 7
	movlw	7
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	50
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:6: A(I) = 9
	movlw	9
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	50
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:7: B(I) = 11
	movlw	11
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	59
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:8: X = A(3)
	movlw	53
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	X
;prog.bas:9: Y = A(0)
	movlw	50
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	Y
;prog.bas:10: B(1) = A(I)
	movlw	50
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp2,W
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	60
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:11: Z1 = B(1)
	movlw	60
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	Z1
;prog.bas:12: call PUTN A(), 5
	call	PUTN (A(), 5)
;prog.bas:13: call PUTN B(), 2
	call	PUTN (B(), 2)
;prog.bas:14: V1 = 10
	movlw	10
	movwf	V1
;prog.bas:15: call BUMP V1
	call	BUMP (V1)
;prog.bas:16: call BUMP 4
	call	BUMP (4)
BASPROGRAMEND		
	sleep	
;prog.bas:19: goto $
	goto	()
PUTN		
BUF(N)	=	N
	return	
BUMP		
;prog.bas:24: V = V+1
	incf	V,F
	return	
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
