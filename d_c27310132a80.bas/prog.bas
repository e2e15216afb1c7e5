#CHIP 16F84, 4
goto SysWaitLoop2
SysWaitTempMS=1
 call Delay_MS
