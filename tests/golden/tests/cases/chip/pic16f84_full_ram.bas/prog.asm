;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
V00	equ	12
V01	equ	13
V02	equ	14
V03	equ	15
V04	equ	16
V05	equ	17
V06	equ	18
V07	equ	19
V08	equ	20
V09	equ	21
V10	equ	22
V11	equ	23
V12	equ	24
V13	equ	25
V14	equ	26
V15	equ	27
V16	equ	28
V17	equ	29
V18	equ	30
V19	equ	31
V20	equ	32
V21	equ	33
V22	equ	34
V23	equ	35
V24	equ	36
V25	equ	37
V26	equ	38
V27	equ	39
V28	equ	40
V29	equ	41
V30	equ	42
V31	equ	43
V32	equ	44
V33	equ	45
V34	equ	46
V35	equ	47
V36	equ	48
V37	equ	49
V38	equ	50
V39	equ	51
V40	equ	52
V41	equ	53
V42	equ	54
V43	equ	55
V44	equ	56
V45	equ	57
V46	equ	58
V47	equ	59
V48	equ	60
V49	equ	61
V50	equ	62
V51	equ	63
V52	equ	64
V53	equ	65
V54	equ	66
V55	equ	67
V56	equ	68
V57	equ	69
V58	equ	70
V59	equ	71
V60	equ	72
V61	equ	73
V62	equ	74
V63	equ	75
V64	equ	76
V65	equ	77
V66	equ	78
V67	equ	79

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

;********************************************************************************

;Start of the main program
	movlw	11
	movwf	V00
	movlw	48
	movwf	V01
	movlw	85
	movwf	V02
	movlw	122
	movwf	V03
	movlw	159
	movwf	V04
	movlw	196
	movwf	V05
	movlw	233
	movwf	V06
	movlw	14
	movwf	V07
	movlw	51
	movwf	V08
	movlw	88
	movwf	V09
	movlw	125
	movwf	V10
	movlw	162
	movwf	V11
	movlw	199
	movwf	V12
	movlw	236
	movwf	V13
	movlw	17
	movwf	V14
	movlw	54
	movwf	V15
	movlw	91
	movwf	V16
	movlw	128
	movwf	V17
	movlw	165
	movwf	V18
	movlw	202
	movwf	V19
	movlw	239
	movwf	V20
	movlw	20
	movwf	V21
	movlw	57
	movwf	V22
	movlw	94
	movwf	V23
	movlw	131
	movwf	V24
	movlw	168
	movwf	V25
	movlw	205
	movwf	V26
	movlw	242
	movwf	V27
	movlw	23
	movwf	V28
	movlw	60
	movwf	V29
	movlw	97
	movwf	V30
	movlw	134
	movwf	V31
	movlw	171
	movwf	V32
	movlw	208
	movwf	V33
	movlw	245
	movwf	V34
	movlw	26
	movwf	V35
	movlw	63
	movwf	V36
	movlw	100
	movwf	V37
	movlw	137
	movwf	V38
	movlw	174
	movwf	V39
	movlw	211
	movwf	V40
	movlw	248
	movwf	V41
	movlw	29
	movwf	V42
	movlw	66
	movwf	V43
	movlw	103
	movwf	V44
	movlw	140
	movwf	V45
	movlw	177
	movwf	V46
	movlw	214
	movwf	V47
	movlw	251
	movwf	V48
	movlw	32
	movwf	V49
	movlw	69
	movwf	V50
	movlw	106
	movwf	V51
	movlw	143
	movwf	V52
	movlw	180
	movwf	V53
	movlw	217
	movwf	V54
	movlw	254
	movwf	V55
	movlw	35
	movwf	V56
	movlw	72
	movwf	V57
	movlw	109
	movwf	V58
	movlw	146
	movwf	V59
	movlw	183
	movwf	V60
	movlw	220
	movwf	V61
	movlw	1
	movwf	V62
	movlw	38
	movwf	V63
	movlw	75
	movwf	V64
	movlw	112
	movwf	V65
	movlw	149
	movwf	V66
	movlw	186
	movwf	V67
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
