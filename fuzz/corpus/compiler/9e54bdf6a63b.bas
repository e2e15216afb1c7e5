goto SysWaitLoop1
X = 1
