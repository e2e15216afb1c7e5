;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <P16F84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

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
	bcf	STATUS, IRP
	movlw	45
	movwf	FSR
	clrf	STRINGPOINTER
SYSREADSTRING1		
	call	STRINGLOOKUP1
	movwf	INDF
	incf	STRINGPOINTER, F
	incf	FSR, F
	movf	STRINGPOINTER, W
	sublw	6
	btfss	STATUS, Z
	goto	SYSREADSTRING1
	movlw	1
	movwf	B
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
