 call FN_READKEY
SysDoLoop_S1
 movf READKEY, W
