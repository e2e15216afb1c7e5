WAIT 7 US
SysWaitTempUS=7
 call Delay_US
