WAIT 7 USEC
SysWaitTempUS=7
 call Delay_US
