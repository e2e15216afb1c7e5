 btfss COUNTER, 0
 goto ENDIF1
 banksel FAR
 incf FAR, F
ENDIF1
 banksel COUNTER
 incf COUNTER, F
 call X
