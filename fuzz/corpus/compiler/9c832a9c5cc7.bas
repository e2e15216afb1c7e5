#CHIP 16F84, 4
SysIFTemp=X
 btfss STATUS, Z
