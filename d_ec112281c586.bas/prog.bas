 goto SysDoLoop_S2
SysDoLoop_E2
