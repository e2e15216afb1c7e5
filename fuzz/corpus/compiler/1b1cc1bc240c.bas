I=1-1
SysForLoop1
I=I+1
