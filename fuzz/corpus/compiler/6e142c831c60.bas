#CHIP 16F84, 4
SysDoLoop_S2
A = A + 1
