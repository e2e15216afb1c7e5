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
SysTemp2	equ	16
V	equ	17
V1	equ	18
X	equ	19
Y	equ	20
Z1	equ	21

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
	movlw	50
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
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
	movlw	53
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	X
	movlw	50
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	Y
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
	movlw	60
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
