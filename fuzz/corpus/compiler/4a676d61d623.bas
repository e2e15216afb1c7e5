#CHIP 16F84, 4
 btfsc STATUS, C
 goto ENDIF3
 goto SysForLoop1
ENDIF3
 clrf A
