#CHIP 16F84, 4
 call FN_A
 movf A, W
SysDoLoop_S1
