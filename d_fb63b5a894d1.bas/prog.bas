SysDoLoop_S2
A = A + 1
