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
DONE?	equ	32
DOWN	equ	33
ENDIFFY	equ	34
FORMAT	equ	35
I	equ	36
J	equ	37
LOOPY	equ	38
NEXTVAL	equ	39
TOTAL	equ	40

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
	clrf	TOTAL
	clrf	LOOPY
	clrf	NEXTVAL
	clrf	ENDIFFY
	clrf	FORMAT
	clrf	DONE?
	clrf	I
SysForLoop1		
	incf	I,F
	incf	NEXTVAL,F
	clrf	J
SysForLoop2		
	incf	J,F
	incf	FORMAT,F
	movlw	2
	subwf	J,W
	btfss	STATUS, Z
	goto	ENDIF1
	incf	ENDIFFY,F
	movlw	3
	subwf	I,W
	btfss	STATUS, Z
	goto	ENDIF4
	movlw	7
	movwf	DONE?
ENDIF4		
ENDIF1		
	movlw	2
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop2
	clrf	DOWN
SysDoLoop_S1		
	incf	LOOPY,F
	incf	DOWN,F
SysDoLoop_S2		
	movlw	3
	subwf	DOWN,W
	btfsc	STATUS, C
	goto	SysDoLoop_E2
	incf	DOWN,F
	incf	TOTAL,F
	goto	SysDoLoop_S2
SysDoLoop_E2		
	movlw	4
	subwf	DOWN,W
	btfss	STATUS, C
	goto	SysDoLoop_S1
SysDoLoop_E1		
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
