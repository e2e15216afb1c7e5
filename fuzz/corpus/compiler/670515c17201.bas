#CHIP 16F84, 4
WAIT 1 second
SysWaitTempS=1
 call Delay_S
