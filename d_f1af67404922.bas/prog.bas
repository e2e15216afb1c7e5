 btfss COUNTER, 0
 goto ENDIF1
 incf FAR, F
ENDIF1
 return
