;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=12F675, r=DEC
#include <p12f675.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
R000	equ	32
R000_H	equ	33
R001	equ	34
R001_H	equ	35
R002	equ	36
R002_H	equ	37
R003	equ	38
R003_H	equ	39
R004	equ	40
R004_H	equ	41
R005	equ	42
R005_H	equ	43
R006	equ	44
R006_H	equ	45
R007	equ	46
R007_H	equ	47
R008	equ	48
R008_H	equ	49
R009	equ	50
R009_H	equ	51
R010	equ	52
R010_H	equ	53
R011	equ	54
R011_H	equ	55
R012	equ	56
R012_H	equ	57
R013	equ	58
R013_H	equ	59
R014	equ	60
R014_H	equ	61
R015	equ	62
R015_H	equ	63
R016	equ	64
R016_H	equ	65
R017	equ	66
R017_H	equ	67
R018	equ	68
R018_H	equ	69
R019	equ	70
R019_H	equ	71
R020	equ	72
R020_H	equ	73
R021	equ	74
R021_H	equ	75
R022	equ	76
R022_H	equ	77
R023	equ	78
R023_H	equ	79
R024	equ	80
R024_H	equ	81
R025	equ	82
R025_H	equ	83
R026	equ	84
R026_H	equ	85
R027	equ	86
R027_H	equ	87
R028	equ	88
R028_H	equ	89
R029	equ	90
R029_H	equ	91
R030	equ	92
R030_H	equ	93
R031	equ	94
R031_H	equ	95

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
	call	0x3FF
	banksel	OSCCAL
	movwf	OSCCAL
	movlw	7
	banksel	CMCON
	movwf	CMCON
	banksel	ANSEL
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:100: R000 = 11
	movlw	11
	movwf	R000
;prog.bas:101: R000_H = 48
	movlw	48
	movwf	R000_H
;prog.bas:102: R001 = 85
	movlw	85
	movwf	R001
;prog.bas:103: R001_H = 122
	movlw	122
	movwf	R001_H
;prog.bas:104: R002 = 159
	movlw	159
	movwf	R002
;prog.bas:105: R002_H = 196
	movlw	196
	movwf	R002_H
;prog.bas:106: R003 = 233
	movlw	233
	movwf	R003
;prog.bas:107: R003_H = 14
	movlw	14
	movwf	R003_H
;prog.bas:108: R004 = 51
	movlw	51
	movwf	R004
;prog.bas:109: R004_H = 88
	movlw	88
	movwf	R004_H
;prog.bas:110: R005 = 125
	movlw	125
	movwf	R005
;prog.bas:111: R005_H = 162
	movlw	162
	movwf	R005_H
;prog.bas:112: R006 = 199
	movlw	199
	movwf	R006
;prog.bas:113: R006_H = 236
	movlw	236
	movwf	R006_H
;prog.bas:114: R007 = 17
	movlw	17
	movwf	R007
;prog.bas:115: R007_H = 54
	movlw	54
	movwf	R007_H
;prog.bas:116: R008 = 91
	movlw	91
	movwf	R008
;prog.bas:117: R008_H = 128
	movlw	128
	movwf	R008_H
;prog.bas:118: R009 = 165
	movlw	165
	movwf	R009
;prog.bas:119: R009_H = 202
	movlw	202
	movwf	R009_H
;prog.bas:120: R010 = 239
	movlw	239
	movwf	R010
;prog.bas:121: R010_H = 20
	movlw	20
	movwf	R010_H
;prog.bas:122: R011 = 57
	movlw	57
	movwf	R011
;prog.bas:123: R011_H = 94
	movlw	94
	movwf	R011_H
;prog.bas:124: R012 = 131
	movlw	131
	movwf	R012
;prog.bas:125: R012_H = 168
	movlw	168
	movwf	R012_H
;prog.bas:126: R013 = 205
	movlw	205
	movwf	R013
;prog.bas:127: R013_H = 242
	movlw	242
	movwf	R013_H
;prog.bas:128: R014 = 23
	movlw	23
	movwf	R014
;prog.bas:129: R014_H = 60
	movlw	60
	movwf	R014_H
;prog.bas:130: R015 = 97
	movlw	97
	movwf	R015
;prog.bas:131: R015_H = 134
	movlw	134
	movwf	R015_H
;prog.bas:132: R016 = 171
	movlw	171
	movwf	R016
;prog.bas:133: R016_H = 208
	movlw	208
	movwf	R016_H
;prog.bas:134: R017 = 245
	movlw	245
	movwf	R017
;prog.bas:135: R017_H = 26
	movlw	26
	movwf	R017_H
;prog.bas:136: R018 = 63
	movlw	63
	movwf	R018
;prog.bas:137: R018_H = 100
	movlw	100
	movwf	R018_H
;prog.bas:138: R019 = 137
	movlw	137
	movwf	R019
;prog.bas:139: R019_H = 174
	movlw	174
	movwf	R019_H
;prog.bas:140: R020 = 211
	movlw	211
	movwf	R020
;prog.bas:141: R020_H = 248
	movlw	248
	movwf	R020_H
;prog.bas:142: R021 = 29
	movlw	29
	movwf	R021
;prog.bas:143: R021_H = 66
	movlw	66
	movwf	R021_H
;prog.bas:144: R022 = 103
	movlw	103
	movwf	R022
;prog.bas:145: R022_H = 140
	movlw	140
	movwf	R022_H
;prog.bas:146: R023 = 177
	movlw	177
	movwf	R023
;prog.bas:147: R023_H = 214
	movlw	214
	movwf	R023_H
;prog.bas:148: R024 = 251
	movlw	251
	movwf	R024
;prog.bas:149: R024_H = 32
	movlw	32
	movwf	R024_H
;prog.bas:150: R025 = 69
	movlw	69
	movwf	R025
;prog.bas:151: R025_H = 106
	movlw	106
	movwf	R025_H
;prog.bas:152: R026 = 143
	movlw	143
	movwf	R026
;prog.bas:153: R026_H = 180
	movlw	180
	movwf	R026_H
;prog.bas:154: R027 = 217
	movlw	217
	movwf	R027
;prog.bas:155: R027_H = 254
	movlw	254
	movwf	R027_H
;prog.bas:156: R028 = 35
	movlw	35
	movwf	R028
;prog.bas:157: R028_H = 72
	movlw	72
	movwf	R028_H
;prog.bas:158: R029 = 109
	movlw	109
	movwf	R029
;prog.bas:159: R029_H = 146
	movlw	146
	movwf	R029_H
;prog.bas:160: R030 = 183
	movlw	183
	movwf	R030
;prog.bas:161: R030_H = 220
	movlw	220
	movwf	R030_H
;prog.bas:162: R031 = 1
	movlw	1
	movwf	R031
;prog.bas:163: R031_H = 38
	movlw	38
	movwf	R031_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
