#CHIP 16F84, 4
 movf A,W
 movwf SysCalcTempA
 movlw 3
 movwf SysCalcTempB
 call SysMultSub
 movf SysCalcTempX,W
 movwf SysTemp1
 movlw 1
 addwf SysTemp1,W
 movwf SysTemp2
