WAIT X MS
SysWaitTempMS=X
 call Delay_MS
