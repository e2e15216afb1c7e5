#CHIP 16F84, 4
 btfss STATUS, Z
 goto ENDIF2
 incf A, F
ENDIF1
