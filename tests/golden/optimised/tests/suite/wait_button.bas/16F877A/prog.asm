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
DELAYTEMP	equ	32
PRESSES	equ	33
STEPS	equ	34

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:37: DIR BUTTON IN
;bsf TRISB,0 left out: every reset sets it so
;prog.bas:38: DIR LED OUT
	bsf	STATUS,RP0
	bcf	TRISB,1
;prog.bas:39: SET LED OFF
	bcf	STATUS,RP0
	bcf	PORTB,1
;prog.bas:40: PRESSES = 0
	clrf	PRESSES
;prog.bas:41: WAIT UNTIL BUTTON = 1
SysWaitLoop1		
	btfss	PORTB,0
	goto	SysWaitLoop1
;prog.bas:42: PRESSES = PRESSES + 1
	incf	PRESSES,F
;prog.bas:43: SET LED ON
	bsf	PORTB,1
;prog.bas:44: WAIT WHILE BUTTON = 1
SysWaitLoop2		
	btfsc	PORTB,0
	goto	SysWaitLoop2
;prog.bas:45: SET LED OFF
	bcf	PORTB,1
;prog.bas:46: STEPS = 0
	clrf	STEPS
;prog.bas:47: DO UNTIL BUTTON = 1
SysDoLoop_S1		
	btfsc	PORTB,0
	goto	SysDoLoop_E1
;prog.bas:48: WAIT 10 10us
	movlw	33
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
;prog.bas:49: STEPS = STEPS + 1
	incf	STEPS,F
;prog.bas:50: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:51: PRESSES = PRESSES + 1
	incf	PRESSES,F
;prog.bas:52: SET LED ON
	bsf	PORTB,1
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
