#CHIP 16F84, 4
 goto SysDoLoop_S2
SysDoLoop_E2
