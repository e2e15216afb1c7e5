#CHIP 16F84, 4
 goto SysDoLoop_E3
SysDoLoop_S4
 goto SysDoLoop_S4
 goto SysDoLoop_S3
SysDoLoop_E3
