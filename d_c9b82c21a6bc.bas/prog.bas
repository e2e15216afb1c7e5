#CHIP 16F84, 4
 movlw 10
 movwf SysIFTemp
 movf A,W
 subwf SysIFTemp,W
 btfsc STATUS, C
