WAIT 100 ms
SysWaitTempMS=100
 call Delay_MS
