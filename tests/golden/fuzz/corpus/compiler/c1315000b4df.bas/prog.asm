;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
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
	clrf	V0
	clrf	V1
	clrf	W1
	clrf	W1_H
	clrf	ODD1
	clrf	AFTER0
SYSDOLOOP_S1		
	movlw	100
	subwf	V0, W
	btfsc	STATUS, C
	goto	SYSDOLOOP_E1
	incf	V0, F
	movf	V0, W
	movwf	PORTB
;prog.bas:16: btfss V0, 0
	btfsc	V0, 0
	incf	ODD1, F
	incf	AFTER0, F
	movlw	7
	addwf	W1, F
	btfsc	STATUS, C
	incf	W1_H, F
	movlw	15
;prog.bas:26: movwf TRISB
	banksel	TRISB
	movwf	TRISB
;prog.bas:27: call BUMP
	banksel	STATUS
	call	BUMP
	incf	V1, F
	goto	SYSDOLOOP_S1
SYSDOLOOP_E1		
BASPROGRAMEND		
	sleep	
;prog.bas:33: goto $
	goto	()
BUMP		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
