#CHIP 16F84, 4
 movlw 1
 movwf SysIFTemp
 movf SysIFTemp,F
 btfss STATUS, Z
