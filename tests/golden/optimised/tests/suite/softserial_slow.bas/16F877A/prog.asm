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
GOT	equ	32
SOFTSERIALRECEIVE	equ	33
SYSSOFTBITS	equ	34
SYSSOFTBYTE	equ	35
SYSSOFTCOUNT	equ	36

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:12: GOT = SoftSerialReceive
;FN_SOFTSERIALRECEIVE stands here, in place of its only call:
;softserial.h:421: FUNCTION SoftSerialReceive
FN_SOFTSERIALRECEIVE		
;softserial.h:422: DIR SoftSerialIn IN
	banksel	TRISB
	bsf	TRISB,1
;softserial.h:423: SysSoftBits = 8
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
SYSSOFTRECEIVEWAIT		
;softserial.h:425: IF SoftSerialIn ON THEN GOTO SysSoftReceiveWait
	btfsc	PORTB,1
	goto	SYSSOFTRECEIVEWAIT
;softserial.h:426: movlw SysSoftReceiveHalfCount
	movlw	104
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEHALFDELAY		
	nop	
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEHALFDELAY
	nop	
	nop	
SYSSOFTRECEIVENEXT		
;softserial.h:496: movlw SysSoftReceiveBitCount
	movlw	206
	movwf	SYSSOFTCOUNT
SYSSOFTRECEIVEBITDELAY		
	nop	
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTRECEIVEBITDELAY
	nop	
	bcf	STATUS,0
;softserial.h:566: IF SoftSerialIn ON THEN SET STATUS.0 ON
	btfsc	PORTB,1
	bsf	STATUS,0
	rrf	SYSSOFTBYTE,1
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTRECEIVENEXT
	movf	SYSSOFTBYTE,0
	movwf	SOFTSERIALRECEIVE
;prog.bas:12: GOT = SoftSerialReceive
	movf	SOFTSERIALRECEIVE,W
	movwf	GOT
;prog.bas:13: SoftSerialSend 79
	movlw	79
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:14: SoftSerialSend 75
	movlw	75
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:15: SoftSerialSend 32
	movlw	32
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
;prog.bas:16: SoftSerialSend GOT
	movf	GOT,W
	movwf	SYSSOFTBYTE
	call	SOFTSERIALSEND 
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
;softserial.h:187: SUB SoftSerialSend(#NR SysSoftByte)
SOFTSERIALSEND		
;softserial.h:188: SET SoftSerialOut ON
	bsf	PORTB,0
;softserial.h:189: DIR SoftSerialOut OUT
	banksel	TRISB
	bcf	TRISB,0
;softserial.h:190: SysSoftBits = 8
	movlw	8
	banksel	SYSSOFTBITS
	movwf	SYSSOFTBITS
;softserial.h:191: SET SoftSerialOut OFF
	bcf	PORTB,0
;softserial.h:192: movlw SysSoftSendStartCount
	movlw	206
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTARTDELAY		
	nop	
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTARTDELAY
	nop	
	nop	
	nop	
SYSSOFTSENDNEXT		
	rrf	SYSSOFTBYTE,1
	btfsc	STATUS,0
	goto	SYSSOFTSENDONE
	nop	
;softserial.h:266: SET SoftSerialOut OFF
	bcf	PORTB,0
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDONE		
;softserial.h:269: SET SoftSerialOut ON
	bsf	PORTB,0
	goto	SYSSOFTSENDEDGED
SYSSOFTSENDEDGED		
;softserial.h:272: movlw SysSoftSendBitCount
	movlw	205
	movwf	SYSSOFTCOUNT
SYSSOFTSENDBITDELAY		
	nop	
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDBITDELAY
	nop	
	nop	
	decfsz	SYSSOFTBITS,1
	goto	SYSSOFTSENDNEXT
	nop	
	goto	SYSSOFTSENDPAD
SYSSOFTSENDPAD		
	goto	SYSSOFTSENDSTOP
SYSSOFTSENDSTOP		
;softserial.h:349: SET SoftSerialOut ON
	bsf	PORTB,0
;softserial.h:350: movlw SysSoftSendStopCount
	movlw	208
	movwf	SYSSOFTCOUNT
SYSSOFTSENDSTOPDELAY		
	nop	
	decfsz	SYSSOFTCOUNT,1
	goto	SYSSOFTSENDSTOPDELAY
	return	
		
;********************************************************************************

 END
