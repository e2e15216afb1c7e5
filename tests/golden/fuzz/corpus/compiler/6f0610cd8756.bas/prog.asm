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
J	equ	13
K	equ	14
SYSARRAYTEMP1	equ	15
SYSARRAYTEMP2	equ	16
SYSARRAYTEMP3	equ	17
SysTemp1	equ	18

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
;prog.bas:2: FSR = 101+J
	movlw	101
	movwf	SysTemp1
	movf	J,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
;prog.bas:4: SysArrayTemp2 = INDF
	movf	INDF,W
	movwf	SYSARRAYTEMP2
;prog.bas:5: FSR = 101+K
	movlw	101
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
;prog.bas:7: SysArrayTemp3 = INDF
	movf	INDF,W
	movwf	SYSARRAYTEMP3
;prog.bas:8: SysArrayTemp1 = SysArrayTemp2 + SysArrayTemp3
	movf	SYSARRAYTEMP3,W
	addwf	SYSARRAYTEMP2,W
	movwf	SYSARRAYTEMP1
	bcf	STATUS, IRP
;prog.bas:10: FSR = 101+I
	movlw	101
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
;prog.bas:11: INDF = SysArrayTemp1
	movf	SYSARRAYTEMP1,W
	movwf	INDF
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
