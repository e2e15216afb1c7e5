 btfsc STATUS, C
 goto ENDIF3
 goto SysForLoop1
ENDIF3
 clrf A
