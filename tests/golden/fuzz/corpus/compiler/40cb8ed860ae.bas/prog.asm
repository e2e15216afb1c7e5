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
J	equ	0
K	equ	0
SYSARRAYTEMP1	equ	0
SYSARRAYTEMP2	equ	0
SYSARRAYTEMP3	equ	0
SysTemp1	equ	0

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
;prog.bas:1: FSR = 101+J
	movlw	101
	movwf	SysTemp1
	movf	J,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
;prog.bas:3: SysArrayTemp2 = INDF
	movf	INDF,W
	movwf	SYSARRAYTEMP2
;prog.bas:4: FSR = 101+K
	movlw	101
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
;prog.bas:6: SysArrayTemp3 = INDF
	movf	INDF,W
	movwf	SYSARRAYTEMP3
;prog.bas:7: SysArrayTemp1 = SysArrayTemp2 + SysArrayTemp3
	movf	SYSARRAYTEMP3,W
	addwf	SYSARRAYTEMP2,W
	movwf	SYSARRAYTEMP1
	bcf	STATUS, IRP
;prog.bas:9: FSR = 101+I
	movlw	101
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
;prog.bas:10: INDF = SysArrayTemp1
	movf	SYSARRAYTEMP1,W
	movwf	INDF
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
