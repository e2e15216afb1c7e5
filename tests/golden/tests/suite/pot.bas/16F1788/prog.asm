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
BAND	equ	32
DELAYTEMP	equ	33
DELAYTEMP2	equ	34
LEVEL	equ	35
SysWaitTemp10US	equ	36
SysWaitTempMS	equ	37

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
	banksel	TRISB
	bcf	TRISB,1
	bcf	TRISB,2
	bcf	TRISB,3
	banksel	PORTB
	bcf	PORTB,1
	bcf	PORTB,2
	bcf	PORTB,3
	banksel	TRISB
	bcf	TRISB,0
	banksel	PORTB
	bcf	PORTB,0
	movlw	5
	movwf	SysWaitTempMS
	call	Delay_MS
	banksel	TRISB
	bsf	TRISB,0
	banksel	LEVEL
	clrf	LEVEL
SysDoLoop_S1		
	btfsc	PORTB,0
	goto	SysDoLoop_E1
	incf	LEVEL,F
	movlw	255
	subwf	LEVEL,W
	btfsc	STATUS, Z
	goto	ENDPOT1
	movlw	7
	movwf	SysWaitTemp10US
	call	Delay_10US
	goto	SysDoLoop_S1
SysDoLoop_E1		
ENDPOT1		
	clrf	BAND
	movlw	10
	subwf	LEVEL,W
	btfsc	STATUS, C
	goto	ENDIF2
	movlw	1
	movwf	BAND
	bsf	PORTB,1
ENDIF2		
	movlw	10
	subwf	LEVEL,W
	btfss	STATUS, C
	goto	ENDIF3
	movlw	30
	subwf	LEVEL,W
	btfsc	STATUS, C
	goto	ENDIF5
	movlw	2
	movwf	BAND
	bsf	PORTB,2
ENDIF5		
ENDIF3		
	movlw	30
	subwf	LEVEL,W
	btfss	STATUS, C
	goto	ENDIF4
	movlw	3
	movwf	BAND
	bsf	PORTB,3
ENDIF4		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
Delay_10US		
D10US_START		
	movlw	3
	movwf	DELAYTEMP
D10US_LOOP		
	decfsz	DELAYTEMP, F
	goto	D10US_LOOP
	decfsz	SysWaitTemp10US, F
	goto	D10US_START
	return	
		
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
