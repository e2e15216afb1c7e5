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
DELAYTEMP2	equ	39
GRAND	equ	40
GRAND_H	equ	41
LOGGED	equ	42
N	equ	43
SCALED	equ	44
SCALEDUP	equ	45
SYSCALCTEMPA	equ	46
SYSCALCTEMPB	equ	48
SYSCALCTEMPX	equ	50
SysTemp1	equ	52
SysTemp1_H	equ	53
SysWaitTempMS	equ	54
TIMESTEN	equ	55
TVALUE	equ	56

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1

;********************************************************************************

;Start of the main program
;prog.bas:55: DIR PORTB 0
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
	movwf	SysTemp1
	bcf	STATUS,C
	rlf	SysTemp1,F
	bcf	STATUS,C
	rlf	SysTemp1,F
	bcf	STATUS,C
	rlf	SysTemp1,F
	movf	SysTemp1,W
	movwf	AVALUE
	call	ACCUMULATE 
;prog.bas:63: NEXT
	movlw	3
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:65: GRAND = GRAND + 860
	movlw	92
	addwf	GRAND,F
	movf	GRAND_H,W
	btfsc	STATUS,C
	incf	GRAND_H,W
	addlw	3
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
	call	SIGNAL
	goto	DONE
SIGNAL		
;prog.bas:72: FOR B2 = 1 TO 3
	clrf	B2
SysForLoop2		
	incf	B2,F
;prog.bas:73: BEEP
	call	BEEP
;prog.bas:74: NEXT
	movlw	3
	subwf	B2,W
	btfss	STATUS, C
	goto	SysForLoop2
	return	
DONE		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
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
	addwf	GRAND,W
	movwf	SysTemp1
	movf	GRAND_H,W
	btfsc	STATUS,C
	incf	GRAND_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	GRAND
	movf	SysTemp1_H,W
	movwf	GRAND_H
	return	
		
;********************************************************************************
		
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
	return	
		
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
	decfsz	SysWaitTempMS, F
	goto	DMS_FULL
	return	
DMS_FULL		
	nop	
	nop	
	nop	
	goto	DMS_TURN
		
;********************************************************************************
		
;prog.bas:24: FUNCTION TIMESTEN(TVALUE)
FN_TIMESTEN		
;prog.bas:25: LOGIT
	call	LOGIT
;prog.bas:26: TIMESTEN = TVALUE * 10
	movf	TVALUE,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	TIMESTEN
	return	
		
;********************************************************************************
		
;prog.bas:29: SUB LOGIT
LOGIT		
;prog.bas:30: LOGGED = LOGGED + 1
	incf	LOGGED,F
	return	
		
;********************************************************************************
		
;math.h:16: SUB SysMultSub
SYSMULTSUB		
	clrf	SYSCALCTEMPX
	movf	SYSCALCTEMPA,0
	btfsc	SYSCALCTEMPB,7
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,6
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,5
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,4
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,3
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,2
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,1
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPX,1
	return	
		
;********************************************************************************

 END
