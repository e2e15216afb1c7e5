 call FN_A
SysDoLoop_E1
