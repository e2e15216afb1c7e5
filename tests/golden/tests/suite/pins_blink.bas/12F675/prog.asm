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
DELAYTEMP	equ	32
DELAYTEMP2	equ	33
I	equ	34
SysWaitTempMS	equ	35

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
	banksel	ANSEL
	clrf	ANSEL
	movlw	7
	banksel	CMCON
	movwf	CMCON
	banksel	TRISIO
	bcf	TRISIO,0
	bcf	TRISIO,1
	bcf	TRISIO,2
	banksel	GPIO
	clrf	GPIO
	clrf	I
SysForLoop1		
	incf	I,F
	bsf	GPIO,0
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	bsf	GPIO,1
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	bcf	GPIO,0
	bcf	GPIO,1
	movlw	1
	movwf	SysWaitTempMS
	call	Delay_MS
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
	bsf	GPIO,2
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
