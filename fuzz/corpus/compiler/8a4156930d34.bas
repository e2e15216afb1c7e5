SysWaitTempMS=1
 call Delay_MS
SysWaitTemp=5
 call 
SysWaitTemp=1
 call 
SysWaitTemp=UNTILX =
 call 
