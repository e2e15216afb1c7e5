DS_START
DELAYTEMP4 = 10
DS_OUTER
SysWaitTempMS = 100
Delay_MS
 decfsz DELAYTEMP4, F
 goto DS_OUTER
 decfsz SysWaitTempS, F
 goto DS_START
