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
AVALUE	equ	32
B2	equ	33
BEEPS	equ	34
CLIPPED	equ	35
CMAX	equ	36
CVALUE	equ	37
DELAYTEMP	equ	38
GRAND	equ	39
GRAND_H	equ	40
LOGGED	equ	41
N	equ	42
SCALED	equ	43
SCALEDUP	equ	44
SYSCALCTEMPA	equ	45
SYSCALCTEMPB	equ	47
SYSCALCTEMPX	equ	49
SysTemp1	equ	51
SysTemp1_H	equ	52
SysWaitTempMS	equ	53
TIMESTEN	equ	54
TVALUE	equ	55

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:55: DIR PORTB 0
	bsf	STATUS,RP0
	clrf	TRISB
;prog.bas:57: BEEPER = 0
	bcf	STATUS,RP0
	bcf	PORTB,2
;prog.bas:58: GRAND = 0
	clrf	GRAND_H
	clrf	GRAND
;prog.bas:59: LOGGED = 0
	clrf	LOGGED
;prog.bas:60: BEEPS = 0
	clrf	BEEPS
;prog.bas:61: FOR N = 1 TO 3
	clrf	N
SysForLoop1		
	incf	N,F
;prog.bas:62: ACCUMULATE N * 8
	movf	N,W
	movwf	AVALUE
	rlf	AVALUE,F
	rlf	AVALUE,F
	rlf	AVALUE,F
	movlw	248
	andwf	AVALUE,F
;ACCUMULATE stands here, in place of its only call:
;prog.bas:37: SUB ACCUMULATE(AVALUE)
ACCUMULATE		
;prog.bas:38: SCALED = TIMESTEN(AVALUE)
	movf	AVALUE,W
	movwf	TVALUE
	call	FN_TIMESTEN
	movf	TIMESTEN,W
	movwf	SCALED
;prog.bas:39: CLIP SCALED, 150
	movwf	CVALUE
	movlw	150
	movwf	CMAX
	call	CLIP 
	movf	CVALUE,W
	movwf	SCALED
;prog.bas:40: GRAND = GRAND + SCALED
	addwf	GRAND,F
	btfsc	STATUS,C
	incf	GRAND_H,F
;prog.bas:63: NEXT
	movlw	3
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:65: GRAND = GRAND + 860
	movlw	92
	addwf	GRAND,W
	movwf	SysTemp1
	movf	GRAND_H,W
	btfsc	STATUS,C
	incf	GRAND_H,W
	addlw	3
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	GRAND
	movf	SysTemp1_H,W
	movwf	GRAND_H
;prog.bas:66: SCALEDUP = TIMESTEN(6)
	movlw	6
	movwf	TVALUE
	call	FN_TIMESTEN
	movf	TIMESTEN,W
	movwf	SCALEDUP
;prog.bas:67: CLIPPED = 90
	movlw	90
	movwf	CLIPPED
;prog.bas:68: CLIP CLIPPED, 50
	movwf	CVALUE
	movlw	50
	movwf	CMAX
	call	CLIP 
	movf	CVALUE,W
	movwf	CLIPPED
;prog.bas:69: GOSUB SIGNAL
;SIGNAL stands here, in place of its only call:
SIGNAL		
;prog.bas:72: FOR B2 = 1 TO 3
	clrf	B2
SysForLoop2		
	incf	B2,F
;prog.bas:73: BEEP
;BEEP stands here, in place of its only call:
;prog.bas:43: SUB BEEP
BEEP		
;prog.bas:44: PULSEOUT BEEPER, 2 10us
	bsf	PORTB,2
	movlw	6
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
	bcf	PORTB,2
;prog.bas:45: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:46: BEEPS = BEEPS + 1
	incf	BEEPS,F
;prog.bas:74: NEXT
	movlw	3
	subwf	B2,W
	btfss	STATUS, C
	goto	SysForLoop2
DONE		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		
;prog.bas:33: SUB CLIP(CVALUE, CMAX)
CLIP		
;prog.bas:34: IF CVALUE > CMAX THEN CVALUE = CMAX
	movf	CVALUE,W
	subwf	CMAX,W
	btfsc	STATUS, C
	return	
	movf	CMAX,W
	movwf	CVALUE
ENDIF3		
	return	
		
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
		
;prog.bas:24: FUNCTION TIMESTEN(TVALUE)
FN_TIMESTEN		
;prog.bas:25: LOGIT
;LOGIT stands here, in place of its only call:
;prog.bas:29: SUB LOGIT
LOGIT		
;prog.bas:30: LOGGED = LOGGED + 1
	incf	LOGGED,F
;prog.bas:26: TIMESTEN = TVALUE * 10
	movf	TVALUE,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
;SYSMULTSUBLOOP stands here, in place of its only call:
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SYSCALCTEMPX
SYSMULTLOOPSTEP		
	movf	SYSCALCTEMPA,0
	bcf	STATUS,0
	rrf	SYSCALCTEMPB,1
	btfsc	STATUS,0
	addwf	SYSCALCTEMPX,1
	addwf	SYSCALCTEMPA,1
	movf	SYSCALCTEMPB,1
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
;prog.bas:26: TIMESTEN = TVALUE * 10
	movf	SYSCALCTEMPX,W
	movwf	TIMESTEN
	return	
		
;********************************************************************************
		
		

 END
