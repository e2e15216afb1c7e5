 call FN_READKEY
SysDoLoop_S1
 movf READKEY, W
 btfss STATUS, Z
 goto SysDoLoop_E1
 incf FAR, F
 goto SysDoLoop_S1
SysDoLoop_E1
