#CHIP 16F84, 4
 movf B,W
 subwf A,W
 movwf SysTemp1
