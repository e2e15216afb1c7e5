SysIFTemp=0
 movf SysIFTemp,F
 btfsc STATUS, Z
