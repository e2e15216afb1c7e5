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
	movlw	11
	movwf	R000
	movlw	48
	movwf	R000_H
	movlw	85
	movwf	R001
	movlw	122
	movwf	R001_H
	movlw	159
	movwf	R002
	movlw	196
	movwf	R002_H
	movlw	233
	movwf	R003
	movlw	14
	movwf	R003_H
	movlw	51
	movwf	R004
	movlw	88
	movwf	R004_H
	movlw	125
	movwf	R005
	movlw	162
	movwf	R005_H
	movlw	199
	movwf	R006
	movlw	236
	movwf	R006_H
	movlw	17
	movwf	R007
	movlw	54
	movwf	R007_H
	movlw	91
	movwf	R008
	movlw	128
	movwf	R008_H
	movlw	165
	movwf	R009
	movlw	202
	movwf	R009_H
	movlw	239
	movwf	R010
	movlw	20
	movwf	R010_H
	movlw	57
	movwf	R011
	movlw	94
	movwf	R011_H
	movlw	131
	movwf	R012
	movlw	168
	movwf	R012_H
	movlw	205
	movwf	R013
	movlw	242
	movwf	R013_H
	movlw	23
	movwf	R014
	movlw	60
	movwf	R014_H
	movlw	97
	movwf	R015
	movlw	134
	movwf	R015_H
	movlw	171
	movwf	R016
	movlw	208
	movwf	R016_H
	movlw	245
	movwf	R017
	movlw	26
	movwf	R017_H
	movlw	63
	movwf	R018
	movlw	100
	movwf	R018_H
	movlw	137
	movwf	R019
	movlw	174
	movwf	R019_H
	movlw	211
	movwf	R020
	movlw	248
	movwf	R020_H
	movlw	29
	movwf	R021
	movlw	66
	movwf	R021_H
	movlw	103
	movwf	R022
	movlw	140
	movwf	R022_H
	movlw	177
	movwf	R023
	movlw	214
	movwf	R023_H
	movlw	251
	movwf	R024
	movlw	32
	movwf	R024_H
	movlw	69
	movwf	R025
	movlw	106
	movwf	R025_H
	movlw	143
	movwf	R026
	movlw	180
	movwf	R026_H
	movlw	217
	movwf	R027
	movlw	254
	movwf	R027_H
	movlw	35
	movwf	R028
	movlw	72
	movwf	R028_H
	movlw	109
	movwf	R029
	movlw	146
	movwf	R029_H
	movlw	183
	movwf	R030
	movlw	220
	movwf	R030_H
	movlw	1
	movwf	R031
	movlw	38
	movwf	R031_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
