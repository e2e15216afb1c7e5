 bcf STATUS, C
 movlw 5
 movwf SysTemp1
 movf B,W
 subwf SysTemp1,W
 movwf SysTemp2
 clrf SysTemp2_H
 btfss STATUS,C
 decf SysTemp2_H,F
 movlw 0
 addwf SysTemp2_H,F
