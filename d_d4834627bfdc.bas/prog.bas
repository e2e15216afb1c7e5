#CHIP 16F84, 4
 btfss STATUS, Z
 goto ENDIF1
 banksel TRISB
 bsf TRISB, 1
ENDIF1
