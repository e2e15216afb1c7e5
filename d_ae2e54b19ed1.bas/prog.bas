#CHIP 16F84, 4
 movlw 5
 subwf A,W
 btfss STATUS, Z
 goto ENDIF1
B = 1
ENDIF1
 btfss PORTB,3
 goto ENDIF2
ENDIF2
