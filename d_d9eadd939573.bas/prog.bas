WAIT 10 10us
SysWaitTemp10US=10
 call Delay_10US
