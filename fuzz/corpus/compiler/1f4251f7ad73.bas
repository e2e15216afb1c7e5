 goto SysDoLoop_S1
SysDoLoop_E1
