#CHIP 16F84, 4
SysDoLoop_S1
SysDoLoop_S2
