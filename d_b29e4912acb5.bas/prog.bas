#CHIP 16F84, 4
 btfss STATUS, Z
 goto ENDIF1
 incf A, F
 incf B, F
ENDIF1
