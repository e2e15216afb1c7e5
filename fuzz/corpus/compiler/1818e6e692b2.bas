#CHIP 16F84, 4
WAIT 7 US
SysWaitTempUS=7
 call Delay_US
