WAIT 5 10MSEC
SysWaitTemp10MS=5
 call Delay_10MS
