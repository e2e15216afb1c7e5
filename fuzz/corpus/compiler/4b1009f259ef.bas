#CHIP 16F84, 4
WAIT 1 HOUR
SysWaitTempH=1
 call Delay_H
