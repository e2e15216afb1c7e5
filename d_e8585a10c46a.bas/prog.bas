 goto SysDoLoop_S1
SysDoLoop_E1
SysDoLoop_S3
