SysDoLoop_S1
 banksel STATUS
 call FN_A
 movf A, W
