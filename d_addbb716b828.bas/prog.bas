#CHIP 16F84, 4
 movf X, F
 btfss STATUS, Z
 goto ENDIF4
 incf Y, F
ENDIF4
