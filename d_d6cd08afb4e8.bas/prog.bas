 goto ENDIF1
B = 1
