SysDoLoop_S1
 goto SysDoLoop_S1
