SysDoLoop_S1
 goto SysDoLoop_S1
SysDoLoop_S2
 goto SysDoLoop_S2
