 banksel STATUS
 call FN_A
SysDoLoop_S1
 movf A, W
