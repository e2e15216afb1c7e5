;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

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
SYSCALCTEMPA_H	equ	47
SYSCALCTEMPB	equ	48
SYSCALCTEMPB_H	equ	49
SYSCALCTEMPX	equ	50
SYSCALCTEMPX_H	equ	51
SysTemp1	equ	52
SysTemp1_H	equ	53
SysWaitTempMS	equ	54
TIMESTEN	equ	55
TVALUE	equ	56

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
;prog.bas:56: BEEPER = 0
	bcf	PORTB,2
;prog.bas:57: GRAND = 0
	clrf	GRAND_H
	clrf	GRAND
;prog.bas:58: LOGGED = 0
	clrf	LOGGED
;prog.bas:59: BEEPS = 0
	clrf	BEEPS
;prog.bas:60: FOR N = 1 TO 3
	clrf	N
SysForLoop1		
	incf	N,F
;prog.bas:61: ACCUMULATE N * 8
	movf	N,W
	movwf	SYSCALCTEMPA
	movlw	8
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBENH
	movf	SYSCALCTEMPX,W
	movwf	AVALUE
	call	ACCUMULATE 
;prog.bas:62: NEXT
	movlw	3
	subwf	N,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:64: GRAND = GRAND + 860
	movlw	92
	addwf	GRAND,W
	movwf	SysTemp1
	movlw	3
	addwfc	GRAND_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	GRAND
	movf	SysTemp1_H,W
	movwf	GRAND_H
;prog.bas:65: SCALEDUP = TIMESTEN(6)
	movlw	6
	movwf	TVALUE
	call	FN_TIMESTEN
	movf	TIMESTEN,W
	movwf	SCALEDUP
;prog.bas:66: CLIPPED = 90
	movlw	90
	movwf	CLIPPED
;prog.bas:67: CLIP CLIPPED, 50
	movf	CLIPPED,W
	movwf	CVALUE
	movlw	50
	movwf	CMAX
	call	CLIP 
	movf	CVALUE,W
	movwf	CLIPPED
;prog.bas:68: GOSUB SIGNAL
	call	SIGNAL
;prog.bas:69: GOTO DONE
	goto	DONE?
SIGNAL		
;prog.bas:71: FOR B2 = 1 TO 3
	clrf	B2
SysForLoop2		
	incf	B2,F
;prog.bas:72: BEEP
	call	BEEP
;prog.bas:73: NEXT
	movlw	3
	subwf	B2,W
	btfss	STATUS, C
	goto	SysForLoop2
	return	
;prog.bas:75: DONE:
DONE?		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:36: SUB ACCUMULATE(AVALUE)
ACCUMULATE		
;prog.bas:37: SCALED = TIMESTEN(AVALUE)
	movf	AVALUE,W
	movwf	TVALUE
	call	FN_TIMESTEN
	movf	TIMESTEN,W
	movwf	SCALED
;prog.bas:38: CLIP SCALED, 150
	movf	SCALED,W
	movwf	CVALUE
	movlw	150
	movwf	CMAX
	call	CLIP 
	movf	CVALUE,W
	movwf	SCALED
;prog.bas:39: GRAND = GRAND + SCALED
	movf	SCALED,W
	addwf	GRAND,W
	movwf	SysTemp1
	clrw	
	addwfc	GRAND_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	GRAND
	movf	SysTemp1_H,W
	movwf	GRAND_H
	return	
		
;********************************************************************************
		
;prog.bas:42: SUB BEEP
BEEP		
;prog.bas:43: PULSEOUT BEEPER, 2 10us
	bsf	PORTB,2
	movlw	6
	movwf	DELAYTEMP
SysDelay1		
	decfsz	DELAYTEMP, F
	goto	SysDelay1
	nop	
	bcf	PORTB,2
;prog.bas:44: WAIT 1 ms
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
;prog.bas:45: BEEPS = BEEPS + 1
	incf	BEEPS,F
	return	
		
;********************************************************************************
		
;prog.bas:32: SUB CLIP(CVALUE, CMAX)
CLIP		
;prog.bas:33: IF CVALUE > CMAX THEN CVALUE = CMAX
	movf	CVALUE,W
	subwf	CMAX,W
	btfsc	STATUS, C
	goto	ENDIF3
	movf	CMAX,W
	movwf	CVALUE
ENDIF3		
	return	
		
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
		
;prog.bas:23: FUNCTION TIMESTEN(TVALUE)
FN_TIMESTEN		
;prog.bas:24: LOGIT
	call	LOGIT
;prog.bas:25: TIMESTEN = TVALUE * 10
	movf	TVALUE,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBENH
	movf	SYSCALCTEMPX,W
	movwf	TIMESTEN
	return	
		
;********************************************************************************
		
;prog.bas:28: SUB LOGIT
LOGIT		
;prog.bas:29: LOGGED = LOGGED + 1
	incf	LOGGED,F
	return	
		
;********************************************************************************
		
;math.h:135: SUB SysMultSubEnh
SYSMULTSUBENH		
	clrf	SYSCALCTEMPX
	movf	SYSCALCTEMPA,0
	btfsc	SYSCALCTEMPB,7
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,6
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,5
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,4
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,3
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,2
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,1
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPX,1
	return	
		
;********************************************************************************

 END
