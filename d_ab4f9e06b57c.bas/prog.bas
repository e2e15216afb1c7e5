SysDoLoop_S1
 call FN_A
