#CHIP 16F84, 4
 clrf A
SysDoLoop_S3
 call FN_A
 call FN_B
 movf A, W
