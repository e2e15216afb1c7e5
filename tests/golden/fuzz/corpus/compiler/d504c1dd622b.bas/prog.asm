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
INDF	equ	0
N	equ	0
SYSARRAYTEMP1	equ	0
SYSBUFHANDLER	equ	0
SYSTHANDLER	equ	0
X	equ	0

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
;prog.bas:4: N = 4
	movlw	4
	movwf	N
;prog.bas:5: call FILL
	call	FILL?
;prog.bas:6: SYSTEMPARRAY()=%STRING1%
;SYSTEMPARRAY()=%STRING1%
	movlw	91
	movwf	SYSTHANDLER
	bcf	SYSTHANDLER_H,0
	call	SHOWTEXT
BASPROGRAMEND		
;prog.bas:12: FILL
FILL?		
;prog.bas:13: SysArrayTemp1 = 0
	clrf	SYSARRAYTEMP1
;prog.bas:14: FSR = SysBUFHandler+N
	movf	N,W
	addwf	SYSBUFHANDLER,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SYSBUFHANDLER_H,0
	bsf	STATUS, IRP
;prog.bas:18: INDF = SysArrayTemp1
	movf	SYSARRAYTEMP1,W
	movwf	INDF
	return	
SHOWTEXT		
;prog.bas:21: FSR = SysTHandler+0
	movlw	0
	addwf	SYSTHANDLER,W
	movwf	FSR
	bcf	STATUS, IRP
	btfsc	SYSTHANDLER_H,0
	bsf	STATUS, IRP
;prog.bas:25: SysArrayTemp1 = INDF
	movf	INDF,W
	movwf	SYSARRAYTEMP1
;prog.bas:26: X = SysArrayTemp1
	movf	SYSARRAYTEMP1,W
	movwf	X
	return	
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
