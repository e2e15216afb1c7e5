#CHIP 16F84, 4
 movlw 1
 addwf A,W
 movwf SysTemp1
 movf SysTemp1,W
 movwf SysCalcTempA
 movf B,W
 movwf SysCalcTempB
 call SysCompEqual
 movf SysCalcTempX,W
 movwf SysIFTemp
 btfsc STATUS, Z
