;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F877A, r=DEC
#include <p16f877a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
SYSSERIALMODE	equ	32
SYSSERIALRATE	equ	33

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
	movlw	7
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:6: SerialStart 115200
	clrf	SYSSERIALRATE
	clrf	SYSSERIALMODE
	call	SYSSERIALSTART 
;prog.bas:7: SerialStart RATE
	clrf	SYSSERIALRATE
	clrf	SYSSERIALMODE
	call	SYSSERIALSTART 
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;serial.h:44: SUB SysSerialStart(#NR SysSerialRate, SysSerialMode)
SYSSERIALSTART		
;serial.h:46: DIR SysSerialTxPin OUT
	banksel	TRISC
	bcf	TRISC,6
;serial.h:47: DIR SysSerialRxPin IN
	bsf	TRISC,7
;serial.h:48: SPBRG = SysSerialRate
	banksel	SYSSERIALRATE
	movf	SYSSERIALRATE,W
	banksel	SPBRG
	movwf	SPBRG
;serial.h:49: TXSTA = SysSerialMode
	banksel	SYSSERIALMODE
	movf	SYSSERIALMODE,W
	banksel	TXSTA
	movwf	TXSTA
;serial.h:50: RCSTA = 0x90
	movlw	0X90
	banksel	RCSTA
	movwf	RCSTA
	return	
		
;********************************************************************************

 END
