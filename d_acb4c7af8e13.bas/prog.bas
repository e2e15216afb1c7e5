SysDoLoop_S3
A = A + 1
 goto SysDoLoop_S3
