;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=12F675, r=DEC
#include <p12f675.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
DELAYTEMP	equ	32
DELAYTEMP2	equ	33
ROUNDS	equ	34
SHOWMS	equ	35
STATE	equ	36
SysWaitTempMS	equ	37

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
	call	0x3FF
	banksel	OSCCAL
	movwf	OSCCAL
	movlw	7
	banksel	CMCON
	movwf	CMCON
	banksel	ANSEL
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:27: ANSEL = 0
	banksel	ANSEL
	clrf	ANSEL
;prog.bas:28: CMCON = 7
	movlw	7
	banksel	CMCON
	movwf	CMCON
;prog.bas:29: DIR B'00001000'
	movlw	B'00001000'
	banksel	TRISIO
	movwf	TRISIO
;prog.bas:37: LIGHTS = 0
	banksel	GPIO
	clrf	GPIO
;prog.bas:38: STATE = 0
	clrf	STATE
;prog.bas:39: ROUNDS = 0
	clrf	ROUNDS
;prog.bas:40: DO UNTIL ROUNDS = 2
SysDoLoop_S1		
	movlw	2
	subwf	ROUNDS,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:41: IF STATE = 0 THEN
	movlw	0
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:42: LIGHTS = RED
	movlw	1
	movwf	GPIO
;prog.bas:43: SHOWMS = 3
	movlw	3
	movwf	SHOWMS
;prog.bas:44: END IF
ENDIF1		
;prog.bas:45: IF STATE = 1 THEN
	movlw	1
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:46: LIGHTS = RED + AMBER
	movlw	3
	movwf	GPIO
;prog.bas:47: SHOWMS = 1
	movlw	1
	movwf	SHOWMS
;prog.bas:48: END IF
ENDIF2		
;prog.bas:49: IF STATE = 2 THEN
	movlw	2
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF3
;prog.bas:50: LIGHTS = GREEN
	movlw	4
	movwf	GPIO
;prog.bas:51: SHOWMS = 4
	movlw	4
	movwf	SHOWMS
;prog.bas:52: END IF
ENDIF3		
;prog.bas:53: IF STATE = 3 THEN
	movlw	3
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF4
;prog.bas:54: LIGHTS = AMBER
	movlw	2
	movwf	GPIO
;prog.bas:55: SHOWMS = 2
	movlw	2
	movwf	SHOWMS
;prog.bas:56: END IF
ENDIF4		
;prog.bas:57: WAIT SHOWMS ms
	movf	SHOWMS,W
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:58: STATE = STATE + 1
	incf	STATE,F
;prog.bas:59: IF STATE = 4 THEN
	movlw	4
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF5
;prog.bas:60: STATE = 0
	clrf	STATE
;prog.bas:61: ROUNDS = ROUNDS + 1
	incf	ROUNDS,F
;prog.bas:62: END IF
ENDIF5		
;prog.bas:63: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:64: LIGHTS = 0
	clrf	GPIO
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD2		
	movlw	163
	movwf	DELAYTEMP
DMS_PAD1		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD2
	nop	
	return	
DMS_FULL		
	movlw	2
	movwf	DELAYTEMP2
DMS_PAD4		
	movlw	164
	movwf	DELAYTEMP
DMS_PAD3		
	decfsz	DELAYTEMP, F
	goto	DMS_PAD3
	nop	
	decfsz	DELAYTEMP2, F
	goto	DMS_PAD4
	goto	DMS_TURN
	return	
		
;********************************************************************************

 END
