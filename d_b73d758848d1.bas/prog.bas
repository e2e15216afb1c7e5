 movf A,W
 movwf SysCalcTempA
 movf B,W
 movwf SysCalcTempB
 call SysDivSub
 movf SysCalcTempA,W
 movwf SysTemp1
