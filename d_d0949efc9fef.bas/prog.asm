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
SysTemp2	equ	0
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
	movlw	3
	movwf	I
	movlw	7
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	clrf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	9
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	clrf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	11
	movwf	SysArrayTemp1
	bcf	STATUS, IRP
	clrf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
	movlw	3
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	X
	clrf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	Y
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
	movlw	1
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	Z1
	call	PUTN (A(), 5)
	call	PUTN (B(), 2)
	movlw	10
	movwf	V1
	call	BUMP (V1)
	call	BUMP (4)
BASPROGRAMEND		
	sleep	
	goto	()
PUTN		
BUF(N)	=	N
	return	
BUMP		
	incf	V,F
	return	
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
