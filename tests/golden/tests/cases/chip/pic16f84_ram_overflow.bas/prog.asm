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
W00	equ	12
W00_H	equ	13
W01	equ	14
W01_H	equ	15
W02	equ	16
W02_H	equ	17
W03	equ	18
W03_H	equ	19
W04	equ	20
W04_H	equ	21
W05	equ	22
W05_H	equ	23
W06	equ	24
W06_H	equ	25
W07	equ	26
W07_H	equ	27
W08	equ	28
W08_H	equ	29
W09	equ	30
W09_H	equ	31
W10	equ	32
W10_H	equ	33
W11	equ	34
W11_H	equ	35
W12	equ	36
W12_H	equ	37
W13	equ	38
W13_H	equ	39
W14	equ	40
W14_H	equ	41
W15	equ	42
W15_H	equ	43
W16	equ	44
W16_H	equ	45
W17	equ	46
W17_H	equ	47
W18	equ	48
W18_H	equ	49
W19	equ	50
W19_H	equ	51
W20	equ	52
W20_H	equ	53
W21	equ	54
W21_H	equ	55
W22	equ	56
W22_H	equ	57
W23	equ	58
W23_H	equ	59
W24	equ	60
W24_H	equ	61
W25	equ	62
W25_H	equ	63
W26	equ	64
W26_H	equ	65
W27	equ	66
W27_H	equ	67
W28	equ	68
W28_H	equ	69
W29	equ	70
W29_H	equ	71
W30	equ	72
W30_H	equ	73
W31	equ	74
W31_H	equ	75
W32	equ	76
W32_H	equ	77
W33	equ	78
W33_H	equ	79
W34	equ	0
W34_H	equ	0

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
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
