;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=, r=DEC
#include <P.inc>
 __CONFIG _HS_OSC

;********************************************************************************

;Set aside memory locations for variables
FSR	equ	0
I	equ	0
INDF	equ	0
SysArrayTemp1	equ	0
SysArrayTemp2	equ	0
SysTemp1	equ	0
V	equ	0
V1	equ	0
X	equ	0
Y	equ	0
Z1	equ	0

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
;prog.bas:3: I = 3
	movlw	3
	movwf	I
;prog.bas:4: A(0) = 7
	movlw	7
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	clrf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:5: A(I) = 9
	movlw	9
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	clrf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:6: B(I) = 11
	movlw	11
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	clrf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:7: X = A(3)
	movlw	3
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	X
;prog.bas:8: Y = A(0)
	clrf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	Y
;prog.bas:9: B(1) = A(I)
	clrf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp2,W
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	movlw	1
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:10: Z1 = B(1)
	movlw	1
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	Z1
;prog.bas:11: call PUTN A(), 5
	call	PUTN (A(), 5)
;prog.bas:12: call PUTN B(), 2
	call	PUTN (B(), 2)
;prog.bas:13: V1 = 10
	movlw	10
	movwf	V1
;prog.bas:14: call BUMP V1
	call	BUMP (V1)
;prog.bas:15: call BUMP 4
	call	BUMP (4)
BASPROGRAMEND		
	sleep	
;prog.bas:18: goto $
	goto	()
PUTN		
BUF(N)	=	N
	return	
BUMP		
;prog.bas:23: V = V+1
	incf	V,F
	return	
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
