#CHIP 16F84, 4
SysDoLoop_S1
 banksel STATUS
 call FN_READKEY
 movf READKEY, W
 btfss STATUS, Z
 goto SysDoLoop_E1
 banksel FAR
 incf FAR, F
 goto SysDoLoop_S1
SysDoLoop_E1
