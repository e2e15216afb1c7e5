#CHIP 16F84, 4
SysDoLoop_S1
 banksel STATUS
 call FN_A
 movf A, W
