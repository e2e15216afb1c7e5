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
ROUNDS	equ	33
SHOWMS	equ	34
STATE	equ	35
SysWaitTempMS	equ	36

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:31: DIR PORTB 0
	bsf	STATUS,RP0
	clrf	TRISB
;prog.bas:36: LIGHTS = 0
	bcf	STATUS,RP0
	clrf	PORTB
;prog.bas:37: STATE = 0
	clrf	STATE
;prog.bas:38: ROUNDS = 0
	clrf	ROUNDS
;prog.bas:39: DO UNTIL ROUNDS = 2
SysDoLoop_S1		
	movlw	2
	subwf	ROUNDS,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
;prog.bas:40: IF STATE = 0 THEN
	movf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF1
;prog.bas:41: LIGHTS = RED
	movlw	1
	movwf	PORTB
;prog.bas:42: SHOWMS = 3
	movlw	3
	movwf	SHOWMS
;prog.bas:43: END IF
ENDIF1		
;prog.bas:44: IF STATE = 1 THEN
	decf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF2
;prog.bas:45: LIGHTS = RED + AMBER
	movlw	3
	movwf	PORTB
;prog.bas:46: SHOWMS = 1
	movlw	1
	movwf	SHOWMS
;prog.bas:47: END IF
ENDIF2		
;prog.bas:48: IF STATE = 2 THEN
	movlw	2
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF3
;prog.bas:49: LIGHTS = GREEN
	movlw	4
	movwf	PORTB
;prog.bas:50: SHOWMS = 4
	movwf	SHOWMS
;prog.bas:51: END IF
ENDIF3		
;prog.bas:52: IF STATE = 3 THEN
	movlw	3
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF4
;prog.bas:53: LIGHTS = AMBER
	movlw	2
	movwf	PORTB
;prog.bas:54: SHOWMS = 2
	movwf	SHOWMS
;prog.bas:55: END IF
ENDIF4		
;prog.bas:56: WAIT SHOWMS ms
	movf	SHOWMS,W
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:57: STATE = STATE + 1
	incf	STATE,F
;prog.bas:58: IF STATE = 4 THEN
	movlw	4
	subwf	STATE,W
	btfss	STATUS, Z
	goto	SysDoLoop_S1
;prog.bas:59: STATE = 0
	clrf	STATE
;prog.bas:60: ROUNDS = ROUNDS + 1
	incf	ROUNDS,F
;prog.bas:61: END IF
ENDIF5		
;prog.bas:62: LOOP
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:63: LIGHTS = 0
	clrf	PORTB
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_TURN		
	movlw	198
	movwf	DELAYTEMP
DMS_PAD1		
	goto	$+1
	decfsz	DELAYTEMP, F
	goto	DMS_PAD1
	nop	
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	return	
DMS_FULL		
	goto	$+1
	nop	
	goto	DMS_TURN
		
;********************************************************************************

 END
