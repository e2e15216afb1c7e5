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
ABSOLUTE	equ	32
ABSOLUTE_H	equ	33
ALLONES	equ	34
ALLONES_E	equ	35
ALLONES_H	equ	36
ALLONES_U	equ	37
BACK	equ	38
BACK_E	equ	39
BACK_H	equ	40
BACK_U	equ	41
BIGGEST	equ	42
BIGGEST_H	equ	43
MINUSONE	equ	44
MINUSONE_H	equ	45
MORE	equ	46
NEGMAX	equ	47
NEGMAX_H	equ	48
NEGMIN	equ	49
NEGMIN_H	equ	50
NOTTED	equ	51
NOTTED_E	equ	52
NOTTED_H	equ	53
NOTTED_U	equ	54
ONE	equ	55
ONE_H	equ	56
RESULTS	equ	57
ROUND	equ	58
ROUND_E	equ	59
ROUND_H	equ	60
ROUND_U	equ	61
SMALLEST	equ	62
SMALLEST_H	equ	63
SysTemp1	equ	64
SysWideTemp1	equ	65
SysWideTemp1_E	equ	66
SysWideTemp1_H	equ	67
SysWideTemp1_U	equ	68
SysWideTemp2	equ	69
SysWideTemp2_E	equ	70
SysWideTemp2_H	equ	71
SysWideTemp2_U	equ	72
SysWideTemp3	equ	73
SysWideTemp3_E	equ	74
SysWideTemp3_H	equ	75
SysWideTemp3_U	equ	76
WRAPPED	equ	77
WRAPPED_H	equ	78
ZERO	equ	79
ZERO_H	equ	80

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:19: ZERO = 0
	clrf	ZERO
	clrf	ZERO_H
;prog.bas:20: ONE = 1
	movlw	1
	movwf	ONE
	clrf	ONE_H
;prog.bas:21: MINUSONE = ZERO - ONE
	movf	ZERO,W
	movwf	SysWideTemp1
	movf	ZERO_H,W
	movwf	SysWideTemp1_H
	movf	ONE,W
	subwf	SysWideTemp1,F
	comf	ONE_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	MINUSONE
	movf	SysWideTemp1_H,W
	movwf	MINUSONE_H
;prog.bas:22: BIGGEST = 32767
	movlw	255
	movwf	BIGGEST
	movlw	127
	movwf	BIGGEST_H
;prog.bas:23: SMALLEST = -32768
	clrf	SMALLEST
	movlw	128
	movwf	SMALLEST_H
;prog.bas:24: WRAPPED = BIGGEST + ONE
	movf	BIGGEST,W
	movwf	SysWideTemp1
	movf	BIGGEST_H,W
	movwf	SysWideTemp1_H
	movf	ONE,W
	addwf	SysWideTemp1,F
	movf	ONE_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	WRAPPED
	movf	SysWideTemp1_H,W
	movwf	WRAPPED_H
;prog.bas:25: NEGMIN = -SMALLEST
	movf	SMALLEST,W
	movwf	SysWideTemp1
	movf	SMALLEST_H,W
	movwf	SysWideTemp1_H
	comf	SysWideTemp1,F
	comf	SysWideTemp1_H,F
	incf	SysWideTemp1,F
	btfsc	STATUS, Z
	incf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	NEGMIN
	movf	SysWideTemp1_H,W
	movwf	NEGMIN_H
;prog.bas:26: NEGMAX = -BIGGEST
	movf	BIGGEST,W
	movwf	SysWideTemp1
	movf	BIGGEST_H,W
	movwf	SysWideTemp1_H
	comf	SysWideTemp1,F
	comf	SysWideTemp1_H,F
	incf	SysWideTemp1,F
	btfsc	STATUS, Z
	incf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	NEGMAX
	movf	SysWideTemp1_H,W
	movwf	NEGMAX_H
;prog.bas:27: ABSOLUTE = BIGGEST AND 0x7FFF
	movf	BIGGEST,W
	movwf	SysWideTemp1
	movf	BIGGEST_H,W
	movwf	SysWideTemp1_H
	movlw	127
	andwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	movwf	ABSOLUTE
	movf	SysWideTemp1_H,W
	movwf	ABSOLUTE_H
;prog.bas:28: ALLONES = 0xFFFFFFFF
	movlw	255
	movwf	ALLONES
	movwf	ALLONES_H
	movwf	ALLONES_U
	movwf	ALLONES_E
;prog.bas:29: ROUND = ALLONES + 1
	movf	ALLONES,W
	movwf	SysWideTemp1
	movf	ALLONES_H,W
	movwf	SysWideTemp1_H
	movf	ALLONES_U,W
	movwf	SysWideTemp1_U
	movf	ALLONES_E,W
	movwf	SysWideTemp1_E
	movlw	1
	addwf	SysWideTemp1,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movlw	0
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movf	SysWideTemp1,W
	movwf	ROUND
	movf	SysWideTemp1_H,W
	movwf	ROUND_H
	movf	SysWideTemp1_U,W
	movwf	ROUND_U
	movf	SysWideTemp1_E,W
	movwf	ROUND_E
;prog.bas:30: BACK = ROUND - 1
	movf	ROUND,W
	movwf	SysWideTemp1
	movf	ROUND_H,W
	movwf	SysWideTemp1_H
	movf	ROUND_U,W
	movwf	SysWideTemp1_U
	movf	ROUND_E,W
	movwf	SysWideTemp1_E
	movlw	1
	subwf	SysWideTemp1,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movf	SysWideTemp1,W
	movwf	BACK
	movf	SysWideTemp1_H,W
	movwf	BACK_H
	movf	SysWideTemp1_U,W
	movwf	BACK_U
	movf	SysWideTemp1_E,W
	movwf	BACK_E
;prog.bas:31: NOTTED = NOT 0xFFFF
	clrf	NOTTED
	clrf	NOTTED_H
	movlw	255
	movwf	NOTTED_U
	movwf	NOTTED_E
;prog.bas:32: RESULTS = 0
	clrf	RESULTS
;prog.bas:33: IF MINUSONE < ZERO THEN RESULTS = RESULTS OR 1
	movf	MINUSONE,W
	movwf	SysWideTemp1
	movf	MINUSONE_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movf	ZERO,W
	movwf	SysWideTemp2
	movf	ZERO_H,W
	movwf	SysWideTemp2_H
	movlw	128
	xorwf	SysWideTemp2_H,F
	movf	SysWideTemp2,W
	subwf	SysWideTemp1,F
	comf	SysWideTemp2_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	1
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF1		
;prog.bas:34: IF SMALLEST < BIGGEST THEN RESULTS = RESULTS OR 2
	movf	SMALLEST,W
	movwf	SysWideTemp1
	movf	SMALLEST_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movf	BIGGEST,W
	movwf	SysWideTemp2
	movf	BIGGEST_H,W
	movwf	SysWideTemp2_H
	movlw	128
	xorwf	SysWideTemp2_H,F
	movf	SysWideTemp2,W
	subwf	SysWideTemp1,F
	comf	SysWideTemp2_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	btfsc	STATUS, C
	goto	ENDIF2
	movlw	2
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF2		
;prog.bas:35: IF BIGGEST > MINUSONE THEN RESULTS = RESULTS OR 4
	movf	MINUSONE,W
	movwf	SysWideTemp1
	movf	MINUSONE_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movf	BIGGEST,W
	movwf	SysWideTemp2
	movf	BIGGEST_H,W
	movwf	SysWideTemp2_H
	movlw	128
	xorwf	SysWideTemp2_H,F
	movf	SysWideTemp2,W
	subwf	SysWideTemp1,F
	comf	SysWideTemp2_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	btfsc	STATUS, C
	goto	ENDIF3
	movlw	4
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF3		
;prog.bas:36: IF MINUSONE <= -1 THEN RESULTS = RESULTS OR 8
	movlw	255
	movwf	SysWideTemp1
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movf	MINUSONE,W
	movwf	SysWideTemp2
	movf	MINUSONE_H,W
	movwf	SysWideTemp2_H
	movlw	128
	xorwf	SysWideTemp2_H,F
	movf	SysWideTemp2,W
	subwf	SysWideTemp1,F
	comf	SysWideTemp2_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	btfss	STATUS, C
	goto	ENDIF4
	movlw	8
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF4		
;prog.bas:37: IF SMALLEST >= -32768 THEN RESULTS = RESULTS OR 16
	movf	SMALLEST,W
	movwf	SysWideTemp1
	movf	SMALLEST_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movlw	0
	subwf	SysWideTemp1,F
	movlw	255
	btfsc	STATUS, C
	addlw	1
	iorlw	0
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	btfss	STATUS, C
	goto	ENDIF5
	movlw	16
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF5		
;prog.bas:38: IF ALLONES > 65536 THEN RESULTS = RESULTS OR 32
	clrf	SysWideTemp1
	clrf	SysWideTemp1_H
	movlw	1
	movwf	SysWideTemp1_U
	clrf	SysWideTemp1_E
	movf	ALLONES,W
	subwf	SysWideTemp1,F
	comf	ALLONES_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	comf	ALLONES_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	comf	ALLONES_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	btfsc	STATUS, C
	goto	ENDIF6
	movlw	32
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF6		
;prog.bas:39: IF ROUND = 0 THEN RESULTS = RESULTS OR 64
	movf	ROUND,W
	movwf	SysWideTemp1
	movf	ROUND_H,W
	movwf	SysWideTemp1_H
	movf	ROUND_U,W
	movwf	SysWideTemp1_U
	movf	ROUND_E,W
	movwf	SysWideTemp1_E
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	iorwf	SysWideTemp1_U,W
	iorwf	SysWideTemp1_E,W
	btfss	STATUS, Z
	goto	ENDIF7
	movlw	64
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF7		
;prog.bas:40: IF WRAPPED <> BIGGEST THEN RESULTS = RESULTS OR 128
	movf	WRAPPED,W
	movwf	SysWideTemp1
	movf	WRAPPED_H,W
	movwf	SysWideTemp1_H
	movf	BIGGEST,W
	xorwf	SysWideTemp1,F
	movf	BIGGEST_H,W
	xorwf	SysWideTemp1_H,F
	movf	SysWideTemp1,W
	iorwf	SysWideTemp1_H,W
	btfsc	STATUS, Z
	goto	ENDIF8
	movlw	128
	movwf	SysTemp1
	movf	RESULTS,W
	iorwf	SysTemp1,W
	movwf	RESULTS
ENDIF8		
;prog.bas:41: MORE = 0
	clrf	MORE
;prog.bas:42: IF ONE > MINUSONE THEN MORE = MORE OR 1
	movf	MINUSONE,W
	movwf	SysWideTemp1
	movf	MINUSONE_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movf	ONE,W
	movwf	SysWideTemp2
	movf	ONE_H,W
	movwf	SysWideTemp2_H
	movlw	128
	xorwf	SysWideTemp2_H,F
	movf	SysWideTemp2,W
	subwf	SysWideTemp1,F
	comf	SysWideTemp2_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	btfsc	STATUS, C
	goto	ENDIF9
	movlw	1
	movwf	SysTemp1
	movf	MORE,W
	iorwf	SysTemp1,W
	movwf	MORE
ENDIF9		
;prog.bas:43: IF NOT (SMALLEST > ZERO) THEN MORE = MORE OR 2
	movf	ZERO,W
	movwf	SysWideTemp1
	movf	ZERO_H,W
	movwf	SysWideTemp1_H
	movlw	128
	xorwf	SysWideTemp1_H,F
	movf	SMALLEST,W
	movwf	SysWideTemp2
	movf	SMALLEST_H,W
	movwf	SysWideTemp2_H
	movlw	128
	xorwf	SysWideTemp2_H,F
	movf	SysWideTemp2,W
	subwf	SysWideTemp1,F
	comf	SysWideTemp2_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	movlw	0
	btfss	STATUS, C
	movlw	255
	movwf	SysWideTemp3
	movwf	SysWideTemp3_H
	comf	SysWideTemp3,F
	comf	SysWideTemp3_H,F
	movf	SysWideTemp3,W
	iorwf	SysWideTemp3_H,W
	btfsc	STATUS, Z
	goto	ENDIF10
	movlw	2
	movwf	SysTemp1
	movf	MORE,W
	iorwf	SysTemp1,W
	movwf	MORE
ENDIF10		
;prog.bas:44: IF BACK >= ALLONES AND ONE THEN MORE = MORE OR 4
	movf	BACK,W
	movwf	SysWideTemp1
	movf	BACK_H,W
	movwf	SysWideTemp1_H
	movf	BACK_U,W
	movwf	SysWideTemp1_U
	movf	BACK_E,W
	movwf	SysWideTemp1_E
	movf	ALLONES,W
	subwf	SysWideTemp1,F
	comf	ALLONES_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	comf	ALLONES_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	comf	ALLONES_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movlw	0
	btfsc	STATUS, C
	movlw	255
	movwf	SysWideTemp2
	movwf	SysWideTemp2_H
	movwf	SysWideTemp2_U
	movwf	SysWideTemp2_E
	movf	ONE,W
	movwf	SysWideTemp3
	movf	ONE_H,W
	movwf	SysWideTemp3_H
	movlw	0
	btfsc	ONE_H,7
	movlw	255
	movwf	SysWideTemp3_U
	movwf	SysWideTemp3_E
	movf	SysWideTemp3,W
	andwf	SysWideTemp2,F
	movf	SysWideTemp3_H,W
	andwf	SysWideTemp2_H,F
	movf	SysWideTemp3_U,W
	andwf	SysWideTemp2_U,F
	movf	SysWideTemp3_E,W
	andwf	SysWideTemp2_E,F
	movf	SysWideTemp2,W
	iorwf	SysWideTemp2_H,W
	iorwf	SysWideTemp2_U,W
	iorwf	SysWideTemp2_E,W
	btfsc	STATUS, Z
	goto	ENDIF11
	movlw	4
	movwf	SysTemp1
	movf	MORE,W
	iorwf	SysTemp1,W
	movwf	MORE
ENDIF11		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
