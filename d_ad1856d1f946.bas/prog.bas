#CHIP 16F84, 4
 movlw 3
 movwf SysIFTemp
 movlw 3
 subwf SysIFTemp,W
 btfsc STATUS, Z
