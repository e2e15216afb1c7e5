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
R1	equ	32
R10	equ	33
R11	equ	34
R12	equ	35
R13	equ	36
R14	equ	37
R15	equ	38
R16	equ	39
R17	equ	40
R18	equ	41
R19	equ	42
R2	equ	43
R20	equ	44
R21	equ	45
R22	equ	46
R23	equ	47
R24	equ	48
R25	equ	49
R26	equ	50
R27	equ	51
R28	equ	52
R29	equ	53
R3	equ	54
R30	equ	55
R31	equ	56
R32	equ	57
R33	equ	58
R34	equ	59
R35	equ	60
R36	equ	61
R37	equ	62
R38	equ	63
R39	equ	64
R4	equ	65
R40	equ	66
R41	equ	67
R42	equ	68
R43	equ	69
R44	equ	70
R5	equ	71
R6	equ	72
R7	equ	73
R8	equ	74
R9	equ	75
SUMUP	equ	76
SUMUP_H	equ	77
SYSCALCTEMPA	equ	78
SYSCALCTEMPA_H	equ	79
SYSCALCTEMPB	equ	80
SYSCALCTEMPB_H	equ	81
SYSCALCTEMPX	equ	82
SYSCALCTEMPX_H	equ	83
SYSDIVMULTA	equ	84
SYSDIVMULTA_H	equ	85
SYSDIVMULTB	equ	86
SYSDIVMULTB_H	equ	87
SYSDIVMULTX	equ	88
SYSDIVMULTX_H	equ	89
SysTemp1	equ	90
SysTemp1_H	equ	91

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
	movlw	16
	movwf	R1
	movlw	27
	movwf	R2
	movlw	38
	movwf	R3
	movlw	49
	movwf	R4
	movlw	60
	movwf	R5
	movlw	71
	movwf	R6
	movlw	82
	movwf	R7
	movlw	93
	movwf	R8
	movlw	104
	movwf	R9
	movlw	115
	movwf	R10
	movlw	126
	movwf	R11
	movlw	137
	movwf	R12
	movlw	148
	movwf	R13
	movlw	159
	movwf	R14
	movlw	170
	movwf	R15
	movlw	181
	movwf	R16
	movlw	192
	movwf	R17
	movlw	203
	movwf	R18
	movlw	214
	movwf	R19
	movlw	225
	movwf	R20
	movlw	236
	movwf	R21
	movlw	247
	movwf	R22
	movlw	2
	movwf	R23
	movlw	13
	movwf	R24
	movlw	24
	movwf	R25
	movlw	35
	movwf	R26
	movlw	46
	movwf	R27
	movlw	57
	movwf	R28
	movlw	68
	movwf	R29
	movlw	79
	movwf	R30
	movlw	90
	movwf	R31
	movlw	101
	movwf	R32
	movlw	112
	movwf	R33
	movlw	123
	movwf	R34
	movlw	134
	movwf	R35
	movlw	145
	movwf	R36
	movlw	156
	movwf	R37
	movlw	167
	movwf	R38
	movlw	178
	movwf	R39
	movlw	189
	movwf	R40
	movlw	200
	movwf	R41
	movlw	211
	movwf	R42
	movlw	222
	movwf	R43
	movlw	233
	movwf	R44
	clrf	SUMUP_H
	clrf	SUMUP
	bcf	STATUS, C
	movf	R1,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R2,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R3,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R4,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R5,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R6,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R7,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R8,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R9,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R10,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R11,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R12,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R13,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R14,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R15,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R16,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R17,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R18,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R19,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R20,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R21,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R22,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R23,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R24,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R25,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R26,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R27,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R28,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R29,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R30,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R31,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R32,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R33,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R34,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R35,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R36,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R37,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R38,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R39,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R40,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R41,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R42,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R43,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
	bcf	STATUS, C
	movf	R44,W
	addwf	SUMUP,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMUP_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMUP
	movf	SysTemp1_H,W
	movwf	SUMUP_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
