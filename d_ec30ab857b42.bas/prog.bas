#CHIP 16F84, 4
 movf V,W
 movwf SysCalcTempA
 movf B,W
 movwf SysCalcTempB
 movf V_H,W
 movwf SysCalcTempA_H
 clrf SysCalcTempB_H
 call SysMultSub16
 movf SysCalcTempX_H,W
 movwf SysTemp1_H
 movf SysCalcTempX,W
 movwf SysTemp1
