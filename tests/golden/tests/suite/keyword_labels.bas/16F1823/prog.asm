;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
CNT	equ	32
SKIPPED	equ	33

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
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
	clrf	CNT
	clrf	SKIPPED
	goto	FORWARD
	incf	SKIPPED,F
FORWARD		
	incf	CNT,F
	goto	DOAGAIN
	incf	SKIPPED,F
DOAGAIN		
	incf	CNT,F
	goto	LOOPBACK
	incf	SKIPPED,F
LOOPBACK		
	incf	CNT,F
	goto	WAITHERE
	incf	SKIPPED,F
WAITHERE		
	incf	CNT,F
	goto	SETUP
	incf	SKIPPED,F
SETUP		
	incf	CNT,F
	goto	DIRTY
	incf	SKIPPED,F
DIRTY		
	incf	CNT,F
	goto	ENDHERE
	incf	SKIPPED,F
ENDHERE		
	incf	CNT,F
	goto	RETURNPOINT
	incf	SKIPPED,F
RETURNPOINT		
	incf	CNT,F
	goto	GOSUBX
	incf	SKIPPED,F
GOSUBX		
	incf	CNT,F
	goto	IFX
	incf	SKIPPED,F
IFX		
	incf	CNT,F
	goto	THENX
	incf	SKIPPED,F
THENX		
	incf	CNT,F
	goto	REMARK
	incf	SKIPPED,F
REMARK		
	incf	CNT,F
	goto	NEXTONE
	incf	SKIPPED,F
NEXTONE		
	incf	CNT,F
	goto	EXITNOW
	incf	SKIPPED,F
EXITNOW		
	incf	CNT,F
	goto	CALLX
	incf	SKIPPED,F
CALLX		
	incf	CNT,F
	goto	POTHOLE
	incf	SKIPPED,F
POTHOLE		
	incf	CNT,F
	goto	ROTATEIT
	incf	SKIPPED,F
ROTATEIT		
	incf	CNT,F
	goto	PULSEOUTX
	incf	SKIPPED,F
PULSEOUTX		
	incf	CNT,F
	goto	LETGO
	incf	SKIPPED,F
LETGO		
	incf	CNT,F
	goto	DIMLIGHT
	incf	SKIPPED,F
DIMLIGHT		
	incf	CNT,F
	goto	WHILEAWAY
	incf	SKIPPED,F
WHILEAWAY		
	incf	CNT,F
	goto	WENDX
	incf	SKIPPED,F
WENDX		
	incf	CNT,F
	goto	FUNCTIONX
	incf	SKIPPED,F
FUNCTIONX		
	incf	CNT,F
	goto	GOTOEND
	incf	SKIPPED,F
GOTOEND		
	incf	CNT,F
	movlw	24
	subwf	CNT,W
	btfsc	STATUS, Z
	goto	GOTOTHEN
	incf	SKIPPED,F
GOTOTHEN		
	incf	CNT,F
	call	GOTOSUB
	goto	FINISHED
GOTOSUB		
	incf	CNT,F
	return	
FINISHED		
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
