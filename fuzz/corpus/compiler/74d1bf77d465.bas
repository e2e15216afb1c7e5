 movlw 3
 movwf SysIFTemp
 movlw 3
 subwf SysIFTemp,W
 btfsc STATUS, Z
