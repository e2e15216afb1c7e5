#CHIP 16F84, 4
SysDoLoop_S3
A = A + 1
 goto SysDoLoop_S3
