WAIT 1 HOUR
SysWaitTempH=1
 call Delay_H
