#CHIP 16F84, 4
goto SysWaitLoop1
X = 1
