#CHIP 16F84, 4
 movf A, W
 goto ENDIF1
 incf A, F
ENDIF1
