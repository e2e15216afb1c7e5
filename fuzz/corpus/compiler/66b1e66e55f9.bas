 btfss STATUS, C
 goto SysForLoop1
 clrf A
