;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=, r=DEC
#include <P.inc>
 __CONFIG _HS_OSC

;********************************************************************************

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
%STRING199999999999999999999999999999999%		
;prog.bas:2: A() ················································= %STRING2%
;A() ················································= %STRING2%
;prog.bas:3: éB() = %STRING3%
;éB() = %STRING3%
PRDIF		
;prog.bas:5: INT %STRING4%, "%STRING1%
INT	%STRING4%,	%STRING1%
;prog.bas:6: A() ················································= %STRING2%
;A() ················································= %STRING2%
;prog.bas:7: éB() = %STRING3%
;éB() = %STRING3%
PRDIF		
;prog.bas:9: INT %STRING4%, "B"3%
INT	%STRING4%,	%STRING2%3%
PRDIF		
;prog.bas:11: INT %STRING4%, "B"
INT	%STRING4%,	%STRING3%
;prog.bas:12: C() = %STRING5%
;C() = %STRING5%
;prog.bas:13: D() = %STRING6%
;D() = %STRING6%
;prog.bas:14: E() = %STRING7%
;E() = %STRING7%
;prog.bas:15: F() = %STRING8%
;F() = %STRING8%
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
