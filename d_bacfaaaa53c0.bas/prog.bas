 btfss STATUS, Z
 goto ENDIF2
 incf A, F
ENDIF1
