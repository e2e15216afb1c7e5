WAIT 2 s
SysWaitTempS=2
 call Delay_S
