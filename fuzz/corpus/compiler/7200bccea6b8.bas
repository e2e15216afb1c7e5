SysWaitLoop1
 btfss PORTA,0
goto SysWaitLoop1
