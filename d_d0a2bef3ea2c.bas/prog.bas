 bcf STATUS, C
 movf W,W
 subwf V,W
 movwf SysTemp1
 clrf SysTemp1_H
 btfss STATUS,C
 decf SysTemp1_H,F
 movf V_H,W
 addwf SysTemp1_H,F
 movf W_H,W
 subwf SysTemp1_H,F
