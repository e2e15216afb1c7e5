 movf B,W
 subwf A,W
 movwf SysTemp1
