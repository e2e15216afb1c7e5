#CHIP 16F84, 4
 btfsc PORTB,0
 goto ENDIF1
 incf A, F
ENDIF1
 btfss PORTB,1
 goto ENDIF2
 incf B, F
ENDIF2
 clrf C
