 goto SysDoLoop_E2
 goto SysDoLoop_S2
SysDoLoop_E2
