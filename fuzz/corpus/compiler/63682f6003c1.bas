#CHIP 16F84, 4
 goto SysDoLoop_E1
A = A + 1
 goto SysDoLoop_S1
SysDoLoop_E1
