#CHIP 16F84, 4
WAIT 10 10us
SysWaitTemp10US=10
 call Delay_10US
