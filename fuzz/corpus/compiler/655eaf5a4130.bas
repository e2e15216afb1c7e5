#CHIP 16F84, 4
WAIT X + 1 MS
SysWaitTempMS=X + 1
 call Delay_MS
