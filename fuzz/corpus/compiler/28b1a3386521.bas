#CHIP 16F84, 4
WAIT X MS
SysWaitTempMS=X
 call Delay_MS
