;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
SOFTSERIALRECEIVE	equ	32
SYSCALCTEMPA	equ	33
SYSCALCTEMPB	equ	34
SYSCALCTEMPX	equ	35
SYSSOFTBITS	equ	36
SYSSOFTBYTE	equ	37
SYSSOFTCOUNT	equ	38
X	equ	39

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
	movwf	CMCON

;********************************************************************************

;Start of the main program
	call	GREET
	call	FN_SOFTSERIALRECEIVE
	movf	SOFTSERIALRECEIVE,W
	movwf	X
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_SOFTSERIALRECEIVE		
	banksel	TRISB
	bsf	TRISB,1
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
SYSSOFTRECEIVEWAIT		
	btfsc	PORTB,1
	goto	SYSSOFTRECEIVEWAIT
	movlw	695
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEHALFDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEHALFDELAY
SYSSOFTRECEIVENEXT		
	movlw	1386
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEBITDELAY
	nop	
	bcf	STATUS,0
	btfsc	PORTB,1
	bsf	STATUS,0
	rrf	SYSSOFTBYTE,1
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTRECEIVENEXT
	movf	SYSSOFTBYTE,0
	movwf	SOFTSERIALRECEIVE
	return	
		
;********************************************************************************
		
GREET		
	movlw	65
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
	return	
		
;********************************************************************************
		
SOFTSERIALSEND		
	bsf	PORTB,0
	banksel	TRISB
	bcf	TRISB,0
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
	bcf	PORTB,0
	movlw	1387
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTARTDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTARTDELAY
SYSSOFTSENDNEXT		
	rrf	SYSSOFTBYTE,1
	btfsc	STATUS,0
	goto	SYSSOFTSENDONE
	nop	
	bcf	PORTB,0
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDONE		
	bsf	PORTB,0
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDEDGED		
	movlw	1385
	movwf	SYSSOFTCOUNT
SYSSOFTSENDBITDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDBITDELAY
	nop	
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTSENDNEXT
	nop	
	goto	SYSSOFTSENDPAD
SYSSOFTSENDPAD		
	goto	SYSSOFTSENDSTOP
SYSSOFTSENDSTOP		
	bsf	PORTB,0
	movlw	1388
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTOPDELAY		
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTOPDELAY
	nop	
	nop	
	return	
		
;********************************************************************************
		
SYSCOMPNOTEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************

 END
