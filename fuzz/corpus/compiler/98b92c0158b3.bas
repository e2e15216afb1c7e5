goto SysWaitLoop2
SysWaitTempMS=1
 call Delay_MS
