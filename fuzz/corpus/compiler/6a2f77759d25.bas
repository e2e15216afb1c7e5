 btfss COUNTER, 0
 goto ENDIF1
 banksel FAR
 incf FAR, F
ENDIF1
 banksel STATUS
 return
