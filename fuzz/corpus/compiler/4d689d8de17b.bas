WAIT X + 1 MS
SysWaitTempMS=X + 1
 call Delay_MS
