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
V00_H	equ	13
V01	equ	14
V01_H	equ	15
V02	equ	16
V02_H	equ	17
V03	equ	18
V03_H	equ	19
V04	equ	20
V04_H	equ	21
V05	equ	22
V05_H	equ	23
V06	equ	24
V06_H	equ	25
V07	equ	26
V07_H	equ	27
V08	equ	28
V08_H	equ	29
V09	equ	30
V09_H	equ	31
V10	equ	32
V10_H	equ	33
V11	equ	34
V11_H	equ	35
V12	equ	36
V12_H	equ	37
V13	equ	38
V13_H	equ	39
V14	equ	40
V14_H	equ	41
V15	equ	42
V15_H	equ	43
V16	equ	44
V16_H	equ	45
V17	equ	46
V17_H	equ	47
V18	equ	48
V18_H	equ	49
V19	equ	50
V19_H	equ	51
V20	equ	52
V20_H	equ	53
V21	equ	54
V21_H	equ	55
V22	equ	56
V22_H	equ	57
V23	equ	58
V23_H	equ	59
V24	equ	60
V24_H	equ	61
V25	equ	62
V25_H	equ	63
V26	equ	64
V26_H	equ	65
V27	equ	66
V27_H	equ	67
V28	equ	68
V28_H	equ	69
V29	equ	70
V29_H	equ	71
V30	equ	72
V30_H	equ	73
V31	equ	74
V31_H	equ	75
V32	equ	76
V32_H	equ	77
V33	equ	78
V33_H	equ	79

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
	movlw	1
	movwf	V00
	movlw	2
	movwf	V00_H
	movlw	3
	movwf	V01
	movlw	4
	movwf	V01_H
	movlw	5
	movwf	V02
	movlw	6
	movwf	V02_H
	movlw	7
	movwf	V03
	movlw	8
	movwf	V03_H
	movlw	9
	movwf	V04
	movlw	10
	movwf	V04_H
	movlw	11
	movwf	V05
	movlw	12
	movwf	V05_H
	movlw	13
	movwf	V06
	movlw	14
	movwf	V06_H
	movlw	15
	movwf	V07
	movlw	16
	movwf	V07_H
	movlw	17
	movwf	V08
	movlw	18
	movwf	V08_H
	movlw	19
	movwf	V09
	movlw	20
	movwf	V09_H
	movlw	21
	movwf	V10
	movlw	22
	movwf	V10_H
	movlw	23
	movwf	V11
	movlw	24
	movwf	V11_H
	movlw	25
	movwf	V12
	movlw	26
	movwf	V12_H
	movlw	27
	movwf	V13
	movlw	28
	movwf	V13_H
	movlw	29
	movwf	V14
	movlw	30
	movwf	V14_H
	movlw	31
	movwf	V15
	movlw	32
	movwf	V15_H
	movlw	33
	movwf	V16
	movlw	34
	movwf	V16_H
	movlw	35
	movwf	V17
	movlw	36
	movwf	V17_H
	movlw	37
	movwf	V18
	movlw	38
	movwf	V18_H
	movlw	39
	movwf	V19
	movlw	40
	movwf	V19_H
	movlw	41
	movwf	V20
	movlw	42
	movwf	V20_H
	movlw	43
	movwf	V21
	movlw	44
	movwf	V21_H
	movlw	45
	movwf	V22
	movlw	46
	movwf	V22_H
	movlw	47
	movwf	V23
	movlw	48
	movwf	V23_H
	movlw	49
	movwf	V24
	movlw	50
	movwf	V24_H
	movlw	51
	movwf	V25
	movlw	52
	movwf	V25_H
	movlw	53
	movwf	V26
	movlw	54
	movwf	V26_H
	movlw	55
	movwf	V27
	movlw	56
	movwf	V27_H
	movlw	57
	movwf	V28
	movlw	58
	movwf	V28_H
	movlw	59
	movwf	V29
	movlw	60
	movwf	V29_H
	movlw	61
	movwf	V30
	movlw	62
	movwf	V30_H
	movlw	63
	movwf	V31
	movlw	64
	movwf	V31_H
	movlw	65
	movwf	V32
	movlw	66
	movwf	V32_H
	movlw	67
	movwf	V33
	movlw	68
	movwf	V33_H
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
