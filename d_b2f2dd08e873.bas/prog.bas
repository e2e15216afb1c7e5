#CHIP 16F84, 4
 goto ENDIF1
 goto SysForLoop1
ENDIF1
