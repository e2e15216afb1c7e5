#CHIP 16F84, 4
 btfss STATUS, C
 goto SysForLoop1
 clrf A
