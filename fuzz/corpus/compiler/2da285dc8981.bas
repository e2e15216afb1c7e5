#CHIP 16F84, 4
SysIFTemp=X + 1
 btfsc STATUS, Z
