#CHIP 16F84, 4
 call FN_A
SysDoLoop_E1
