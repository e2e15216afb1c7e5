#CHIP 16F84, 4
SysIFTemp=! A
 btfss STATUS, Z
