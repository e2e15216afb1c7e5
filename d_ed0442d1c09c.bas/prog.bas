DO WHILE A = 1
SysDoLoop_S2
 goto SysDoLoop_S2
