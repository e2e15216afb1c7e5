SysWaitTempMS=1
 call Delay_MS
