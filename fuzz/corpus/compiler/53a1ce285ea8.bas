SysIFTemp=1
 movf SysIFTemp,F
 btfss STATUS, Z
