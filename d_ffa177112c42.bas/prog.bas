#CHIP 16F84, 4
 banksel STATUS
 call FN_A
SysDoLoop_S1
 movf A, W
