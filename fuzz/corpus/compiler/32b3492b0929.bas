#CHIP 16F84, 4
WAIT 2 s
SysWaitTempS=2
 call Delay_S
