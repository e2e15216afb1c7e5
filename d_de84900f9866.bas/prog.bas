#CHIP 16F84, 4
WAIT 2 MIN
SysWaitTempM=2
 call Delay_M
