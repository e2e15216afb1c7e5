#CHIP 16F84, 4
 clrf A
 call FN_A
 call FN_B
SysDoLoop_S3
 movf A, W
