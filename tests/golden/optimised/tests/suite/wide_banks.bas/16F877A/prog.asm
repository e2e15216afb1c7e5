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
AA	equ	32
AA_E	equ	33
AA_H	equ	34
AA_U	equ	35
B01	equ	36
B02	equ	37
B03	equ	38
B04	equ	39
B05	equ	40
B06	equ	41
B07	equ	42
B08	equ	43
B09	equ	44
B10	equ	45
B11	equ	46
B12	equ	47
B13	equ	48
B14	equ	49
B15	equ	50
B16	equ	51
B17	equ	52
B18	equ	53
B19	equ	54
B20	equ	55
B21	equ	56
B22	equ	57
B23	equ	58
B24	equ	59
B25	equ	60
B26	equ	61
B27	equ	62
B28	equ	63
B29	equ	64
B30	equ	65
B31	equ	66
B32	equ	67
B33	equ	68
B34	equ	69
B35	equ	70
B36	equ	71
B37	equ	72
B38	equ	73
B39	equ	74
B40	equ	75
B41	equ	76
B42	equ	77
B43	equ	78
B44	equ	79
B45	equ	80
B46	equ	81
B47	equ	82
B48	equ	83
B49	equ	84
B50	equ	85
B51	equ	86
B52	equ	87
B53	equ	88
B54	equ	89
B55	equ	90
B56	equ	91
B57	equ	92
B58	equ	93
B59	equ	94
B60	equ	95
B61	equ	96
B62	equ	97
B63	equ	98
B64	equ	99
B65	equ	100
B66	equ	101
B67	equ	102
B68	equ	103
B69	equ	104
B70	equ	105
DIFF	equ	106
DIFF_E	equ	107
DIFF_H	equ	108
DIFF_U	equ	109
SMALLER	equ	110
SMALLER_H	equ	111
SysWideTemp1	equ	112
SysWideTemp1_E	equ	113
SysWideTemp1_H	equ	114
SysWideTemp1_U	equ	115
ZZ	equ	116
ZZ_E	equ	117
ZZ_H	equ	118
ZZ_U	equ	119

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:13: B01 = 1
	movlw	1
	movwf	B01
;prog.bas:14: B02 = 0
	clrf	B02
;prog.bas:15: B03 = 1
	movwf	B03
;prog.bas:16: B04 = 0
	clrf	B04
;prog.bas:17: B05 = 1
	movwf	B05
;prog.bas:18: B06 = 0
	clrf	B06
;prog.bas:19: B07 = 1
	movwf	B07
;prog.bas:20: B08 = 0
	clrf	B08
;prog.bas:21: B09 = 1
	movwf	B09
;prog.bas:22: B10 = 0
	clrf	B10
;prog.bas:23: B11 = 1
	movwf	B11
;prog.bas:24: B12 = 0
	clrf	B12
;prog.bas:25: B13 = 1
	movwf	B13
;prog.bas:26: B14 = 0
	clrf	B14
;prog.bas:27: B15 = 1
	movwf	B15
;prog.bas:28: B16 = 0
	clrf	B16
;prog.bas:29: B17 = 1
	movwf	B17
;prog.bas:30: B18 = 0
	clrf	B18
;prog.bas:31: B19 = 1
	movwf	B19
;prog.bas:32: B20 = 0
	clrf	B20
;prog.bas:33: B21 = 1
	movwf	B21
;prog.bas:34: B22 = 0
	clrf	B22
;prog.bas:35: B23 = 1
	movwf	B23
;prog.bas:36: B24 = 0
	clrf	B24
;prog.bas:37: B25 = 1
	movwf	B25
;prog.bas:38: B26 = 0
	clrf	B26
;prog.bas:39: B27 = 1
	movwf	B27
;prog.bas:40: B28 = 0
	clrf	B28
;prog.bas:41: B29 = 1
	movwf	B29
;prog.bas:42: B30 = 0
	clrf	B30
;prog.bas:43: B31 = 1
	movwf	B31
;prog.bas:44: B32 = 0
	clrf	B32
;prog.bas:45: B33 = 1
	movwf	B33
;prog.bas:46: B34 = 0
	clrf	B34
;prog.bas:47: B35 = 1
	movwf	B35
;prog.bas:48: B36 = 0
	clrf	B36
;prog.bas:49: B37 = 1
	movwf	B37
;prog.bas:50: B38 = 0
	clrf	B38
;prog.bas:51: B39 = 1
	movwf	B39
;prog.bas:52: B40 = 0
	clrf	B40
;prog.bas:53: B41 = 1
	movwf	B41
;prog.bas:54: B42 = 0
	clrf	B42
;prog.bas:55: B43 = 1
	movwf	B43
;prog.bas:56: B44 = 0
	clrf	B44
;prog.bas:57: B45 = 1
	movwf	B45
;prog.bas:58: B46 = 0
	clrf	B46
;prog.bas:59: B47 = 1
	movwf	B47
;prog.bas:60: B48 = 0
	clrf	B48
;prog.bas:61: B49 = 1
	movwf	B49
;prog.bas:62: B50 = 0
	clrf	B50
;prog.bas:63: B51 = 1
	movwf	B51
;prog.bas:64: B52 = 0
	clrf	B52
;prog.bas:65: B53 = 1
	movwf	B53
;prog.bas:66: B54 = 0
	clrf	B54
;prog.bas:67: B55 = 1
	movwf	B55
;prog.bas:68: B56 = 0
	clrf	B56
;prog.bas:69: B57 = 1
	movwf	B57
;prog.bas:70: B58 = 0
	clrf	B58
;prog.bas:71: B59 = 1
	movwf	B59
;prog.bas:72: B60 = 0
	clrf	B60
;prog.bas:73: B61 = 1
	movwf	B61
;prog.bas:74: B62 = 0
	clrf	B62
;prog.bas:75: B63 = 1
	movwf	B63
;prog.bas:76: B64 = 0
	clrf	B64
;prog.bas:77: B65 = 1
	movwf	B65
;prog.bas:78: B66 = 0
	clrf	B66
;prog.bas:79: B67 = 1
	movwf	B67
;prog.bas:80: B68 = 0
	clrf	B68
;prog.bas:81: B69 = 1
	movwf	B69
;prog.bas:82: B70 = 0
	clrf	B70
;prog.bas:83: AA = 65535
	movlw	255
	movwf	AA
	movwf	AA_H
	clrf	AA_U
	clrf	AA_E
;prog.bas:84: ZZ = 4294967295
	movwf	ZZ
	movwf	ZZ_H
	movwf	ZZ_U
	movwf	ZZ_E
;prog.bas:85: ZZ = ZZ + AA
	movf	AA,W
	addwf	ZZ,F
	movf	AA_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	ZZ_H,F
	movf	AA_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	ZZ_U,F
	movf	AA_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	ZZ_E,F
;prog.bas:86: AA = 16
	movlw	16
	movwf	AA
	clrf	AA_H
	clrf	AA_U
	clrf	AA_E
;prog.bas:87: DIFF = AA - ZZ
	movwf	SysWideTemp1
	movf	AA_H,W
	movwf	SysWideTemp1_H
	movf	AA_U,W
	movwf	SysWideTemp1_U
	movf	AA_E,W
	movwf	SysWideTemp1_E
	movf	ZZ,W
	subwf	SysWideTemp1,F
	comf	ZZ_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	comf	ZZ_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	comf	ZZ_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	movf	SysWideTemp1,W
	movwf	DIFF
	movf	SysWideTemp1_H,W
	movwf	DIFF_H
	movf	SysWideTemp1_U,W
	movwf	DIFF_U
	movf	SysWideTemp1_E,W
	movwf	DIFF_E
;prog.bas:88: SMALLER = 0
	clrf	SMALLER
	clrf	SMALLER_H
;prog.bas:89: IF AA < ZZ THEN SMALLER = 1
	movf	AA,W
	movwf	SysWideTemp1
	movf	AA_H,W
	movwf	SysWideTemp1_H
	movf	AA_U,W
	movwf	SysWideTemp1_U
	movf	AA_E,W
	movwf	SysWideTemp1_E
	movf	ZZ,W
	subwf	SysWideTemp1,F
	comf	ZZ_H,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_H,F
	comf	ZZ_U,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_U,F
	comf	ZZ_E,W
	btfsc	STATUS, C
	addlw	1
	btfss	STATUS, Z
	addwf	SysWideTemp1_E,F
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	1
	movwf	SMALLER
	clrf	SMALLER_H
ENDIF1		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
