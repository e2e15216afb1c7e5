#CHIP 16F84, 4
WAIT 1 H
SysWaitTempH=1
 call Delay_H
