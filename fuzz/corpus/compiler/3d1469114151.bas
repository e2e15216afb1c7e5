 goto ENDIF1
 goto SysForLoop1
ENDIF1
