 call FN_A
 movf A, W
SysDoLoop_S1
