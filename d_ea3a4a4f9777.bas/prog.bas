WAIT 1 second
SysWaitTempS=1
 call Delay_S
