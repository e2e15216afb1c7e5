#CHIP 16F84, 4
 movlw 5
 movwf  PORTB
 bsf STATUS, RP0
 nop
RETURN
CALLER = 5
