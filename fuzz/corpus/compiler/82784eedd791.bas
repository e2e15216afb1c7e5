 movf W,W
 iorwf W_H,W
 movwf SysIFTemp
 btfss STATUS, Z
