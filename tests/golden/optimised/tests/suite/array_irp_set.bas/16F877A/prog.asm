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
FIRST	equ	32
I	equ	33
SUM	equ	34
SysArrayTemp1	equ	35
SysArrayTemp2	equ	36
THIRD	equ	38

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:9: T(0) = 10
	bcf	STATUS, IRP
	movlw	236
	movwf	FSR
	movlw	10
	movwf	INDF
;prog.bas:10: T(1) = 20
	bcf	STATUS, IRP
	incf	FSR,F
	movlw	20
	movwf	INDF
	bsf	STATUS, IRP
;prog.bas:12: T(2) = 30
	bcf	STATUS, IRP
	incf	FSR,F
	movlw	30
	movwf	INDF
	bsf	STATUS, IRP
;prog.bas:14: FIRST = T(0)
	movlw	236
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	FIRST
;prog.bas:15: I = 1
	movlw	1
	movwf	I
	bsf	STATUS, IRP
;prog.bas:17: THIRD = T(I + 1)
	movf	I,W
	addlw	237
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	THIRD
;prog.bas:18: SUM = T(I - 1) + T(I) + T(2)
	movlw	254
	addwf	FSR,F
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	I,W
	addlw	236
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movlw	238
	movwf	FSR
	bcf	STATUS, IRP
	movf	SysArrayTemp2,W
	addwf	SysArrayTemp1,W
	addwf	INDF,W
	movwf	SUM
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
