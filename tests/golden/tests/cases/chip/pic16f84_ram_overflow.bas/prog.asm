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
W01	equ	13
W02	equ	14
W03	equ	15
W04	equ	16
W05	equ	17
W06	equ	18
W07	equ	19
W08	equ	20
W09	equ	21
W10	equ	22
W11	equ	23
W12	equ	24
W13	equ	25
W14	equ	26
W15	equ	27
W16	equ	28
W17	equ	29
W18	equ	30
W19	equ	31
W20	equ	32
W21	equ	33
W22	equ	34
W23	equ	35
W24	equ	36
W25	equ	37
W26	equ	38
W27	equ	39
W28	equ	40
W29	equ	41
W30	equ	42
W31	equ	43
W32	equ	44
W33	equ	45
W34	equ	46
W35	equ	47
W36	equ	48
W37	equ	49
W38	equ	50
W39	equ	51
W40	equ	52
W41	equ	53
W42	equ	54
W43	equ	55
W44	equ	56
W45	equ	57
W46	equ	58
W47	equ	59
W48	equ	60
W49	equ	61
W50	equ	62
W51	equ	63
W52	equ	64
W53	equ	65
W54	equ	66
W55	equ	67
W56	equ	68
W57	equ	69
W58	equ	70
W59	equ	71
W60	equ	72
W61	equ	73
W62	equ	74
W63	equ	75
W64	equ	76
W65	equ	77
W66	equ	78
W67	equ	79
W68	equ	0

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
