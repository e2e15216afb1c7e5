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
N	equ	12
SYSARRAYTEMP1	equ	13
SYSBUFHANDLER	equ	14
SYSTHANDLER	equ	15
X	equ	16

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
	movlw	82
	movwf	SYSBUFHANDLER
	bcf	SYSBUFHANDLER_H,0
;prog.bas:5: N = 4
	movlw	4
	movwf	N
;prog.bas:6: call FILL
	call	FILL?
;prog.bas:7: SYSTEMPARRAY()=%STRING1%
;SYSTEMPARRAY()=%STRING1%
	movlw	91
	movwf	SYSTHANDLER
	bcf	SYSTHANDLER_H,0
	call	SHOWTEXT
BASPROGRAMEND		
;prog.bas:13: FILL
FILL?		
;prog.bas:14: SysArrayTemp1 = 0
	clrf	SYSARRAYTEMP1
;prog.bas:15: FSR = SysBUFHandler+N
	movf	N,W
	addwf	SYSBUFHANDLER,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SYSBUFHANDLER_H,0
	bsf	STATUS, IRP
;prog.bas:19: INDF = SysArrayTemp1
	movf	SYSARRAYTEMP1,W
	movwf	INDF
	return	
SHOWTEXT		
;prog.bas:22: FSR = SysTHandler+0
	movlw	0
	addwf	SYSTHANDLER,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SYSTHANDLER_H,0
	bsf	STATUS, IRP
;prog.bas:26: SysArrayTemp1 = INDF
	movf	INDF,W
	movwf	SYSARRAYTEMP1
;prog.bas:27: X = SysArrayTemp1
	movf	SYSARRAYTEMP1,W
	movwf	X
	return	
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
