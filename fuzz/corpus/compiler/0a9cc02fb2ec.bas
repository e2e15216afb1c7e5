#CHIP 16F84, 4
WAIT 100 ms
SysWaitTempMS=100
 call Delay_MS
