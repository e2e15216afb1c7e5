#CHIP 16F84, 4
SysDoLoop_S1
 goto SysDoLoop_S1
