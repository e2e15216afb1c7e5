 movlw 1
 movwf SysIFTemp
 movf SysIFTemp,F
 btfss STATUS, Z
