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
DELAYTEMP	equ	32
DELAYTEMP2	equ	33
PORTB	equ	34
ROUNDS	equ	35
SHOWMS	equ	36
STATE	equ	37
SysWaitTempMS	equ	38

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
	clrf	PORTB
	clrf	STATE
	clrf	ROUNDS
SysDoLoop_S1		
	movlw	2
	subwf	ROUNDS,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E1
	movlw	0
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	PORTB
	movlw	3
	movwf	SHOWMS
ENDIF1		
	movlw	1
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF2
	movlw	3
	movwf	PORTB
	movlw	1
	movwf	SHOWMS
ENDIF2		
	movlw	2
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF3
	movlw	4
	movwf	PORTB
	movlw	4
	movwf	SHOWMS
ENDIF3		
	movlw	3
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF4
	movlw	2
	movwf	PORTB
	movlw	2
	movwf	SHOWMS
ENDIF4		
	movf	SHOWMS,W
	movwf	SysWaitTempMS
	call	Delay_MS
	incf	STATE,F
	movlw	4
	subwf	STATE,W
	btfss	STATUS, Z
	goto	ENDIF5
	clrf	STATE
	incf	ROUNDS,F
ENDIF5		
	goto	SysDoLoop_S1
SysDoLoop_E1		
	clrf	PORTB
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_MS		
DMS_START		
	movlw	10
	movwf	DELAYTEMP2
DMS_OUTER		
	movlw	33
	movwf	DELAYTEMP
DMS_INNER		
	decfsz	DELAYTEMP, F
	goto	DMS_INNER
	decfsz	DELAYTEMP2, F
	goto	DMS_OUTER
	decfsz	SysWaitTempMS, F
	goto	DMS_START
	return	
		
;********************************************************************************

 END
