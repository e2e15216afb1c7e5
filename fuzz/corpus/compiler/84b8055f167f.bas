 movlw 5
 movwf SysTemp1
 movf X,W
 subwf SysTemp1,W
 movwf SysTemp2
