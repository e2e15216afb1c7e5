SysDoLoop_S1
 call FN_READKEY
 movf READKEY, W
