WAIT 3 MS
SysWaitTempMS=3
 call Delay_MS
