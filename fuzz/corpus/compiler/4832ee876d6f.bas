#CHIP 16F84, 4
SysWaitTempMS=1
 call Delay_MS
