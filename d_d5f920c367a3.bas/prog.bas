 movf X, F
 btfss STATUS, Z
 goto ENDIF4
 incf Y, F
ENDIF4
