 movf B,W
 subwf A,W
 movwf SysTemp1
 movf C,W
 subwf SysTemp1,W
 movwf SysTemp2
