#CHIP 16F84, 4
DMIN_START
SysWaitTempS = 60
Delay_S
 decfsz SysWaitTempM, F
 goto DMIN_START
