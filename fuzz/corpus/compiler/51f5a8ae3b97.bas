#CHIP 16F84, 4
 movf W,W
 iorwf W_H,W
 movwf SysIFTemp
 btfss STATUS, Z
