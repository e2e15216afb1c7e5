WAIT 4 SEC
SysWaitTempS=4
 call Delay_S
