#CHIP 16F84, 4
SysIFTemp=1
 movf SysIFTemp,F
 btfss STATUS, Z
