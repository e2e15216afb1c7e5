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
A00	equ	32
A01	equ	33
A02	equ	34
A03	equ	35
A04	equ	36
A05	equ	37
A06	equ	38
A07	equ	39
A08	equ	40
A09	equ	41
A10	equ	42
A11	equ	43
A12	equ	44
A13	equ	45
A14	equ	46
A15	equ	47
A16	equ	48
A17	equ	49
A18	equ	50
A19	equ	51
A20	equ	52
A21	equ	53
A22	equ	54
A23	equ	55
A24	equ	56
A25	equ	57
A26	equ	58
A27	equ	59
A28	equ	60
A29	equ	61
A30	equ	62
A31	equ	63
A32	equ	64
A33	equ	65
A34	equ	66
A35	equ	67
A36	equ	68
A37	equ	69
A38	equ	70
A39	equ	71
A40	equ	72
A41	equ	73
A42	equ	74
A43	equ	75
A44	equ	76
A45	equ	77
A46	equ	78
A47	equ	79
A48	equ	80
A49	equ	81
A50	equ	82
A51	equ	83
A52	equ	84
A53	equ	85
A54	equ	86
A55	equ	87
A56	equ	88
A57	equ	89
A58	equ	90
A59	equ	91
A60	equ	92
A61	equ	93
A62	equ	94
A63	equ	95
A64	equ	96
A65	equ	97
A66	equ	98
A67	equ	99
A68	equ	100
A69	equ	101
A70	equ	102
A71	equ	103
A72	equ	104
A73	equ	105
A74	equ	106
A75	equ	107
A76	equ	108
A77	equ	109
A78	equ	110
A79	equ	111
A80	equ	112
A81	equ	113
A82	equ	114
A83	equ	115
A84	equ	116
A85	equ	117
A86	equ	118
A87	equ	119
A88	equ	120
A89	equ	121
A90	equ	122
A91	equ	123
A92	equ	124
A93	equ	125
A94	equ	126
A95	equ	127
C?	equ	160
F?	equ	161
SUM	equ	162
SysTemp1	equ	163
SysTemp2	equ	164
W?	equ	165
Z?	equ	166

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
	clrf	A00
	movlw	1
	movwf	A01
	movlw	2
	movwf	A02
	movlw	3
	movwf	A03
	movlw	4
	movwf	A04
	movlw	5
	movwf	A05
	movlw	6
	movwf	A06
	movlw	7
	movwf	A07
	movlw	8
	movwf	A08
	movlw	9
	movwf	A09
	movlw	10
	movwf	A10
	movlw	11
	movwf	A11
	movlw	12
	movwf	A12
	movlw	13
	movwf	A13
	movlw	14
	movwf	A14
	movlw	15
	movwf	A15
	movlw	16
	movwf	A16
	movlw	17
	movwf	A17
	movlw	18
	movwf	A18
	movlw	19
	movwf	A19
	movlw	20
	movwf	A20
	movlw	21
	movwf	A21
	movlw	22
	movwf	A22
	movlw	23
	movwf	A23
	movlw	24
	movwf	A24
	movlw	25
	movwf	A25
	movlw	26
	movwf	A26
	movlw	27
	movwf	A27
	movlw	28
	movwf	A28
	movlw	29
	movwf	A29
	movlw	30
	movwf	A30
	movlw	31
	movwf	A31
	movlw	32
	movwf	A32
	movlw	33
	movwf	A33
	movlw	34
	movwf	A34
	movlw	35
	movwf	A35
	movlw	36
	movwf	A36
	movlw	37
	movwf	A37
	movlw	38
	movwf	A38
	movlw	39
	movwf	A39
	movlw	40
	movwf	A40
	movlw	41
	movwf	A41
	movlw	42
	movwf	A42
	movlw	43
	movwf	A43
	movlw	44
	movwf	A44
	movlw	45
	movwf	A45
	movlw	46
	movwf	A46
	movlw	47
	movwf	A47
	movlw	48
	movwf	A48
	movlw	49
	movwf	A49
	movlw	50
	movwf	A50
	movlw	51
	movwf	A51
	movlw	52
	movwf	A52
	movlw	53
	movwf	A53
	movlw	54
	movwf	A54
	movlw	55
	movwf	A55
	movlw	56
	movwf	A56
	movlw	57
	movwf	A57
	movlw	58
	movwf	A58
	movlw	59
	movwf	A59
	movlw	60
	movwf	A60
	movlw	61
	movwf	A61
	movlw	62
	movwf	A62
	movlw	63
	movwf	A63
	movlw	64
	movwf	A64
	movlw	65
	movwf	A65
	movlw	66
	movwf	A66
	movlw	67
	movwf	A67
	movlw	68
	movwf	A68
	movlw	69
	movwf	A69
	movlw	70
	movwf	A70
	movlw	71
	movwf	A71
	movlw	72
	movwf	A72
	movlw	73
	movwf	A73
	movlw	74
	movwf	A74
	movlw	75
	movwf	A75
	movlw	76
	movwf	A76
	movlw	77
	movwf	A77
	movlw	78
	movwf	A78
	movlw	79
	movwf	A79
	movlw	80
	movwf	A80
	movlw	81
	movwf	A81
	movlw	82
	movwf	A82
	movlw	83
	movwf	A83
	movlw	84
	movwf	A84
	movlw	85
	movwf	A85
	movlw	86
	movwf	A86
	movlw	87
	movwf	A87
	movlw	88
	movwf	A88
	movlw	89
	movwf	A89
	movlw	90
	movwf	A90
	movlw	91
	movwf	A91
	movlw	92
	movwf	A92
	movlw	93
	movwf	A93
	movlw	94
	movwf	A94
	movlw	95
	movwf	A95
	movlw	250
	banksel	C?
	movwf	C?
	movlw	10
	movwf	W?
	clrf	F?
	clrf	Z?
	movf	C?, W
	banksel	A10
	addwf	A10, W
	banksel	F?
	movwf	F?
	btfsc	STATUS, C
	incf	W?, F
	banksel	A05
	movf	A05, W
	banksel	Z?
	movwf	Z?
	movf	W?,W
	addwf	C?,W
	movwf	SysTemp1
	movf	A95,W
	addwf	SysTemp1,W
	movwf	SUM
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
