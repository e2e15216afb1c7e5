WAIT 1 H
SysWaitTempH=1
 call Delay_H
