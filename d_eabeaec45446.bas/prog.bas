 clrf V0
 clrf V1
 clrf W1
 clrf W1_H
 clrf ODD1
 clrf AFTER0
SysDoLoop_S1
 movlw 100
 subwf V0, W
 btfsc STATUS, C
 goto SysDoLoop_E1
 incf V0, F
 movf V0, W
 movwf PORTB
 btfss V0, 0
 goto ENDIF1
 incf ODD1, F
ENDIF1
 incf AFTER0, F
 movlw 7
 addwf W1, F
 btfsc STATUS, C
 incf W1_H, F
 movlw 15
 movwf TRISB
 call BUMP
 incf V1, F
 goto SysDoLoop_S1
SysDoLoop_E1
BASPROGRAMEND
 sleep
 goto $

BUMP
