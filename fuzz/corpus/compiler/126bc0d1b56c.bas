#CHIP 16F84, 4
D10MS_START
SysWaitTempMS = 10
Delay_MS
 decfsz SysWaitTemp10MS, F
 goto D10MS_START
