#CHIP 16F84, 4
SysIFTemp=0
 movf SysIFTemp,F
 btfsc STATUS, Z
