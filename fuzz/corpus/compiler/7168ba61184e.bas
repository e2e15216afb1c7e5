#CHIP 16F84, 4
SysWaitLoop1
 btfss PORTA,0
goto SysWaitLoop1
