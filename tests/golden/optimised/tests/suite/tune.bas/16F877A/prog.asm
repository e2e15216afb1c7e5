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
DELAYTEMP2	equ	33
I	equ	34
NOTES	equ	35
PITCH	equ	36
SysWaitTemp10MS	equ	37
TONEBITS	equ	38
TONEH	equ	39
TONEH_H	equ	40
TONEH_U	equ	41
TONELENGTH	equ	42
TONELENGTH_H	equ	43
TONEPHASE	equ	44
TONEQ	equ	45
TONEQ0	equ	46
TONEQ0_H	equ	47
TONEQ_H	equ	48
TONER	equ	49
TONER_H	equ	50
TONER_U	equ	51
TONER_X	equ	52
TONEVALUE	equ	53
TONEVALUE_H	equ	54

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:23: PITCH = 100
	movlw	100
	movwf	PITCH
;prog.bas:24: NOTES = 0
	clrf	NOTES
;prog.bas:25: FOR I = 1 TO 3
	clrf	I
SysForLoop1		
	incf	I,F
;prog.bas:26: Tone PITCH, 1
	movf	PITCH,W
	movwf	TONEVALUE
	clrw	
	movwf	TONEVALUE_H
	clrf	TONELENGTH_H
	movlw	1
	movwf	TONELENGTH
;TONE stands here, in place of its only call:
;tone.h:32: sub Tone(#NR ToneValue as word, ToneLength as word)
TONE		
;tone.h:34: dir SoundOut out
	banksel	TRISB
	bcf	TRISB,1
;tone.h:38: ToneQ0 = ToneLength
	banksel	TONELENGTH
	movf	TONELENGTH,W
	movwf	TONEQ0
;tone.h:39: ToneQ0_H = ToneLength_H
	movf	TONELENGTH_H,W
	movwf	TONEQ0_H
;tone.h:40: ToneR = 0
	clrf	TONER
;tone.h:41: ToneR_H = 0
	clrf	TONER_H
;tone.h:42: ToneR_U = 0
	clrf	TONER_U
;tone.h:43: ToneR_X = 0
	clrf	TONER_X
;tone.h:44: ToneQ = 16
	movlw	16
	movwf	TONEQ
;tone.h:45: ToneQ_H = 0
	clrf	TONEQ_H
;tone.h:46: ToneBits = 24
	movlw	24
	movwf	TONEBITS
;tone.h:47: TonePhase = 0
	clrf	TONEPHASE
;tone.h:48: ToneH = 0
	clrf	TONEH
;tone.h:49: ToneH_H = 0
	clrf	TONEH_H
;tone.h:50: ToneH_U = 0
	clrf	TONEH_U
	movf	TONEQ0,W
	iorwf	TONEQ0_H,W
	btfsc	STATUS,Z
	goto	TONEDONE
;tone.h:61: movlw low ToneTick
	movlw	LOW 10000
	movwf	TONEH
;tone.h:63: movlw high ToneTick
	movlw	HIGH 10000
	movwf	TONEH_H
;tone.h:65: movlw upper ToneTick
	movlw	UPPER 10000
	movwf	TONEH_U
TONEMULLOOP		
	bcf	STATUS,C
	rlf	TONER,F
	rlf	TONER_H,F
	rlf	TONER_U,F
	rlf	TONER_X,F
	rlf	TONEQ0,F
	rlf	TONEQ0_H,F
	btfsc	STATUS,C
	goto	TONEMULADD
	goto	TONEMULPAD1
TONEMULPAD1		
	goto	TONEMULPAD2
TONEMULPAD2		
	goto	TONEMULPAD3
TONEMULPAD3		
	goto	TONEMULPAD4
TONEMULPAD4		
	goto	TONEMULPAD5
TONEMULPAD5		
	movlw	0
	goto	TONEMULNEXT
TONEMULADD		
	movf	TONEH,W
	addwf	TONER,F
	movf	TONEH_H,W
	btfsc	STATUS,C
	incfsz	TONEH_H,W
	addwf	TONER_H,F
	movf	TONEH_U,W
	btfsc	STATUS,C
	incfsz	TONEH_U,W
	addwf	TONER_U,F
	btfsc	STATUS,C
	incf	TONER_X,F
TONEMULNEXT		
	decfsz	TONEQ,F
	goto	TONEMULLOOP
;tone.h:109: ToneQ0 = ToneValue
	movf	TONEVALUE,W
	movwf	TONEQ0
;tone.h:110: ToneQ0_H = ToneValue_H
	movf	TONEVALUE_H,W
	movwf	TONEQ0_H
;tone.h:111: movlw low ToneHalfK
	movlw	LOW 50000
	movwf	TONEH
;tone.h:113: movlw high ToneHalfK
	movlw	HIGH 50000
	movwf	TONEH_H
;tone.h:115: movlw upper ToneHalfK
	movlw	UPPER 50000
	movwf	TONEH_U
	bcf	STATUS,C
	rrf	TONEQ0_H,W
	movwf	TONEQ_H
	rrf	TONEQ0,W
	addwf	TONEH,F
	movf	TONEQ_H,W
	btfsc	STATUS,C
	incfsz	TONEQ_H,W
	addwf	TONEH_H,F
	btfsc	STATUS,C
	incf	TONEH_U,F
	clrf	TONEQ
	clrf	TONEQ_H
TONEDIVLOOP		
	bcf	STATUS,C
	rlf	TONEH,F
	rlf	TONEH_H,F
	rlf	TONEH_U,F
	rlf	TONEQ,F
	rlf	TONEQ_H,F
	clrf	TONEPHASE
	rlf	TONEPHASE,F
	movf	TONEQ0,W
	subwf	TONEQ,F
	movf	TONEQ0_H,W
	btfss	STATUS,C
	incfsz	TONEQ0_H,W
	subwf	TONEQ_H,F
	btfsc	TONEPHASE,0
	bsf	STATUS,C
	btfss	STATUS,C
	goto	TONEDIVRESTORE
	bsf	TONEH,0
	goto	TONEDIVPAD1
TONEDIVPAD1		
	goto	TONEDIVPAD2
TONEDIVPAD2		
	goto	TONEDIVPAD3
TONEDIVPAD3		
	goto	TONEDIVNEXT
TONEDIVRESTORE		
	movf	TONEQ0,W
	addwf	TONEQ,F
	movf	TONEQ0_H,W
	btfsc	STATUS,C
	incfsz	TONEQ0_H,W
	addwf	TONEQ_H,F
	goto	TONEDIVNEXT
TONEDIVNEXT		
	decfsz	TONEBITS,F
	goto	TONEDIVLOOP
	clrf	TONEPHASE
	movf	TONEQ0,W
	iorwf	TONEQ0_H,W
	movlw	1
	btfss	STATUS,Z
	goto	TONESOUNDPAD1
	movwf	TONEPHASE
	clrf	TONEH
	movlw	4
	movwf	TONEH_H
	clrf	TONEH_U
	movlw	0
	goto	TONESOUNDING
TONESOUNDPAD1		
	goto	TONESOUNDPAD2
TONESOUNDPAD2		
	goto	TONESOUNDPAD3
TONESOUNDPAD3		
	movlw	1
	goto	TONESOUNDING
TONESOUNDING		
	movwf	TONEVALUE_H
	movlw	221
	subwf	TONER,F
	movlw	4
	btfss	STATUS,C
	movlw	5
	subwf	TONER_H,F
	movlw	1
	btfss	STATUS,C
	subwf	TONER_U,F
	btfss	STATUS,C
	subwf	TONER_X,F
	btfss	STATUS,C
	goto	TONEDONE
	movlw	44
	subwf	TONEH,W
	movwf	TONEQ0
	movf	TONEH_H,W
	movwf	TONEQ0_H
	movf	TONEH_U,W
	movwf	TONEQ
	movlw	1
	btfss	STATUS,C
	subwf	TONEQ0_H,F
	btfss	STATUS,C
	subwf	TONEQ,F
	btfsc	STATUS,C
	goto	TONESPLIT
	clrf	TONEQ0
	clrf	TONEQ0_H
	clrf	TONEQ
	movlw	44
	movwf	TONEH
	clrf	TONEH_H
	clrf	TONEH_U
TONESPLIT		
	movf	TONEQ0,W
	andlw	7
	movwf	TONEBITS
	bcf	STATUS,C
	rrf	TONEQ,F
	rrf	TONEQ0_H,F
	rrf	TONEQ0,F
	bcf	STATUS,C
	rrf	TONEQ,F
	rrf	TONEQ0_H,F
	rrf	TONEQ0,F
	bcf	STATUS,C
	rrf	TONEQ,F
	rrf	TONEQ0_H,F
	rrf	TONEQ0,F
TONEHALF		
	movf	TONEH,W
	subwf	TONER,F
	movf	TONEH_H,W
	btfss	STATUS,C
	incfsz	TONEH_H,W
	subwf	TONER_H,F
	movf	TONEH_U,W
	btfss	STATUS,C
	incfsz	TONEH_U,W
	subwf	TONER_U,F
	movlw	1
	btfss	STATUS,C
	subwf	TONER_X,F
	btfss	STATUS,C
	goto	TONEEND
	btfsc	TONEPHASE,0
	goto	TONELOWEDGE
	movlw	0
;tone.h:275: set SoundOut 1
	bsf	PORTB,1
	goto	TONEEDGED
TONELOWEDGE		
;tone.h:278: set SoundOut 0
	bcf	PORTB,1
	goto	TONEEDGED
TONEEDGED		
	movf	TONEVALUE_H,W
	xorwf	TONEPHASE,F
	movf	TONEQ0,W
	movwf	TONEQ
	movf	TONEQ0_H,W
	movwf	TONEQ_H
TONEDELAY		
	movlw	1
	subwf	TONEQ,F
	btfss	STATUS,C
	subwf	TONEQ_H,F
	btfss	STATUS,C
	goto	TONEDELAYED
	goto	TONEDELAY
TONEDELAYED		
	btfsc	TONEBITS,0
	goto	TONEBIT0
TONEBIT0		
	btfss	TONEBITS,1
	goto	TONEBIT1
	movlw	0
	goto	TONEBIT1
TONEBIT1		
	btfss	TONEBITS,2
	goto	TONEBIT2
	movlw	0
	goto	TONEBIT2A
TONEBIT2A		
	goto	TONEBIT2
TONEBIT2		
	goto	TONEHALF
TONEEND		
	movf	TONEH,W
	addwf	TONER,F
	movf	TONEH_H,W
	btfsc	STATUS,C
	incfsz	TONEH_H,W
	addwf	TONER_H,F
	movf	TONEH_U,W
	btfsc	STATUS,C
	incfsz	TONEH_U,W
	addwf	TONER_U,F
;tone.h:326: set SoundOut 0
	bcf	PORTB,1
	movlw	57
	subwf	TONER,W
	movwf	TONEQ
	movf	TONER_H,W
	movwf	TONEQ_H
	movf	TONER_U,W
	movwf	TONER_X
	movlw	1
	btfss	STATUS,C
	subwf	TONEQ_H,F
	btfss	STATUS,C
	subwf	TONER_X,F
	btfss	STATUS,C
	goto	TONEDONE
	movf	TONEQ,W
	andlw	7
	movwf	TONEBITS
	bcf	STATUS,C
	rrf	TONER_X,F
	rrf	TONEQ_H,F
	rrf	TONEQ,F
	bcf	STATUS,C
	rrf	TONER_X,F
	rrf	TONEQ_H,F
	rrf	TONEQ,F
	bcf	STATUS,C
	rrf	TONER_X,F
	rrf	TONEQ_H,F
	rrf	TONEQ,F
TONETAILDELAY		
	movlw	1
	subwf	TONEQ,F
	btfss	STATUS,C
	subwf	TONEQ_H,F
	btfss	STATUS,C
	goto	TONETAILDELAYED
	goto	TONETAILDELAY
TONETAILDELAYED		
	btfsc	TONEBITS,0
	goto	TONETAILBIT0
TONETAILBIT0		
	btfss	TONEBITS,1
	goto	TONETAILBIT1
	movlw	0
	goto	TONETAILBIT1
TONETAILBIT1		
	btfss	TONEBITS,2
	goto	TONETAILBIT2
	movlw	0
	goto	TONETAILBIT2A
TONETAILBIT2A		
	goto	TONETAILBIT2
TONETAILBIT2		
TONEDONE		
;prog.bas:27: NOTES = NOTES + 1
	incf	NOTES,F
;prog.bas:28: PITCH = PITCH + 50
	movlw	50
	addwf	PITCH,F
;prog.bas:29: IF I < 3 THEN Wait 2 10ms
	movlw	3
	subwf	I,W
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	2
	movwf	SysWaitTemp10MS
	call	Delay_10MS
ENDIF1		
;prog.bas:30: NEXT
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_10MS		
D10MS_TURN		
	movlw	13
	movwf	DELAYTEMP2
D10MS_PAD2		
	movlw	254
	movwf	DELAYTEMP
D10MS_PAD1		
	decfsz	DELAYTEMP, F
	goto	D10MS_PAD1
	goto	$+1
	decfsz	DELAYTEMP2, F
	goto	D10MS_PAD2
	movlw	2
	movwf	DELAYTEMP
D10MS_PAD3		
	decfsz	DELAYTEMP, F
	goto	D10MS_PAD3
	decfsz	SysWaitTemp10MS, F
	goto	D10MS_FULL
	return	
D10MS_FULL		
	goto	$+1
	nop	
	goto	D10MS_TURN
		
;********************************************************************************
		

 END
