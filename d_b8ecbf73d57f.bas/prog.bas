#CHIP 16F84, 4
I=1-1
SysForLoop1
I=I+1
IF I < 10 THEN
 goto SysForLoop1
END IF
