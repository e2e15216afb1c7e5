#CHIP 16F84, 4
SysDoLoop_S1
 call FN_A
