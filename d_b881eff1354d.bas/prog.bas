 movf A, W
 goto ENDIF1
 incf A, F
ENDIF1
